/*
 * Checks the row commands of the field book's two grids: popup menus, mouse presses and row
 * selection, deleting and inserting rows, copy, select all, and paste through the scripted
 * platform's clipboard. The Gemeos table pairs each grid with member pointers to its own handlers,
 * so a data-driven case runs the same checks on sg1 and sg2 by index. Helpers fill a grid with
 * marker text that names each cell's row and column, and dump rows as pipe-joined strings. An
 * expected grid is therefore built by editing a list of dumps. pressiona replays a mouse press in
 * the window's order.
 */
#include "base/dictionary.h"
#include "base/errors.h"
#include "fieldbook/field_book.h"
#include "fieldbook/guarded_call.h"
#include "support/book_builder.h"
#include "support/scripted_platform.h"
#include "support/test_environment.h"

#include <QtTest>

using namespace niv;

namespace {

// The twin handlers of the two grids, so one case runs on both.
struct Gemeos
{
    // Used as the prefix of the data row names in the data-driven cases.
    const char *nome;
    Grade TCaderneta::*grade;
    ItemMenu TCaderneta::*itemApagar;
    ItemMenu TCaderneta::*itemInserir;
    // doTeclado is true when the popup is opened from the keyboard. The popup then stays on the
    // current cell instead of moving to the mouse.
    void (TCaderneta::*popup)(bool doTeclado);
    void (TCaderneta::*mousemove)(int, int);
    void (TCaderneta::*mousedown)(Qt::MouseButtons, Qt::KeyboardModifiers, bool);
    void (TCaderneta::*apagar)();
    void (TCaderneta::*inserir)();
    void (TCaderneta::*copiar)();
    void (TCaderneta::*colar)();
    void (TCaderneta::*selecionarTudo)();
    // The number of columns the grid shows, 11 for sg1 and 7 for sg2. colarSemTexto sets a grid to
    // 13 columns and checks that a paste brings it back to this count.
    int colunas;
};

// Index 0 is sg1 and index 1 is sg2, and the "grade" data columns index this array. The handler
// numbers do not follow the grid numbers: sg1 copies and pastes with copiar2click and colar2click,
// and sg2 with copiar1click and colar1click.
const Gemeos gemeos[] = {
    {"sg1", &TCaderneta::sg1, &TCaderneta::ap1, &TCaderneta::il1, &TCaderneta::pm1popup,
     &TCaderneta::sg1mousemove, &TCaderneta::sg1mousedown, &TCaderneta::ap1click,
     &TCaderneta::il1click, &TCaderneta::copiar2click, &TCaderneta::colar2click,
     &TCaderneta::selecionartudo1click, 11},
    {"sg2", &TCaderneta::sg2, &TCaderneta::menuitem1, &TCaderneta::menuitem2,
     &TCaderneta::pm2popup, &TCaderneta::sg2mousemove, &TCaderneta::sg2mousedown,
     &TCaderneta::menuitem1click, &TCaderneta::menuitem2click, &TCaderneta::copiar1click,
     &TCaderneta::colar1click, &TCaderneta::selecinartudo1click, 7},
};

// The scripted platform lays cells out 60 x 20 pixels; a point inside a cell.
int xDe(int coluna) { return coluna * 60 + 7; }
// Row 0 is the header row, so yDe(0) lands in the header. For example, column 3, row 4 gives the
// point (187, 87).
int yDe(int linha) { return linha * 20 + 7; }

QString marcador(int coluna, int linha)
{
    // The arguments are column first, but the text names the row first: column 4, row 3 gives
    // "r3c4".
    return QStringLiteral("r%1c%2").arg(linha).arg(coluna);
}

// Rows 1 to n, every cell holding its own position (column 6 left empty when
// asked, since the section computation empties it).
void marcadores(Grade &g, int n, bool semColuna6 = false)
{
    // The row count includes the header row 0, so n data rows need n + 1.
    g.SetRowCount(n + 1);
    for (int r = 1; r <= n; ++r)
        for (int c = 0; c < Grade::Colunas; ++c)
            g.SetCells(c, r, semColuna6 && c == 6 ? QString() : marcador(c, r));
}

// One row as "c0|c1|...|c12".
QString despejo(const Grade &g, int r)
{
    // Takes every cell up to Grade::Colunas, so columns hidden by the grid's shown column count
    // are compared too.
    QStringList celulas;
    for (int c = 0; c < Grade::Colunas; ++c)
        celulas.append(g.Cells(c, r));
    return celulas.join(u'|');
}

QStringList despejos(const Grade &g)
{
    QStringList linhas;
    // Starts at 1 to skip the header, so list index r - 1 holds row r. apagarLinha and
    // inserirLinha rely on this.
    for (int r = 1; r < g.RowCount(); ++r)
        linhas.append(despejo(g, r));
    return linhas;
}

// A marker row as the paste table expects it, with its first fields replaced.
QString marcadaCom(int r, const QStringList &campos)
{
    QStringList celulas;
    for (int c = 0; c < Grade::Colunas; ++c)
        celulas.append(c < campos.size() ? campos[c] : c == 6 ? QString() : marcador(c, r));
    return celulas.join(u'|');
}

// A new row holding only these fields.
QString novaCom(const QStringList &campos)
{
    // Columns past the given fields are padded with empty strings up to Grade::Colunas.
    QStringList celulas = campos;
    while (celulas.size() < Grade::Colunas)
        celulas.append(QString());
    return celulas.join(u'|');
}

QString linhaCopiada(int r)
{
    QString texto;
    for (int c = 0; c < Grade::Colunas; ++c)
        texto += marcador(c, r) + u'\t';
    return texto + QStringLiteral("\r\n");
}

} // namespace

class TestRowCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void popupLevaAoCliqueComRegrasDeSaida();
    void popupSemCelulaDeDadosNaoMove_data();
    void popupSemCelulaDeDadosNaoMove();
    void shiftCliquesEscolhemLinhas();
    void pressaoDoMouse_data();
    void pressaoDoMouse();
    void secaoTemFaixaAteOPrimeiroClique();

    void apagarLinha_data();
    void apagarLinha();
    void inserirLinha_data();
    void inserirLinha();

    void copiarUmaLinha_data();
    void copiarUmaLinha();
    void selecionarTudoECopiar_data();
    void selecionarTudoECopiar();
    void comandosAssentamACelulaEditada_data();
    void comandosAssentamACelulaEditada();

    void colar_data();
    void colar();
    void colarRestauraColunasERecalcula();
    void colarEntreGrades();
    void colarSemTexto_data();
    void colarSemTexto();
    void colarTextoNaoNumerico();
    void colarTextoGrande();
    void colarAjustaOQueOArquivoNaoGuarda_data();
    void colarAjustaOQueOArquivoNaoGuarda();

private:
    std::unique_ptr<AmbienteTeste> ambiente;
    std::unique_ptr<PlataformaRoteirizada> plataforma;
    std::unique_ptr<TCaderneta> c;

    void pressiona(const Gemeos &g, int coluna, int linha, Qt::MouseButton botao,
                   Qt::KeyboardModifiers teclas = {}, bool duplo = false);
    void livroReVante();
};

void TestRowCommands::init()
{
    ambiente = std::make_unique<AmbienteTeste>();
    plataforma = std::make_unique<PlataformaRoteirizada>();
    c = std::make_unique<TCaderneta>(*plataforma);
    c->NovoNivelamento();
}

void TestRowCommands::cleanup()
{
    c.reset();
    plataforma.reset();
    ambiente.reset();
}

// A press as the window delivers it: the move over the cell, the grid's own
// handling, then the grid's mouse-down handler.
void TestRowCommands::pressiona(const Gemeos &g, int coluna, int linha, Qt::MouseButton botao,
                                Qt::KeyboardModifiers teclas, bool duplo)
{
    (c.get()->*g.mousemove)(xDe(coluna), yDe(linha));
    // PressionaGrade is the grid's own handling of the press. It comes between the move, which
    // places the pointer, and the handler, which sees the result.
    c->PressionaGrade(c.get()->*g.grade, xDe(coluna), yDe(linha), botao, teclas);
    (c.get()->*g.mousedown)(Qt::MouseButtons(botao), teclas, duplo);
}

void TestRowCommands::livroReVante()
{
    EscreveExemploReVante(*c);
    // Computes the altitudes, so the tests start from settled, formatted values.
    c->Calcula();
    // Marks the book saved, so a test can see whether a command clears the flag.
    c->Salvo = true;
}

void TestRowCommands::popupLevaAoCliqueComRegrasDeSaida()
{
    livroReVante();
    // A fore reading typed in row 3 and not yet left, and an unformatted
    // reading on the row that will be clicked.
    c->sg1.SetCells(col::MiraVante, 3, QStringLiteral("1.25"));
    c->sg1.SetCells(col::MiraVante, 5, QStringLiteral("1.1"));
    c->sg1.SetCursor(col::MiraVante, 3);

    // Only the mouse move tells the popup where the click was.
    c->sg1mousemove(xDe(col::NomeMira), yDe(5));
    c->pm1popup();

    QVERIFY(c->ap1.enabled);
    QVERIFY(c->il1.enabled);
    // The popup moved the cursor to the clicked cell, column NomeMira of row 5.
    QCOMPARE(c->sg1.Col(), col::NomeMira);
    QCOMPARE(c->sg1.Row(), 5);
    // Leaving row 3 settled the reading and recomputed the book.
    QCOMPARE(c->sg1.Cells(col::MiraVante, 3), QStringLiteral("1.25000"));
    // The altitude already reflects the 1.25 typed in row 3, which gives 500.25000.
    QCOMPARE(c->sg1.Cells(col::Altitude, 3), QStringLiteral("500.25000"));
    // Row first, then column: the column move left row 5's reading cell.
    QCOMPARE(c->sg1.Cells(col::MiraVante, 5), QStringLiteral("1.10000"));
    // Settling the edited cells is a change, so the saved flag is cleared.
    QVERIFY(!c->Salvo);

    // The row command then acts on the clicked row.
    c->ap1click();
    // The book had rows 1 to 5, so deleting the last one leaves the count at 5 with the header.
    // The cursor moves up to row 4, the new last row.
    QCOMPARE(c->sg1.RowCount(), 5);
    QCOMPARE(c->sg1.Cells(col::NomeMira, 4), QStringLiteral("B"));
    QCOMPARE(c->sg1.Row(), 4);
}

void TestRowCommands::popupSemCelulaDeDadosNaoMove_data()
{
    QTest::addColumn<int>("grade");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("doTeclado");
    // Each row gives the grid index, the point the mouse was left on, and whether the popup came
    // from the keyboard.
    QTest::newRow("sg1 header row") << 0 << xDe(3) << yDe(0) << false;
    QTest::newRow("sg1 row-kind column") << 0 << xDe(0) << yDe(4) << false;
    QTest::newRow("sg1 outside the cells") << 0 << -5 << -5 << false;
    // marcadores(gr, 5) gives rows 1 to 5, so row 9 is below them.
    QTest::newRow("sg1 below the last row") << 0 << xDe(2) << yDe(9) << false;
    // sg1 shows 11 columns (0 to 10) and sg2 shows 7 (0 to 6), so columns 11 and 8 are past the
    // shown ones.
    QTest::newRow("sg1 beyond the shown columns") << 0 << xDe(11) << yDe(4) << false;
    QTest::newRow("sg2 header row") << 1 << xDe(3) << yDe(0) << false;
    QTest::newRow("sg2 beyond the shown columns") << 1 << xDe(8) << yDe(4) << false;
    // From the keyboard the popup stays on the current cell, wherever the
    // mouse was left.
    QTest::newRow("sg1 keyboard, mouse on a data cell") << 0 << xDe(2) << yDe(4) << true;
    QTest::newRow("sg2 keyboard, mouse on a data cell") << 1 << xDe(2) << yDe(4) << true;
}

void TestRowCommands::popupSemCelulaDeDadosNaoMove()
{
    QFETCH(int, grade);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, doTeclado);
    const Gemeos &g = gemeos[grade];
    Grade &gr = c.get()->*g.grade;
    marcadores(gr, 5);
    gr.SetCursor(col::NomeMira, 3);
    (c.get()->*g.itemApagar).enabled = false;
    c->Salvo = true;
    // A snapshot of the grid's version, compared later to show that the popup changed no cell.
    const quint64 versao = gr.Versao();

    (c.get()->*g.mousemove)(x, y);
    (c.get()->*g.popup)(doTeclado);

    QVERIFY((c.get()->*g.itemApagar).enabled);
    QVERIFY((c.get()->*g.itemInserir).enabled);
    QCOMPARE(gr.Row(), 3);
    QCOMPARE(gr.Col(), col::NomeMira);
    QCOMPARE(gr.Versao(), versao);
    QVERIFY(c->Salvo);

    // The row command acts on the current row.
    (c.get()->*g.apagar)();
    QCOMPARE(gr.RowCount(), 5);
    // The command deleted row 3: row 3 now holds the marker that was in row 4.
    QCOMPARE(gr.Cells(col::NomeMira, 3), marcador(col::NomeMira, 4));
}

void TestRowCommands::shiftCliquesEscolhemLinhas()
{
    const Gemeos &g = gemeos[0];
    marcadores(c->sg1, 8);
    c->sg1.SetCursor(col::NomeMira, 2);

    pressiona(g, col::NomeMira, 4, Qt::LeftButton, Qt::ShiftModifier);
    // From editing, a Shift+left press switches to row selection and moves the cursor from row 2
    // to row 4.
    QVERIFY(c->sg1.RowSelect());
    QCOMPARE(c->sg1.Row(), 4);
    // A popup opened from the keyboard in row selection.
    c->pm1popup();
    // In row selection the popup disables both delete and insert.
    QVERIFY(!c->ap1.enabled);
    QVERIFY(!c->il1.enabled);

    pressiona(g, col::NomeMira, 6, Qt::LeftButton, Qt::ShiftModifier);
    QVERIFY(c->sg1.RowSelect());
    QCOMPARE(c->sg1.Row(), 4);
    QCOMPARE(c->sg1.Selection().topo, 4);
    QCOMPARE(c->sg1.Selection().base, 6);

    // A right press without Shift ends row selection. The checks below show that the cursor and
    // the range of rows 4 to 6 survive it, and that the popup still disables the row commands.
    pressiona(g, 3, 7, Qt::RightButton);
    QVERIFY(!c->sg1.RowSelect());
    c->ap1.enabled = true;
    c->il1.enabled = true;
    c->pm1popup();
    QVERIFY(!c->ap1.enabled);
    QVERIFY(!c->il1.enabled);
    QCOMPARE(c->sg1.Row(), 4);
    QCOMPARE(c->sg1.Selection().topo, 4);
    QCOMPARE(c->sg1.Selection().base, 6);

    c->copiar2click();
    // Copy takes every selected row, 4 to 6, in order.
    QCOMPARE(plataforma->clipboard, linhaCopiada(4) + linhaCopiada(5) + linhaCopiada(6));
}

void TestRowCommands::pressaoDoMouse_data()
{
    QTest::addColumn<int>("grade");
    QTest::addColumn<Qt::MouseButtons>("botoes");
    QTest::addColumn<Qt::KeyboardModifiers>("teclas");
    QTest::addColumn<bool>("duplo");
    QTest::addColumn<bool>("selecaoDeLinhas");

    const Qt::MouseButtons esquerdo(Qt::LeftButton);
    const Qt::KeyboardModifiers shift(Qt::ShiftModifier);
    for (int g = 0; g < 2; ++g) {
        const QByteArray n = gemeos[g].nome;
        // Of these presses, only a single Shift+left press with no other button or modifier ends
        // up in row selection.
        QTest::newRow(n + " Shift+left") << g << esquerdo << shift << false << true;
        QTest::newRow(n + " Shift+left double click") << g << esquerdo << shift << true << false;
        QTest::newRow(n + " left") << g << esquerdo << Qt::KeyboardModifiers() << false << false;
        QTest::newRow(n + " Shift+right") << g << Qt::MouseButtons(Qt::RightButton) << shift
                                          << false << false;
        QTest::newRow(n + " Shift+left with right held")
            << g << (Qt::LeftButton | Qt::RightButton) << shift << false << false;
        QTest::newRow(n + " Ctrl+Shift+left")
            << g << esquerdo << (Qt::ShiftModifier | Qt::ControlModifier) << false << false;
        QTest::newRow(n + " Alt+Shift+left")
            << g << esquerdo << (Qt::ShiftModifier | Qt::AltModifier) << false << false;
    }
}

void TestRowCommands::pressaoDoMouse()
{
    QFETCH(int, grade);
    QFETCH(Qt::MouseButtons, botoes);
    QFETCH(Qt::KeyboardModifiers, teclas);
    QFETCH(bool, duplo);
    QFETCH(bool, selecaoDeLinhas);
    const Gemeos &g = gemeos[grade];
    Grade &gr = c.get()->*g.grade;

    // From either mode the press decides the next one.
    for (const bool antes : {false, true}) {
        gr.SetRowSelect(antes);
        (c.get()->*g.mousedown)(botoes, teclas, duplo);
        // Row selection and range selection are switched together.
        QCOMPARE(gr.RowSelect(), selecaoDeLinhas);
        QCOMPARE(gr.RangeSelect(), selecaoDeLinhas);
    }
}

void TestRowCommands::secaoTemFaixaAteOPrimeiroClique()
{
    const Gemeos &g = gemeos[1];
    marcadores(c->sg2, 6);
    c->sg2.SetCursor(col::PontoDesc, 2);

    // Range selection as the window opens: Shift stretches, the cursor stays.
    pressiona(g, 3, 4, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(c->sg2.Row(), 2);
    // The fields read left, top, right, bottom. The rectangle runs from the cursor's cell (column
    // 1, row 2) to the pressed cell (3, 4), while the cursor stays on row 2.
    QCOMPARE(c->sg2.Selection(), (Retangulo{1, 2, 3, 4}));
    QVERIFY(c->sg2.RowSelect());

    // Back to editing, which has no range selection: a Shift press moves.
    pressiona(g, col::PontoDesc, 5, Qt::LeftButton);
    QCOMPARE(c->sg2.Row(), 5);
    QVERIFY(!c->sg2.RangeSelect());
    pressiona(g, col::PontoDesc, 3, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(c->sg2.Row(), 3);
    // The press moved the cursor, so the selection collapses to that one cell.
    QCOMPARE(c->sg2.Selection(), (Retangulo{1, 3, 1, 3}));
    // Now in row selection: a Shift press stretches over whole rows.
    pressiona(g, 2, 6, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(c->sg2.Row(), 3);
    // In row selection the range stretches over columns 1 to 6, from the cursor's row 3 to the
    // pressed row 6, and the cursor stays on row 3.
    QCOMPARE(c->sg2.Selection(), (Retangulo{1, 3, 6, 6}));
}

void TestRowCommands::apagarLinha_data()
{
    QTest::addColumn<int>("grade");
    QTest::addColumn<int>("linha");
    for (int g = 0; g < 2; ++g) {
        const QByteArray n = gemeos[g].nome;
        // Deleting is refused on rows 1 and 2. Row 6 is the last of the six marker rows.
        QTest::newRow(n + " row 1 refused") << g << 1;
        QTest::newRow(n + " row 2 refused") << g << 2;
        QTest::newRow(n + " row 4") << g << 4;
        QTest::newRow(n + " last row") << g << 6;
    }
}

void TestRowCommands::apagarLinha()
{
    QFETCH(int, grade);
    QFETCH(int, linha);
    const Gemeos &g = gemeos[grade];
    Grade &gr = c.get()->*g.grade;
    // Marker text in the numeric columns: a recomputation would fail on it.
    marcadores(gr, 6);
    gr.SetCursor(3, linha);
    c->Salvo = true;
    QStringList esperado = despejos(gr);

    (c.get()->*g.apagar)();

    // A refused deletion leaves the rows, the cursor and the saved flag as they were.
    if (linha <= 2) {
        QCOMPARE(despejos(gr), esperado);
        QCOMPARE(gr.Row(), linha);
        QVERIFY(c->Salvo);
        return;
    }
    // List index linha - 1 is row linha.
    esperado.removeAt(linha - 1);
    QCOMPARE(despejos(gr), esperado);
    QCOMPARE(gr.RowCount(), 6);
    // The cursor keeps its row number, unless the deleted row was the last. For example, deleting
    // row 6 moves the cursor to row 5.
    QCOMPARE(gr.Row(), std::min(linha, 5));
    QCOMPARE(gr.Col(), 3);
    QVERIFY(!c->Salvo);
    // The platform recorded nothing, so the deletion raised no message.
    QVERIFY(plataforma->registros.isEmpty());
    // Rows appended later start empty.
    gr.SetRowCount(7);
    // The row freed by the deletion was emptied, so a row added later does not show the deleted
    // contents.
    QCOMPARE(despejo(gr, 6), novaCom({}));
}

void TestRowCommands::inserirLinha_data()
{
    QTest::addColumn<int>("grade");
    QTest::addColumn<int>("linha");
    for (int g = 0; g < 2; ++g) {
        const QByteArray n = gemeos[g].nome;
        QTest::newRow(n + " row 1") << g << 1;
        QTest::newRow(n + " row 3") << g << 3;
        QTest::newRow(n + " last row") << g << 5;
    }
}

void TestRowCommands::inserirLinha()
{
    QFETCH(int, grade);
    QFETCH(int, linha);
    const Gemeos &g = gemeos[grade];
    Grade &gr = c.get()->*g.grade;
    marcadores(gr, 5);
    gr.SetCursor(2, linha);
    c->Salvo = true;
    QStringList esperado = despejos(gr);

    (c.get()->*g.inserir)();

    // The new blank row goes in at the cursor's row, and the rows from there down shift by one.
    // The cursor stays on the new blank row.
    esperado.insert(linha - 1, novaCom({}));
    QCOMPARE(despejos(gr), esperado);
    // Header plus six rows: five markers and the inserted one.
    QCOMPARE(gr.RowCount(), 7);
    QCOMPARE(gr.Row(), linha);
    QCOMPARE(gr.Col(), 2);
    QVERIFY(!c->Salvo);
}

void TestRowCommands::copiarUmaLinha_data()
{
    QTest::addColumn<int>("grade");
    QTest::newRow("sg1") << 0;
    QTest::newRow("sg2") << 1;
}

void TestRowCommands::copiarUmaLinha()
{
    QFETCH(int, grade);
    const Gemeos &g = gemeos[grade];
    Grade &gr = c.get()->*g.grade;
    marcadores(gr, 5);
    gr.SetCursor(col::NomeMira, 3);
    c->Salvo = true;

    (c.get()->*g.copiar)();

    // With no range selected, copy takes the cursor's row: all 13 cells, each followed by a TAB,
    // and then CR LF.
    QCOMPARE(plataforma->clipboard,
             QStringLiteral("r3c0\tr3c1\tr3c2\tr3c3\tr3c4\tr3c5\tr3c6\tr3c7\tr3c8\tr3c9\tr3c10\t"
                            "r3c11\tr3c12\t\r\n"));
    // The selection now spans that whole row, columns 0 to 12, while the cursor keeps its cell.
    QCOMPARE(gr.Selection(), (Retangulo{0, 3, 12, 3}));
    QCOMPARE(gr.Col(), col::NomeMira);
    QCOMPARE(gr.Row(), 3);
    // Copying edits nothing, so the book stays saved.
    QVERIFY(c->Salvo);
}

void TestRowCommands::selecionarTudoECopiar_data()
{
    copiarUmaLinha_data();
}

void TestRowCommands::selecionarTudoECopiar()
{
    QFETCH(int, grade);
    const Gemeos &g = gemeos[grade];
    Grade &gr = c.get()->*g.grade;
    marcadores(gr, 5);
    gr.SetCursor(col::NomeMira, 4);

    (c.get()->*g.selecionarTudo)();
    // Select all spans columns 0 to 12 and rows 1 to 5. The cursor goes to row 1 and keeps its
    // column.
    QCOMPARE(gr.Selection(), (Retangulo{0, 1, 12, 5}));
    QCOMPARE(gr.Col(), col::NomeMira);
    QCOMPARE(gr.Row(), 1);
    // Selecting alone does not touch the clipboard.
    QVERIFY(plataforma->clipboard == std::nullopt);

    (c.get()->*g.copiar)();
    QString esperado;
    for (int r = 1; r <= 5; ++r)
        esperado += linhaCopiada(r);
    QCOMPARE(plataforma->clipboard, esperado);
}

void TestRowCommands::comandosAssentamACelulaEditada_data()
{
    QTest::addColumn<int>("comando"); // 0 Copiar, 1 Colar, 2 Selecionar Tudo
    QTest::addColumn<QString>("digitado");
    const char *const nomes[] = {"copy", "paste", "select all"};
    for (int k = 0; k < 3; ++k) {
        QTest::newRow(QByteArray(nomes[k]) + " after a reading") << k << QStringLiteral("1.25");
        QTest::newRow(QByteArray(nomes[k]) + " after a bad number") << k << QStringLiteral("1,25");
    }
}

void TestRowCommands::comandosAssentamACelulaEditada()
{
    QFETCH(int, comando);
    QFETCH(QString, digitado);
    livroReVante();
    c->sg1.SetCells(col::MiraVante, 3, digitado);
    c->sg1.SetCursor(col::MiraVante, 3);
    // Preset so that a failed command can be shown to leave the clipboard alone.
    plataforma->clipboard = QStringLiteral("VANTE\tB2");
    const bool valido = digitado == QStringLiteral("1.25");

    auto executa = [&] {
        if (comando == 0)
            c->copiar2click();
        else if (comando == 1)
            c->colar2click();
        else
            c->selecionartudo1click();
    };
    if (!valido) {
        // With "1,25" in the edited cell, each command first tries to settle it and throws before
        // doing anything else.
        QVERIFY_THROWS_EXCEPTION(ErroConversao, executa());
        // Nothing was done: the cursor stays on the bad cell.
        QCOMPARE(c->sg1.Col(), col::MiraVante);
        QCOMPARE(c->sg1.Row(), 3);
        QCOMPARE(c->sg1.Selection(), (Retangulo{4, 3, 4, 3}));
        QCOMPARE(c->sg1.Cells(col::NomeMira, 3), QStringLiteral("B"));
        QCOMPARE(plataforma->clipboard, QStringLiteral("VANTE\tB2"));
        return;
    }
    executa();
    // After a successful command, the cursor is on the NomeMira column. Select all also takes it
    // to row 1.
    QCOMPARE(c->sg1.Col(), col::NomeMira);
    QCOMPARE(c->sg1.Row(), comando == 2 ? 1 : 3);
    QCOMPARE(c->sg1.Cells(col::MiraVante, 3), QStringLiteral("1.25000"));
    QCOMPARE(c->sg1.Cells(col::Altitude, 3), QStringLiteral("500.25000"));
    if (comando == 0)
        QVERIFY(plataforma->clipboard->contains(QStringLiteral("\t1.25000\t")));
    if (comando == 1)
        QCOMPARE(c->sg1.Cells(col::NomeMira, 3), QStringLiteral("B2"));
}

void TestRowCommands::colar_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("topo");
    QTest::addColumn<int>("base");
    QTest::addColumn<QStringList>("esperado"); // rows 1 to the last

    // The marker rows from de to ate, as paste leaves them untouched.
    auto fixos = [](int de, int ate) {
        QStringList linhas;
        for (int r = de; r <= ate; ++r)
            linhas.append(marcadaCom(r, {}));
        return linhas;
    };

    // A selection of one row takes every line. The first line overwrites fields 0 and 1 of row 5,
    // and the other two lines are appended as new rows holding only their fields.
    QTest::newRow("three lines at the last row")
        << QStringLiteral("x\ty\r\nu\r\nv\tw\r\n") << 5 << 5
        << fixos(1, 4) + QStringList{marcadaCom(5, {"x", "y"}), novaCom({"u"}), novaCom({"v", "w"})};
    // A selection of several rows does not repeat the text: two lines fill rows 1 and 2, and rows
    // 3 to 5 keep their markers.
    QTest::newRow("two lines into five selected rows")
        << QStringLiteral("a\r\nb") << 1 << 5
        << QStringList{marcadaCom(1, {"a"}), marcadaCom(2, {"b"})} + fixos(3, 5);
    // The selection extends upward from row 3 to row 2, and pasting starts at its top. Its two
    // rows limit the paste, so only "a" and "b" land and "c" and "d" are dropped.
    QTest::newRow("more lines than selected rows")
        << QStringLiteral("a\nb\nc\nd\n") << 3 << 2
        << fixos(1, 1) + QStringList{marcadaCom(2, {"a"}), marcadaCom(3, {"b"})} + fixos(4, 5);
    QTest::newRow("three fields")
        << QStringLiteral("p\tq\tr") << 3 << 3
        << fixos(1, 2) + QStringList{marcadaCom(3, {"p", "q", "r"})} + fixos(4, 5);
    // The empty first field empties column 0. The TAB just before the break opens no third field,
    // so column 2 keeps its marker.
    QTest::newRow("empty field empties, final TAB opens none")
        << QStringLiteral("\tq\t\r\n") << 2 << 2
        << fixos(1, 1) + QStringList{marcadaCom(2, {"", "q"})} + fixos(3, 5);
    QTest::newRow("a lone TAB empties column 0")
        << QStringLiteral("\t") << 2 << 2
        << fixos(1, 1) + QStringList{marcadaCom(2, {""})} + fixos(3, 5);
    // Fifteen fields with field 6 empty, to match the empty column 6. Only the first 13 are used.
    QStringList quinze;
    for (int k = 0; k < 15; ++k)
        quinze.append(k == 6 ? QString() : QStringLiteral("f%1").arg(k));
    QTest::newRow("fields beyond the 13th ignored")
        << quinze.join(u'\t') << 4 << 4
        << fixos(1, 3) + QStringList{marcadaCom(4, quinze.mid(0, 13))} + fixos(5, 5);
    // Each kind of break ends a line. The four lines fill rows 2 to 5, and the final break adds no
    // fifth line.
    QTest::newRow("CR, LF and CR LF, no line for the final break")
        << QStringLiteral("a\rb\nc\r\nd\r\n") << 2 << 2
        << fixos(1, 1)
               + QStringList{marcadaCom(2, {"a"}), marcadaCom(3, {"b"}), marcadaCom(4, {"c"}),
                             marcadaCom(5, {"d"})};
    // The breaks \r\n, \r\n, \n and \r give five lines: "a", three empty ones and "c". The empty
    // lines use up rows 4, 5 and 6 without changing them, so row 6 is appended blank and "c" goes
    // to row 7.
    QTest::newRow("empty lines use up their rows")
        << QStringLiteral("a\r\n\r\n\n\rc") << 3 << 3
        << fixos(1, 2) + QStringList{marcadaCom(3, {"a"})} + fixos(4, 5)
               + QStringList{novaCom({}), novaCom({"c"})};
    // Two CRs are two breaks, so row 2 is used up unchanged and "b" goes to row 3.
    QTest::newRow("CR CR is two breaks") << QStringLiteral("a\r\rb") << 1 << 1
                                         << QStringList{marcadaCom(1, {"a"})} + fixos(2, 2)
                                                + QStringList{marcadaCom(3, {"b"})} + fixos(4, 5);
}

void TestRowCommands::colar()
{
    QFETCH(QString, texto);
    QFETCH(int, topo);
    QFETCH(int, base);
    QFETCH(QStringList, esperado);
    // The section grid, whose computation ignores rows of unknown kinds.
    marcadores(c->sg2, 5, true);
    c->sg2.SetCursor(col::PontoDesc, topo);
    // Extends the selection from the cursor's row to row base, which lies above it when base <
    // topo.
    c->sg2.EstendeSelecao(col::PontoDesc, base);
    c->Salvo = true;
    plataforma->clipboard = texto;

    c->colar1click();

    QCOMPARE(despejos(c->sg2), esperado);
    // The cursor ends on the top row of the selection and keeps its column.
    QCOMPARE(c->sg2.Row(), std::min(topo, base));
    QCOMPARE(c->sg2.Col(), col::PontoDesc);
    QCOMPARE(c->sg2.ColCount(), 7);
    QVERIFY(!c->Salvo);
    // Pasting leaves the clipboard text as it was.
    QCOMPARE(plataforma->clipboard, texto);
}

void TestRowCommands::colarRestauraColunasERecalcula()
{
    // Levelling rows with their threads, pasted at the last row of a new book.
    c->sg1.SetColCount(13);
    c->sg1.SetCursor(col::NomeMira, 2);
    plataforma->clipboard = QStringLiteral(
        "RÉ\tA\t1.50000\t\t\t50.00\t\t\t\t\t\t1.75000\t1.25000\t\r\n"
        "VANTE\tB\t\t\t1.20000\t50.00\t\t\t\t\tmarco\t1.45000\t0.95000\t\r\n"
        "RÉ\tB\t1.30000\t\t\t40.00\t\t\t\t\t\t\t\t\r\n");
    c->colar2click();
    // Pasted from row 2 of the new book, the three lines fill rows 2 to 4, which with the header
    // gives a count of 5.
    QCOMPARE(c->sg1.ColCount(), 11);
    QCOMPARE(c->sg1.RowCount(), 5);
    // Row 1 holds the start altitude of 500.00. Row 3 is 500.00 + 1.50 (back) - 1.20 (fore) =
    // 500.30, and its progressive is 50.00 + 50.00 = 100.00.
    QCOMPARE(c->sg1.Cells(col::Altitude, 3), QStringLiteral("500.30000"));
    QCOMPARE(c->sg1.Cells(col::Progressiva, 3), QStringLiteral("100.00"));
    QCOMPARE(c->sg1.Cells(col::Observacoes, 3), QStringLiteral("marco"));
    QCOMPARE(c->sg1.Cells(col::FioSuperior, 3), QStringLiteral("1.45000"));
    QCOMPARE(c->sg1.Cells(col::FioInferior, 3), QStringLiteral("0.95000"));
    QCOMPARE(c->sg1.Cells(col::Altitude, 1), QStringLiteral("500.00000"));
    // The selection covers the pasted rows 2 to 4 across all 13 columns, and the cursor stays on
    // the top one.
    QCOMPARE(c->sg1.Selection(), (Retangulo{0, 2, 12, 4}));
    QCOMPARE(c->sg1.Col(), col::NomeMira);
    QCOMPARE(c->sg1.Row(), 2);

    // A section pasted over the rows of a new one.
    c->sg2.SetColCount(13);
    c->sg2.SetCursor(col::PontoDesc, 1);
    // From the start altitude of 100.00: the LE point reads 100.00 + 1.50 - 2.00 = 99.50, and the
    // fore sight 100.00 + 1.50 - 1.20 = 100.30. The back sight row gets no altitude.
    plataforma->clipboard = QStringLiteral("INÍCIO\tE\t\t\t\t\t100.00\t\r\n"
                                           "RÉ\t\t1.50000\r\n"
                                           "SEÇÃO\tLE\t\t2.00000\t\t5.00\t\t\t\t\t\t2.02500\t1.97500\t\r\n"
                                           "VANTE\tPP\t\t\t1.20000\t\t\t\r\n");
    c->colar1click();
    QCOMPARE(c->sg2.ColCount(), 7);
    QCOMPARE(c->sg2.RowCount(), 5);
    QCOMPARE(c->sg2.Cells(col::AltitudeSecao, 1), QStringLiteral("100.00000"));
    QCOMPARE(c->sg2.Cells(col::AltitudeSecao, 2), QString());
    QCOMPARE(c->sg2.Cells(col::AltitudeSecao, 3), QStringLiteral("99.50000"));
    QCOMPARE(c->sg2.Cells(col::AltitudeSecao, 4), QStringLiteral("100.30000"));
    QCOMPARE(c->sg2.Cells(col::FioSuperior, 3), QStringLiteral("2.02500"));
}

void TestRowCommands::colarEntreGrades()
{
    livroReVante();
    c->sg1.SetCells(col::Observacoes, 1, QStringLiteral("RN-1"));
    c->sg1.SetCells(col::FioSuperior, 1, QStringLiteral("1.10000"));
    c->sg1.SetCursor(col::NomeMira, 1);
    // Copies levelling row 1, the start row, so the cells land in the section grid by column
    // index, with no translation between the grids.
    c->copiar2click();

    // Into the section grid by column number: the progressive lands in the
    // section's altitude column, the levelling altitude in a hidden one.
    c->sg2.SetCursor(col::PontoDesc, 2);
    c->colar1click();
    // The row kind arrives as Traduz gives it for the start row.
    QCOMPARE(c->sg2.Cells(col::Visada, 2), Traduz(QStringLiteral("INÍCIO")));
    QCOMPARE(c->sg2.Cells(col::AltitudeSecao, 2), QStringLiteral("0.00000"));
    QCOMPARE(c->sg2.Cells(col::Altitude, 2), QStringLiteral("500.00000"));
    QCOMPARE(c->sg2.Cells(col::Observacoes, 2), QStringLiteral("RN-1"));
    QCOMPARE(c->sg2.Cells(col::FioSuperior, 2), QStringLiteral("1.10000"));
    QCOMPARE(c->sg2.ColCount(), 7);

    // And a section row back into the levelling grid.
    c->sg2.SetRowCount(4);
    c->sg2.SetCells(col::Visada, 3, Traduz(QStringLiteral("INTERM")));
    c->sg2.SetCells(col::MiraSecao, 3, QStringLiteral("0.80000"));
    c->sg2.SetCells(col::DistEixo, 3, QStringLiteral("20.00"));
    c->sg2.SetCursor(col::PontoDesc, 3);
    c->copiar1click();
    c->sg1.SetCursor(col::NomeMira, 3);
    c->colar2click();
    // By column index, the section reading lands in the intermediate reading column and the axis
    // distance in the partial distance column. The fore reading stays empty. The sight line of row
    // 2 stands at 501.50, as the 500.25 for a 1.25 fore reading shows, so the expected altitude is
    // 501.50 - 0.80 = 500.70.
    QCOMPARE(c->sg1.Cells(col::MiraInterm, 3), QStringLiteral("0.80000"));
    QCOMPARE(c->sg1.Cells(col::MiraVante, 3), QString());
    QCOMPARE(c->sg1.Cells(col::DistParcial, 3), QStringLiteral("20.00"));
    // Computed as an intermediate sight after the back sight of row 2.
    QCOMPARE(c->sg1.Cells(col::Altitude, 3), QStringLiteral("500.70000"));
}

void TestRowCommands::colarSemTexto_data()
{
    QTest::addColumn<int>("grade");
    QTest::addColumn<bool>("vazio"); // false: no text at all
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("recalculado");
    QTest::newRow("sg1 no text") << 0 << false << col::Altitude << QStringLiteral("500.30000");
    QTest::newRow("sg1 empty text") << 0 << true << col::Altitude << QStringLiteral("500.30000");
    QTest::newRow("sg2 no text") << 1 << false << col::AltitudeSecao << QStringLiteral("99.50000");
    QTest::newRow("sg2 empty text") << 1 << true << col::AltitudeSecao << QStringLiteral("99.50000");
}

void TestRowCommands::colarSemTexto()
{
    QFETCH(int, grade);
    QFETCH(bool, vazio);
    QFETCH(int, coluna);
    QFETCH(QString, recalculado);
    const Gemeos &g = gemeos[grade];
    Grade &gr = c.get()->*g.grade;
    if (grade == 0) {
        livroReVante();
    } else {
        EscreveSecao(*c, {
                             {"INÍCIO", "E", "", "", "", "", "", "100.00000"},
                             {"RÉ", "", "1.50000"},
                             {"SEÇÃO", "LE", "", "2.00000", "", "5.00"},
                         });
    }
    gr.SetCells(coluna, 3, QStringLiteral("1.00000")); // stale
    // Set to 13, to show that even an empty paste brings back the grid's own column count.
    gr.SetColCount(13);
    gr.SetCursor(col::NomeMira, 3);
    c->Salvo = true;
    // vazio chooses between an empty string and no clipboard text at all.
    plataforma->clipboard = vazio ? std::optional<QString>(QString()) : std::nullopt;
    const QStringList antes = despejos(gr);

    (c.get()->*g.colar)();

    QCOMPARE(gr.Cells(coluna, 3), recalculado);
    // With the stale value put back, the comparison shows that the paste changed no other cell.
    gr.SetCells(coluna, 3, QStringLiteral("1.00000"));
    QCOMPARE(despejos(gr), antes);
    QCOMPARE(gr.ColCount(), g.colunas);
    // Nothing was pasted, so the book stays saved, although the computation ran.
    QVERIFY(c->Salvo);
}

void TestRowCommands::colarTextoNaoNumerico()
{
    livroReVante();
    c->sg1.SetCursor(col::NomeMira, 5);
    c->Salvo = true;
    plataforma->clipboard = QStringLiteral("VANTE\tC\t\t\tabc\t75.00\r\n"
                                           "RÉ\tC\t1.40000\t\t\t30.00\r\n");

    // ExecutaEvento reports the failure by returning false, and the message reaches the platform's
    // application errors.
    const bool ok = ExecutaEvento(*plataforma, [&] { c->colar2click(); });

    // The recomputation failed on the pasted "abc". The state checked below shows that the paste
    // itself had already finished.
    QVERIFY(!ok);
    QCOMPARE(plataforma->errosAplicacao(),
             QStringList{QStringLiteral("'abc' is not a valid floating point value")});
    // The paste was complete before the computation failed.
    QCOMPARE(c->sg1.RowCount(), 7);
    QCOMPARE(c->sg1.Cells(col::MiraVante, 5), QStringLiteral("abc"));
    QCOMPARE(c->sg1.Cells(col::MiraRe, 6), QStringLiteral("1.40000"));
    QCOMPARE(c->sg1.ColCount(), 11);
    QCOMPARE(c->sg1.Row(), 5);
    QCOMPARE(c->sg1.Col(), col::NomeMira);
    QCOMPARE(c->sg1.Selection(), (Retangulo{0, 5, 12, 6}));
    QVERIFY(!c->Salvo);
    // The rows before the bad one were computed.
    QCOMPARE(c->sg1.Cells(col::Altitude, 3), QStringLiteral("500.30000"));

    // Mending the cell and pasting again computes the rest.
    plataforma->clipboard = QStringLiteral("VANTE\tC\t\t\t1.10000\r\n");
    c->colar2click();
    // The second paste overwrites only fields 0 to 4 of row 5, replacing "abc" with 1.10000, and
    // the computation now reaches row 5.
    QCOMPARE(c->sg1.Cells(col::Altitude, 5), QStringLiteral("500.50000"));
}

void TestRowCommands::colarTextoGrande()
{
    // n lines, each reserved roughly 40 characters of room, so building the text does not keep
    // reallocating.
    const int n = 100000;
    QString texto;
    texto.reserve(n * 40);
    for (int k = 0; k < n; ++k)
        texto += QStringLiteral("SEÇÃO\tP%1\t\t1.00000\t\t5.00\r\n").arg(k);
    plataforma->clipboard = texto;
    // Pasted at the empty row after the back sight, the last row.
    EscreveSecao(*c, {
                         {"INÍCIO", "E", "", "", "", "", "", "100.00000"},
                         {"RÉ", "", "1.50000"},
                         {},
                     });
    c->sg2.SetCursor(col::PontoDesc, 3);

    c->colar1click();

    // The header, rows 1 and 2, and n pasted rows starting at row 3.
    QCOMPARE(c->sg2.RowCount(), n + 3);
    QCOMPARE(c->sg2.Cells(col::PontoDesc, 3), QStringLiteral("P0"));
    QCOMPARE(c->sg2.Cells(col::PontoDesc, n / 2 + 3), QStringLiteral("P%1").arg(n / 2));
    QCOMPARE(c->sg2.Cells(col::PontoDesc, n + 2), QStringLiteral("P%1").arg(n - 1));
    // The last point is computed like the others: 100.00 + 1.50 - 1.00 = 100.50.
    QCOMPARE(c->sg2.Cells(col::AltitudeSecao, n + 2), QStringLiteral("100.50000"));

    // One very long line: its field is cut to what the book file keeps of
    // a point name, and the user told so.
    const QString longo(1 << 20, u'x');
    plataforma->clipboard = QStringLiteral("SEÇÃO\t") + longo + QStringLiteral("\tz");
    c->sg2.SetCursor(col::PontoDesc, 4);
    plataforma->registros.clear();
    c->colar1click();
    // The 1,048,576-character name is cut to its first 15 characters, and a single information
    // message is raised. The field after it still lands in the next column, and row 4 already
    // existed, so the row count is unchanged.
    QCOMPARE(c->sg2.Cells(col::PontoDesc, 4), longo.left(15));
    QCOMPARE(plataforma->textos(QStringLiteral("informacao")).size(), 1);
    QCOMPARE(c->sg2.Cells(col::MiraRe, 4), QStringLiteral("z"));
    QCOMPARE(c->sg2.RowCount(), n + 3);
}

void TestRowCommands::colarAjustaOQueOArquivoNaoGuarda_data()
{
    QTest::addColumn<bool>("secao");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("celula");     // the cell of the first pasted row
    QTest::addColumn<QStringList>("avisos"); // the lines that list the changes

    // The 19-character name is cut to the first 15 characters, giving "Estaca numero 1". The
    // message names the grid row, 2.
    QTest::newRow("name longer than the file keeps")
        << false << QStringLiteral("RÉ\tEstaca numero 1000A\t1.50000\r\n") << int(col::NomeMira)
        << QStringLiteral("Estaca numero 1")
        << QStringList{QString::fromUtf8("Linha 2, Nome Mira: \"Estaca numero 1000A\" → \"Estaca numero 1\"")};
    // The two rows' changes share one message: "Δ" becomes "?", and the control character U+0081
    // becomes a space. The message shows the control character as U+FFFD.
    QTest::newRow("Greek in the observations, and a second row")
        << false
        << QString::fromUtf8("RÉ\tA\t1.50000\t\t\t\t\t\t\t\tΔh\r\nVANTE\tB\u0081\t\t\t1.20000\r\n")
        << int(col::Observacoes) << QStringLiteral("?h")
        << QStringList{QString::fromUtf8("Linha 2, Observações: \"Δh\" → \"?h\""),
                       QString::fromUtf8("Linha 3, Nome Mira: \"B\uFFFD\" → \"B \"")};
    // The leading space is removed from the name.
    QTest::newRow("a name the file would keep blank")
        << false << QStringLiteral("RÉ\t P1\t1.50000\r\n") << int(col::NomeMira) << QStringLiteral("P1")
        << QStringList{QStringLiteral("Linha 2, Nome Mira: \" P1\" → \"P1\"")};
    // The leading space is removed from the reading.
    QTest::newRow("a reading the file would keep blank")
        << false << QStringLiteral("RÉ\tP1\t 1.50000\r\n") << int(col::MiraRe) << QStringLiteral("1.50000")
        << QStringList{QStringLiteral("Linha 2, Mira Ré: \" 1.50000\" → \"1.50000\"")};
    // In the section grid the message also names the current station. Here "ó" is kept and each
    // "ź" becomes "z".
    QTest::newRow("section point")
        << true << QString::fromUtf8("SEÇÃO\tóźdź\t\t1.00000\r\n") << int(col::PontoDesc)
        << QString::fromUtf8("ózdz")
        << QStringList{QString::fromUtf8("Estaca E1, Linha 3, Ponto/Desc: \"óźdź\" → \"ózdz\"")};
    // Accented letters, "€" and "Œ" are kept as they are, so no message is raised.
    QTest::newRow("nothing to change")
        << false << QString::fromUtf8("RÉ\tAção €\t1.50000\t\t\t\t\t\t\t\tmarco Œ\r\n") << int(col::NomeMira)
        << QString::fromUtf8("Ação €") << QStringList{};
}

void TestRowCommands::colarAjustaOQueOArquivoNaoGuarda()
{
    QFETCH(bool, secao);
    QFETCH(QString, texto);
    QFETCH(int, coluna);
    QFETCH(QString, celula);
    QFETCH(QStringList, avisos);
    if (secao) {
        EscreveSecao(*c, {{"INÍCIO", "E", "", "", "", "", "", "100.00000"}, {"RÉ", "", "1.50000"}, {}});
        // Gives the station that the section message names.
        c->EstacaAtual = QStringLiteral("E1");
    }
    Grade &g = secao ? c->sg2 : c->sg1;
    const int linha = secao ? 3 : 2;
    g.SetCursor(col::NomeMira, linha);
    plataforma->clipboard = texto;

    // sg2 pastes with colar1click and sg1 with colar2click.
    secao ? c->colar1click() : c->colar2click();

    QCOMPARE(g.Cells(coluna, linha), celula);
    // One message for the command, whatever it changed.
    const QStringList informacoes = plataforma->textos(QStringLiteral("informacao"));
    if (avisos.isEmpty()) {
        QVERIFY(informacoes.isEmpty());
        return;
    }
    QCOMPARE(informacoes.size(), 1);
    const QStringList linhas = informacoes.first().split(u'\n');
    QCOMPARE(linhas.first(), QStringLiteral("Estes textos não cabiam no arquivo como estavam e foram ajustados:"));
    // Skips the heading line and the line after it, leaving one line per change, in row order.
    QCOMPARE(linhas.mid(2), avisos);
}

QTEST_GUILESS_MAIN(TestRowCommands)
#include "tst_row_commands.moc"
