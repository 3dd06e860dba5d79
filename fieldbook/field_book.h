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

    // ---- Field-book file, file commands and last folder ---------------------
    void LeDiretorio();

    // ---- Digital-level import ---------------------------------------------
    void arquivoraw1click();
    // Turns a digital level's download file into a new book: the stretch
    // and the levelling kind are chosen in the stretch-selection dialog.
    void ImportaNivelDigital();
    // Write the lines of the chosen stretch into sg1 from row 2 on, one
    // reading a row, by the file's layout. A number that cannot be read
    // raises ErroConversao at its line; the rows written before it stay.
    void ImportaGSIBruto(const QStringList &linhas);
    void ImportaSprinterGSI(const QStringList &linhas);
    void ImportaSprinterTexto(const QStringList &linhas);

private:
    Plataforma &m_plataforma;
    int m_itemIndex = -1;
};

// Scales a design size to the screen: the nearest integer of size * Escala,
// halves to the even one.
int AjustaEscala(const TCaderneta &caderneta, int tamanho);

} // namespace niv
