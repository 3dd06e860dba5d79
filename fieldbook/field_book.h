#pragma once

#include "fieldbook/controls.h"
#include "fieldbook/grade.h"

#include <QString>
#include <QtCore/qnamespace.h>

#include <concepts>
#include <memory>

namespace niv {

class Plataforma;
class Testadia;
class Vista;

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
// fields, the options, the results and the unit-level state, with the
// routines of the window's own editing, computation and station rules. The
// widgets are views of this object; the commands of the file, import,
// export and report menus are free functions over it in their own folders.
class TCaderneta
{
public:
    // The book asks the user and the system through `plataforma`, the main
    // window's widgets through `vista`.
    TCaderneta(Plataforma &plataforma, Vista &vista);
    // One object that answers for both (the tests' scripted platform).
    template <typename Ambos>
        requires std::derived_from<Ambos, Plataforma> && std::derived_from<Ambos, Vista>
    explicit TCaderneta(Ambos &ambos) : TCaderneta(static_cast<Plataforma &>(ambos), static_cast<Vista &>(ambos))
    {
    }
    ~TCaderneta();
    TCaderneta(const TCaderneta &) = delete;
    TCaderneta &operator=(const TCaderneta &) = delete;

    Plataforma &plataforma() { return m_plataforma; }
    Vista &vista() { return m_vista; }

    // ---- Components -------------------------------------------------------
    QString Caption;
    Grade sg1{11, 3};
    Grade sg2{7, 3};
    Grade sg3{11, 1};
    // The mode choice: disabled by opening a book, enabled again by Novo;
    // the window shows it as ModoLivre says.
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
    // NomeArquivo was given by the digital-level import and nothing has been
    // written under it yet, so an existing file of that name is not this
    // book's to replace without asking.
    bool NomeSugerido = false;
    int NumInicios = 0;
    int MouseX1 = 0, MouseY1 = 0, MouseX2 = 0, MouseY2 = 0;
    QString LinhaIdioma;
    // The start-up noted a book named on the command line, to be opened once
    // the window shows.
    bool LivroNotado = false;

    // ---- Cursor moves -----------------------------------------------------
    // Every move of a grid's cursor runs that grid's cell-leave rules on the
    // cell being left; when they raise, the cursor stays where it was.
    void MoveCursor(Grade &grade, int coluna, int linha);
    void SetCol(Grade &grade, int coluna) { MoveCursor(grade, coluna, grade.Row()); }
    void SetRow(Grade &grade, int linha) { MoveCursor(grade, grade.Col(), linha); }
    // The cell-leave rules on the current cell, the cursor staying on it: a
    // cell typed and not yet left is settled so before another control of
    // the window takes the focus. When they raise, the cell stays as typed.
    void AssentaCelula(Grade &grade);

    // ---- Document and layout ----------------------------------------------
    void NovoNivelamento();
    void rg1click();
    // Whether the grids hold rows that a change of mode would lose: either
    // grid has more than a new book's two data rows, or those two hold
    // something a new book does not put there. A cross-section book keeps
    // only the station blocks of sg1, a levelling book nothing of sg2.
    bool GradesTemLinhas() const;
    // Whether the user may change the mode: rg1 is enabled (a book read from
    // a file keeps its mode until Novo enables it again) and the grids hold
    // no rows, however they came there: typed, pasted, inserted, imported or
    // loaded with a station. The window shows the mode choice so.
    bool ModoLivre() const;
    // A user's click on a mode item: the mode changes only while it is free.
    void EscolheModo(int indice);

    // ---- Levelling computation and options panel ------------------------------
    void Calcula();
    void CalculaNivelamento();
    // A user's click on an option makes the book unsaved: the options are
    // stored with it.
    void cb1click();
    void edit4exit();
    void cb2click();
    void cb3click();
    void cbestclick();
    void cbest2click();
    // Sets the three-thread option: both its boxes (the bottom panel's and
    // the cross-section layout's) and the read-only state of the distance
    // column of both grids, so that the distance can be typed exactly when
    // the option shows unchecked. Every change of the option goes through it.
    void DefineTresFios(bool marcado);

    // ---- Levelling grid editing -------------------------------------------
    void sg1selectcell(int coluna, int linha);

    // Enter in a header field: `focado` is the objectName of the control that
    // has the focus. Enter in edit1, edit2, edit3, edit6, lista, edit4 or
    // edit10 is swallowed (key := 0) and the focus moves to the next control.
    void formkeypress(const QString &focado, QChar &key);

    // Key down in the levelling grid, on the virtual-key codes of
    // fieldbook/virtual_keys.h. On return `key` holds the code as remapped in
    // three-thread mode (the keypad digits, minus and point become main
    // keyboard codes), or 0 when the stadia-thread dialog was opened: then the
    // key is spent and the view must neither type its character into the cell
    // nor handle it further, even when the dialog's result raised. Any other
    // code leaves the view's own handling of the key (arrows, Down into the
    // appended row) to go on as usual.
    void sg1keydown(int &key);
    // Key press in the levelling grid: unsaved flag, and Enter walking
    // through the row and on to the next. The character is left as it
    // is; after Enter the view must not move the cursor on its own.
    void sg1keypress(QChar &key);
    // Typing in a header field or the distribute-error check box makes the
    // book unsaved; so does typing the closing altitude or the station
    // interval, which the book file keeps too.
    void edit1keypress(QChar key);
    void edit2keypress(QChar key);
    void edit3keypress(QChar key);
    void edit6keypress(QChar key);
    void cb1keypress(QChar key);
    void edit4keypress(QChar key);
    void edit10keypress(QChar key);
    // An editor of the window refused a key, a paste or a composed text that
    // the book or settings file would not keep as it stands: the status
    // bar's third panel, which the window leaves free, says why
    // (fieldbook/book_texts.h) until the user's next change is taken or the
    // grid's cursor leaves the cell.
    void TextoRecusado(const QString &motivo);
    void TextoAceito();

    // The key-down rules of both grids; sg1keydown and sg2keydown run them on
    // their grid. `key` as sg1keydown says.
    void TeclaAbaixoGrade(Grade &grade, int &key);
    // Enter in a grid: on to the next column up to the distance column, from
    // there to column 1 of the next row, appending a row after the last.
    void AvancaComEnter(Grade &grade);
    // Opens the stadia-thread dialog at the current cell of a reading column,
    // filled from the row, and takes its result back into the row. `tecla` is
    // the (remapped) key that opened it; `pendente` the character a keypad key
    // carries into the upper-thread field, or empty.
    void AbreEstadia(Grade &grade, int tecla, const QString &pendente);

    // ---- Cross-section grid editing and computation ---------------------------
    void sg2selectcell(int coluna, int linha);
    // The levelling grid's key-down rules on sg2; `key` as sg1keydown says.
    void sg2keydown(int &key);
    // Enter walking through the section row; unlike sg1, typing here does
    // not make the book unsaved (leaving a cell does).
    void sg2keypress(QChar &key);
    void CalculaSecao();
    void edit6exit();

    // ---- Row, selection and clipboard commands ----------------------------
    // Popup opening: enables the row commands only for a single-row selection
    // in editing mode, and then, for a popup opened with the mouse, brings
    // the cursor to the data cell under the last mouse position (row first,
    // then column, each move running the cell-leave rules). A popup opened
    // from the keyboard acts on the current cell, wherever the mouse was.
    void pm1popup(bool doTeclado = false);
    void pm2popup(bool doTeclado = false);
    // The last mouse position over each grid, in the grid's own coordinates.
    void sg1mousemove(int x, int y);
    void sg2mousemove(int x, int y);
    // What the grid itself does with a press at (x, y), under the options in
    // force: a left press on a data cell stretches the selection when it
    // carries Shift and range selection is on, else moves the cursor there.
    // The window calls it before the grid's mouse-down handler.
    void PressionaGrade(Grade &grade, int x, int y, Qt::MouseButton botao,
                        Qt::KeyboardModifiers teclas);
    // A press of exactly Shift and the left button, not a double click,
    // switches the grid to row selection; any other press back to editing.
    void sg1mousedown(Qt::MouseButtons botoes, Qt::KeyboardModifiers teclas, bool duploClique);
    void sg2mousedown(Qt::MouseButtons botoes, Qt::KeyboardModifiers teclas, bool duploClique);
    // Apagar Linha: removes the current row (never the rows 1 and 2).
    void ap1click();
    void menuitem1click();
    // Inserir Linha: an empty row at the current row, the rest moving down.
    void il1click();
    void menuitem2click();
    // Copiar: the selected whole rows to the clipboard, 13 TAB-ended fields
    // a line, lines ended by CR LF.
    void copiar2click();
    void copiar1click();
    // Colar: clipboard lines over whole rows from the selection's top row,
    // then the grid is recomputed.
    void colar2click();
    void colar1click();
    // Selecionar Tudo: every data row, all 13 columns.
    void selecionartudo1click();
    void selecinartudo1click();
    // Empties every cell of one row, the hidden thread columns included.
    void LimpaLinhaNivelamento(int linha);
    void LimpaLinhaSecao(int linha);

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
    // Rebuilds sg1 with one block per listed station, in list order; the
    // book is not written (OrdenaSecoes of the file commands does both).
    void OrdenaBlocosEstacas();
    // A key typed in the station box: the book becomes unsaved; Enter is
    // swallowed (set to 0) and moves the focus on.
    void listakeypress(QChar &tecla);
    void listakeydown(int &tecla);

private:
    Plataforma &m_plataforma;
    Vista &m_vista;
    int m_itemIndex = -1;
};

// Scales a design size to the screen: the nearest integer of size * Escala,
// halves to the even one.
int AjustaEscala(const TCaderneta &caderneta, int tamanho);

} // namespace niv
