#pragma once

#include "fieldbook/controls.h"
#include "fieldbook/grade.h"

#include <QString>

#include <memory>

namespace niv {

class Plataforma;
class Testadia;

// The mode of a book: the item index of the mode radio group.
enum TTipoNivelamento { ReVante = 0, ReVanteVanteRe = 1, SecoesTransversais = 2 };

// Result of the stadia-thread dialog.
enum TResultadoEstadia { reFechado = 1, reConfirmado = 2 };

// Columns of a levelling row (sg1) and of a section row (sg2).
namespace col {
constexpr int Visada = 0, NomeMira = 1, MiraRe = 2, MiraInterm = 3, MiraVante = 4,
              DistParcial = 5, Progressiva = 6, Altitude = 7, Correcao = 8,
              AltCorrigida = 9, Observacoes = 10, FioSuperior = 11, FioInferior = 12;
constexpr int PontoDesc = 1, MiraSecao = 3, DistEixo = 5, AltitudeSecao = 6;
} // namespace col

// The field book and the main window that holds it: the grids, the header
// fields, the options, the results and the unit-level state, with every
// routine of the window. The widgets are views of this object.
class TCaderneta
{
public:
    explicit TCaderneta(Plataforma &plataforma);
    ~TCaderneta();
    TCaderneta(const TCaderneta &) = delete;
    TCaderneta &operator=(const TCaderneta &) = delete;

    Plataforma &plataforma() { return m_plataforma; }

    // ---- Components -------------------------------------------------------
    QString Caption;
    Grade sg1{11, 3};
    Grade sg2{7, 3};
    Grade sg3{11, 1};
    Controle rg1;
    Edit edit1, edit2, edit3, edit4, edit6, edit10;
    CheckBox cb1, cb2, cb3, cbest, cbest2;
    Label label1, label2, label3, label4, label5, label6, label7, label8, label9,
        label10, label11, label12;
    ComboBox lista;
    Controle bt1, bt2;
    GroupBox groupbox1, gb4;
    StatusBar sb1;
    ItemMenu perfilautodesks81, exportarseesautodesks81;
    ItemMenu ap1, il1, menuitem1, menuitem2;
    DialogoArquivo od1, sd1, od2, sd2;
    std::unique_ptr<Testadia> estadia;

    // The mode: rg1's item index. Setting it from code to a new mode other
    // than -1 runs rg1click, as a user's click does.
    int ItemIndex() const { return m_itemIndex; }
    void SetItemIndex(int indice);

    // ---- Unit-level state -------------------------------------------------
    bool Salvo = true;
    QString NomeArquivo;
    QString Empresa;
    QString ModeloNivelamento;
    QString ModeloSecoes;
    QString EstacaAtual;
    long double Escala = 1;
    int ContadorLinhas = 0;
    int TipoImportacao = -1;
    int ImportacaoCancelada = 0;
    bool ArquivoGSI2 = false;
    bool ArquivoTXT = false;
    int NumInicios = 0;
    int MouseX1 = 0, MouseY1 = 0, MouseX2 = 0, MouseY2 = 0;
    QString LinhaIdioma;

    // ---- Cursor moves -----------------------------------------------------
    // Every move of a grid's cursor runs that grid's cell-leave rules on the
    // cell being left; when they raise, the cursor stays where it was.
    void MoveCursor(Grade &grade, int coluna, int linha);
    void SetCol(Grade &grade, int coluna) { MoveCursor(grade, coluna, grade.Row()); }
    void SetRow(Grade &grade, int linha) { MoveCursor(grade, grade.Col(), linha); }

    // ---- Document and layout ----------------------------------------------
    void NovoNivelamento();
    void rg1click();

    // ---- Start-up, settings and language ------------------------------------
    void formcreate(const QStringList &argumentos);
    void formshow();
    void formactivate();
    void cabealho1click();
    void dictionary1localechange();
    void PerguntaEmpresa();
    bool LivroNotado = false; // formcreate noted a book from the command line

    // ---- Levelling computation and options panel ------------------------------
    void Calcula();
    void CalculaNivelamento();
    void cb1click();
    void edit4exit();
    void cb2click();
    void cb3click();
    void cbestclick();
    void cbest2click();

    // ---- Levelling grid editing -------------------------------------------
    void sg1selectcell(int coluna, int linha);

    // ---- Cross-section grid editing and computation ---------------------------
    void sg2selectcell(int coluna, int linha);
    void CalculaSecao();
    void edit6exit();

    // ---- Row, selection and clipboard commands ----------------------------

    // ---- Cross-section station store and commands -------------------------
    // Stores the section of sg2 as the block of EstacaAtual at the end of sg1,
    // replacing that station's former blocks; then ListaEstacas.
    void GuardaSecao();
    // Makes the station named in the station box current: its block moves
    // out of sg1 into sg2 and edit6; then ListaEstacas.
    void CarregaSecao();
    // Adds to the station list every station that has a block in sg1.
    void ListaEstacas();
    // Stores the current section when the station box names an unlisted station.
    void ConfereEstacaNova();
    // The station box's events: each switches stations when its text differs
    // from EstacaAtual; a pick or an opened list first checks for a new name.
    void listaclick();
    void listadropdown();
    void listaenter();
    void listaexit();
    // Apagar Estaca and Alterar Nome Estaca.
    void bt1click();
    void bt2click();
    // Rebuilds sg1 with one block per listed station, in list order, then
    // writes the book (GravaArquivo).
    void OrdenaSecoes();
    // GuardaSecao, ListaEstacas, OrdenaSecoes.
    void AtualizaSecoes();
    // A key typed in the station box: the book becomes unsaved; Enter is
    // swallowed (set to 0) and moves the focus on.
    void listakeypress(QChar &tecla);
    void listakeydown(int &tecla);

    // ---- Field-book file, file commands and last folder ---------------------
    // Writes the book to NomeArquivo (relative to the current folder) through
    // a temporary file that replaces the old one only when complete; then
    // records the folder in the last-folder file. Throws ErroConversao or
    // ErroEntradaSaida; a failed book write leaves the old file as it was.
    void GravaArquivo();
    // Reads the book named in od1.fileName into the window, replacing the one
    // there. Throws ErroEntradaSaida after the reset when it cannot be read.
    void LeArquivo();
    void LeDiretorio();
    // Asks to save unsaved changes; false when the user chose Cancel, or
    // cancelled the save dialog that Yes opened for a new book. A failed
    // write throws, which stops the command that asked as well.
    bool PerguntaSalvar();
    void novo1click();
    void abrir1click();
    void fechar1click();
    void salvarcomo1click();
    // Whether the main window may close; when it throws (a failed save),
    // the window stays open.
    bool formclose();
    // Arquivo > Sair: asks the window to close, which then asks formclose.
    void sair1click();
    // A request of another program to open a book: only wParam 0 is acted on.
    void WMAbrirArquivo(quint32 wParam, const QString &caminho);
    // True while NomeArquivo is the name of a new book.
    bool LivroNovo() const;
    // A book file's name as a path: a relative one lies in the current folder.
    QString CaminhoArquivo(const QString &nome);

    // ---- Digital-level import ---------------------------------------------

private:
    Plataforma &m_plataforma;
    int m_itemIndex = -1;
};

// Scales a design size to the screen: the nearest integer of size * Escala,
// halves to the even one.
int AjustaEscala(const TCaderneta &caderneta, int tamanho);

} // namespace niv
