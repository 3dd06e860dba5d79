/*
 * Drives the cross-section grid sg2 of a TCaderneta built on a scripted platform. The tests check
 * the section altitude computation, what leaving a cell does to a row, the Enter, arrow, F12 and
 * Insert keys, and leaving the axis altitude field edit6. Each test starts from a new levelling
 * switched to the section grid, and most fill that grid through EscreveSecao or secaoBase before
 * acting. Actions that would run as UI events go through evento, which the tests expect to return
 * false exactly where the platform then records an application error.
 */
#include "base/dictionary.h"
#include "base/errors.h"
#include "fieldbook/field_book.h"
#include "fieldbook/guarded_call.h"
#include "fieldbook/virtual_keys.h"
#include "support/book_builder.h"
#include "support/scripted_platform.h"
#include "support/test_environment.h"

#include <QtTest>

#include <functional>

using namespace niv;

// The cross-section grid: its computation, what leaving a cell does, its
// keys, and the axis altitude.
class TestSectionEditing : public QObject
{
    Q_OBJECT

private slots:
    // Creates a new levelling before switching to the section view, so every test starts from a
    // fresh book in section mode.
    void init();
    void cleanup();

    void exemploDigitado();
    void casosDoCalculo();
    void leituraGuardadaInvalidaParaOCalculo();
    void saidaDaCelula_data();
    void saidaDaCelula();
    void textoInvalidoMantemCursor();
    void navegacaoTiraSalvo();
    void enter_data();
    void enter();
    void teclas_data();
    void teclas();
    void edit6exit_data();
    void edit6exit();
    void edit6InvalidoNaoSai();

private:
    // Recreated by init and released by cleanup, so no state carries from one test to the next.
    std::unique_ptr<AmbienteTeste> ambiente;
    std::unique_ptr<PlataformaRoteirizada> plataforma;
    std::unique_ptr<TCaderneta> c;

    // Reads only the section grid sg2, taking the column first and then the row.
    QString cel(int coluna, int linha) const { return c->sg2.Cells(coluna, linha); }
    bool evento(const std::function<void()> &f) { return ExecutaEvento(*plataforma, f); }
    // The section computation clears panel 3 when it ends.
    void marcaCalculo() { c->sb1.panels[3] = QStringLiteral("?"); }
    // Tells whether the computation ran since marcaCalculo: any value other than the marker
    // counts.
    bool recalculou() const { return c->sb1.panels[3] != QStringLiteral("?"); }
    void secaoBase();
};

void TestSectionEditing::init()
{
    ambiente = std::make_unique<AmbienteTeste>();
    plataforma = std::make_unique<PlataformaRoteirizada>();
    c = std::make_unique<TCaderneta>(*plataforma);
    c->NovoNivelamento();
    c->SetItemIndex(SecoesTransversais);
}

void TestSectionEditing::cleanup()
{
    // Releases in reverse order of creation: first the book, which was built on the platform, then
    // the platform, then the environment.
    c.reset();
    plataforma.reset();
    ambiente.reset();
}

// Under the start altitude of 100 the instrument stands at 100 + 1.5 = 101.5. Row 3 is a back
// sight that also holds a section and a fore reading and a stale altitude of 7, so tests can see
// which readings an edit drops and whether the altitude is rewritten. Row 4 is empty and serves as
// a row to move to.
void TestSectionEditing::secaoBase()
{
    // Kind, point, back, section, fore, distance, (unused), altitude.
    EscreveSecao(*c, {
                         {"INÍCIO", "E0", "", "", "", "", "", "100.00000"},
                         {"RÉ", "E0", "1.50000"},
                         {"RÉ", "LE", "1.00000", "1.10000", "1.20000", "", "", "7"},
                         {"", ""},
                     });
}

// Traces the running height. 100 + 1.5 = 101.5 gives 99.5 and 100.75 for the section points and
// 100.3 at the fore sight PM. The back sight of 1.1 there lifts the height to 101.4, so the typed
// 1.4 on row 7 gives 100.00000. Back-sight rows show no altitude.
void TestSectionEditing::exemploDigitado()
{
    EscreveSecao(*c, {
                         {"INÍCIO", "E0", "", "", "", "", "", "100.00000"},
                         {"RÉ", "E0", "1.50000"},
                         {"SEÇÃO", "LE1", "", "2.00000"},
                         {"SEÇÃO", "LE2", "", "0.75000"},
                         {"VANTE", "PM", "", "", "1.20000"},
                         {"RÉ", "PM", "1.10000"},
                         {"", "LD1"},
                     });
    // The last reading is typed and left, which computes the section.
    c->sg2.SetCursor(col::MiraSecao, 7);
    c->sg2.SetCells(col::MiraSecao, 7, QStringLiteral("1.4"));
    // The column change, run as an event, is what leaves the cell and starts the computation.
    QVERIFY(evento([&] { c->SetCol(c->sg2, col::MiraVante); }));

    const QStringList altitudes = {"100.00000", "", "99.50000", "100.75000",
                                   "100.30000", "", "100.00000"};
    for (int r = 1; r <= 7; ++r)
        QCOMPARE(cel(col::AltitudeSecao, r), altitudes[r - 1]);
    QCOMPARE(cel(col::Visada, 7), Traduz(QStringLiteral("SEÇÃO")));
    QCOMPARE(c->sb1.panels[3], QString());
}

void TestSectionEditing::casosDoCalculo()
{
    // No start altitude: the running height starts at 0.
    EscreveSecao(*c, {
                         {"INÍCIO", "E0"},
                         {"RÉ", "E0", "1.50000"},
                         {"SEÇÃO", "LE", "", "2.00000"},
                     });
    c->CalculaSecao();
    // 0 + 1.5 - 2.0 = -0.5, written with five decimals.
    QCOMPARE(cel(col::AltitudeSecao, 3), QStringLiteral("-0.50000"));

    // A second start restarts the height; a start altitude is rewritten
    // with 5 decimals.
    EscreveSecao(*c, {
                         {"INÍCIO", "E0", "", "", "", "", "", "100"},
                         {"RÉ", "E0", "1.00000"},
                         {"VANTE", "PM", "", "", "2.00000"},
                         {"INÍCIO", "RN", "", "", "", "", "", "50.0"},
                         {"RÉ", "RN", "1.00000"},
                         {"SEÇÃO", "LE", "", "0.50000"},
                     });
    c->CalculaSecao();
    QCOMPARE(cel(col::AltitudeSecao, 1), QStringLiteral("100.00000"));
    // 100 + 1 - 2 = 99 at the fore sight PM. The second start drops that height, so row 6 gets 50
    // + 1 - 0.5 = 50.5.
    QCOMPARE(cel(col::AltitudeSecao, 3), QStringLiteral("99.00000"));
    QCOMPARE(cel(col::AltitudeSecao, 4), QStringLiteral("50.00000"));
    QCOMPARE(cel(col::AltitudeSecao, 6), QStringLiteral("50.50000"));

    // Two back sights without a fore sight add up; back sights, section
    // points without a reading and rows of no known kind show no altitude,
    // whatever they held before.
    EscreveSecao(*c, {
                         {"INÍCIO", "E0", "", "", "", "", "", "10.00000"},
                         {"RÉ", "E0", "1.00000", "", "", "", "", "1"},
                         {"RÉ", "E0", "2.00000", "", "", "", "", "2"},
                         {"SEÇÃO", "LE", "", "1.00000", "", "", "", "3"},
                         {"SEÇÃO", "LD", "", "  ", "", "", "", "4"},
                         {"INTERM", "X", "", "1.00000", "", "", "", "5"},
                     });
    c->CalculaSecao();
    QCOMPARE(cel(col::AltitudeSecao, 2), QString());
    QCOMPARE(cel(col::AltitudeSecao, 3), QString());
    // The two back sights give 10 + 1 + 2 = 13, and the section reading of 1.0 takes it to 12. The
    // blank-only reading on row 5 counts as no reading, and the old values 1, 2, 4 and 5 are
    // cleared.
    QCOMPARE(cel(col::AltitudeSecao, 4), QStringLiteral("12.00000"));
    QCOMPARE(cel(col::AltitudeSecao, 5), QString());
    QCOMPARE(cel(col::AltitudeSecao, 6), QString());
}

// A stored reading that is not a number stops the computation with ErroConversao. Rows before it
// keep their results, 100 and 101.5 - 2.0 = 99.5. Row 5 reads empty though it held 7. Panel 3
// keeps the text set during computing because the computation never reaches its end.
void TestSectionEditing::leituraGuardadaInvalidaParaOCalculo()
{
    EscreveSecao(*c, {
                         {"INÍCIO", "E0", "", "", "", "", "", "100.00000"},
                         {"RÉ", "E0", "1.50000"},
                         {"SEÇÃO", "LE", "", "2.00000"},
                         {"SEÇÃO", "LD", "", "abc"},
                         {"SEÇÃO", "LD2", "", "1.00000", "", "", "", "7"},
                     });
    QVERIFY_THROWS_EXCEPTION(ErroConversao, c->CalculaSecao());
    QCOMPARE(cel(col::AltitudeSecao, 1), QStringLiteral("100.00000"));
    QCOMPARE(cel(col::AltitudeSecao, 3), QStringLiteral("99.50000"));
    QCOMPARE(cel(col::AltitudeSecao, 5), QString());
    QCOMPARE(c->sb1.panels[3], QStringLiteral("Calculando ..."));
}

void TestSectionEditing::saidaDaCelula_data()
{
    // tipoInicial is the kind set on row 3 before the edit, coluna is a plain grid column number,
    // and recalcula says whether panel 3 must have changed.
    QTest::addColumn<QString>("tipoInicial");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("tipoEsperado");
    QTest::addColumn<QString>("celulaEsperada");
    QTest::addColumn<QString>("altitudeEsperada");
    QTest::addColumn<bool>("recalcula");

    // With the instrument at 101.5, a section or fore reading of 1.2 turns row 3 into that kind
    // with altitude 101.5 - 1.2 = 100.3, while a back reading keeps RÉ and clears the altitude. An
    // empty reading, the point name and an altitude on a non-start row skip the computation; an
    // altitude on the start row and a distance run it. Readings and altitudes get five decimals,
    // distances two.
    QTest::newRow("ré") << "RÉ" << 2 << "1.2" << "RÉ" << "1.20000" << "" << true;
    QTest::newRow("seção numa linha de ré") << "RÉ" << 3 << "1.2" << "SEÇÃO" << "1.20000"
                                            << "100.30000" << true;
    QTest::newRow("vante") << "RÉ" << 4 << "1.2" << "VANTE" << "1.20000" << "100.30000" << true;
    QTest::newRow("leitura vazia") << "RÉ" << 3 << "" << "RÉ" << "" << "7" << false;
    QTest::newRow("altitude de outra linha") << "RÉ" << 6 << "7" << "RÉ" << "7.00000" << "7.00000"
                                             << false;
    QTest::newRow("altitude do início") << "INÍCIO" << 6 << "90" << "INÍCIO" << "90.00000"
                                        << "90.00000" << true;
    QTest::newRow("distância") << "RÉ" << 5 << "12.5" << "RÉ" << "12.50" << "" << true;
    QTest::newRow("ponto") << "RÉ" << 1 << "x" << "RÉ" << "x" << "7" << false;
}

void TestSectionEditing::saidaDaCelula()
{
    QFETCH(QString, tipoInicial);
    QFETCH(int, coluna);
    QFETCH(QString, digitado);
    QFETCH(QString, tipoEsperado);
    QFETCH(QString, celulaEsperada);
    QFETCH(QString, altitudeEsperada);
    QFETCH(bool, recalcula);

    secaoBase();
    c->sg2.SetCells(col::Visada, 3, Traduz(tipoInicial));
    c->sg2.SetCursor(coluna, 3);
    c->sg2.SetCells(coluna, 3, digitado);
    marcaCalculo();
    // Leaving row 3 for row 4 as an event runs the cell-leave handling on the cell under the
    // cursor.
    QVERIFY(evento([&] { c->SetRow(c->sg2, 4); }));

    QCOMPARE(c->sg2.Row(), 4);
    QCOMPARE(cel(coluna, 3), celulaEsperada);
    QCOMPARE(cel(col::Visada, 3), Traduz(tipoEsperado));
    QCOMPARE(cel(col::AltitudeSecao, 3), altitudeEsperada);
    QCOMPARE(recalculou(), recalcula);
    // A reading drops the others of its row; anything else keeps them.
    const bool leitura = coluna >= col::MiraRe && coluna <= col::MiraVante && !digitado.isEmpty();
    const QString antigas[] = {QStringLiteral("1.00000"), QStringLiteral("1.10000"),
                               QStringLiteral("1.20000")};
    // antigas holds row 3's readings in column order, so index outra - col::MiraRe picks the value
    // secaoBase stored in that column.
    for (int outra = col::MiraRe; outra <= col::MiraVante; ++outra)
        if (outra != coluna)
            QCOMPARE(cel(outra, 3), leitura ? QString() : antigas[outra - col::MiraRe]);
    // No sight-order checks here.
    QVERIFY(plataforma->registros.isEmpty());
}

// A comma decimal is refused. The event reports the conversion message, the cursor stays in the
// section column with the text as typed, and the row keeps its kind, readings and old altitude
// with nothing recomputed. The book still ends unsaved, and panel 0 names row 3.
void TestSectionEditing::textoInvalidoMantemCursor()
{
    secaoBase();
    c->Salvo = true;
    c->sg2.SetCursor(col::MiraSecao, 3);
    c->sg2.SetCells(col::MiraSecao, 3, QStringLiteral("1,2"));
    marcaCalculo();
    QVERIFY(!evento([&] { c->SetCol(c->sg2, col::MiraVante); }));
    QCOMPARE(plataforma->errosAplicacao(),
             QStringList{QStringLiteral("'1,2' is not a valid floating point value")});
    QCOMPARE(c->sg2.Col(), int(col::MiraSecao));
    QCOMPARE(cel(col::MiraSecao, 3), QStringLiteral("1,2"));
    QCOMPARE(cel(col::Visada, 3), Traduz(QStringLiteral("RÉ")));
    QCOMPARE(cel(col::MiraRe, 3), QStringLiteral("1.00000"));
    QCOMPARE(cel(col::AltitudeSecao, 3), QStringLiteral("7"));
    QVERIFY(!recalculou());
    QVERIFY(!c->Salvo);
    QCOMPARE(c->sb1.panels[0], QStringLiteral("Linha: 3"));
}

// Typing a letter leaves both the key and Salvo alone. Moving to row 4 clears Salvo and rewrites
// panels 0 and 1 for the new row, which is why the panels are emptied first.
void TestSectionEditing::navegacaoTiraSalvo()
{
    secaoBase();
    c->Salvo = true;
    c->sb1.panels = {};
    c->sg2.SetCursor(col::PontoDesc, 2);
    // Typing alone does not make the book unsaved in this grid.
    QChar letra(u'a');
    c->sg2keypress(letra);
    QCOMPARE(letra, QChar(u'a'));
    QVERIFY(c->Salvo);
    QVERIFY(evento([&] { c->SetRow(c->sg2, 4); }));
    QVERIFY(!c->Salvo);
    QCOMPARE(c->sb1.panels[0], QStringLiteral("Linha: 4"));
    QCOMPARE(c->sb1.panels[1], QStringLiteral("F12 - Novo Início"));
}

void TestSectionEditing::enter_data()
{
    QTest::addColumn<int>("coluna");
    QTest::addColumn<int>("linha");
    QTest::addColumn<int>("colunaEsperada");
    QTest::addColumn<int>("linhaEsperada");
    QTest::addColumn<int>("linhasEsperadas");

    // On secaoBase's five grid rows, Enter moves from the point to the back reading and from the
    // fore reading to the distance on the same row. From the distance or the altitude it goes to
    // column 1 of the next row. On the last row, row 4, it first appends row 5, making six rows.
    QTest::newRow("ponto para ré") << 1 << 2 << 2 << 2 << 5;
    QTest::newRow("vante para distância") << 4 << 2 << 5 << 2 << 5;
    QTest::newRow("distância no meio") << 5 << 2 << 1 << 3 << 5;
    // No special case for the start row: on to the next row.
    QTest::newRow("altitude do início") << 6 << 1 << 1 << 2 << 5;
    QTest::newRow("distância da última linha acrescenta") << 5 << 4 << 1 << 5 << 6;
    QTest::newRow("altitude da última linha acrescenta") << 6 << 4 << 1 << 5 << 6;
}

void TestSectionEditing::enter()
{
    QFETCH(int, coluna);
    QFETCH(int, linha);
    QFETCH(int, colunaEsperada);
    QFETCH(int, linhaEsperada);
    QFETCH(int, linhasEsperadas);

    secaoBase();
    c->sg2.SetCursor(coluna, linha);
    // The handler moves the cursor itself, yet the key is expected to stay Return afterwards.
    QChar key(vk::Return);
    QVERIFY(evento([&] { c->sg2keypress(key); }));
    QCOMPARE(key, QChar(vk::Return));
    QCOMPARE(c->sg2.Col(), colunaEsperada);
    QCOMPARE(c->sg2.Row(), linhaEsperada);
    QCOMPARE(c->sg2.RowCount(), linhasEsperadas);
    // The grid has more than three rows: the mode is fixed.
    QVERIFY(!c->ModoLivre());
}

void TestSectionEditing::teclas_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<int>("linha");
    QTest::addColumn<int>("colunaEsperada");
    QTest::addColumn<int>("linhaEsperada");
    QTest::addColumn<int>("linhasEsperadas");
    QTest::addColumn<QString>("tipoEsperado");

    // F12 on the point column of row 3 marks the row as a start and jumps to column 6. From the
    // fore reading the jump still happens, but the row ends as VANTE, the kind that leaving a
    // filled fore reading gives. Down on the last row and Insert anywhere append row 5 with no
    // kind and put the cursor at its column 1. Down in the middle moves nothing itself.
    QTest::newRow("F12 no ponto") << int(vk::F12) << 1 << 3 << 6 << 3 << 5 << "INÍCIO";
    QTest::newRow("F12 numa leitura de vante") << int(vk::F12) << 4 << 3 << 6 << 3 << 5 << "VANTE";
    QTest::newRow("baixo na última linha") << int(vk::Down) << 4 << 4 << 1 << 4 << 6 << "";
    QTest::newRow("baixo no meio") << int(vk::Down) << 4 << 2 << 4 << 2 << 5 << "RÉ";
    QTest::newRow("insert no meio") << int(vk::Insert) << 4 << 2 << 1 << 5 << 6 << "";
}

void TestSectionEditing::teclas()
{
    QFETCH(int, key);
    QFETCH(int, coluna);
    QFETCH(int, linha);
    QFETCH(int, colunaEsperada);
    QFETCH(int, linhaEsperada);
    QFETCH(int, linhasEsperadas);
    QFETCH(QString, tipoEsperado);

    secaoBase();
    // Kept aside to check afterwards that the handler neither zeroed nor replaced the key.
    const int tecla = key;
    c->sg2.SetCursor(coluna, linha);
    QVERIFY(evento([&] { c->sg2keydown(key); }));
    // The key is left to the grid.
    QCOMPARE(key, tecla);
    QCOMPARE(c->sg2.Col(), colunaEsperada);
    QCOMPARE(c->sg2.Row(), linhaEsperada);
    QCOMPARE(c->sg2.RowCount(), linhasEsperadas);
    QCOMPARE(cel(col::Visada, linhaEsperada),
             tipoEsperado.isEmpty() ? QString() : Traduz(tipoEsperado));
    QVERIFY(!c->ModoLivre());
}

void TestSectionEditing::edit6exit_data()
{
    // modo is passed to SetItemIndex as a plain number. In the section mode focus returns to sg2,
    // otherwise to sg1. A number is rewritten with five decimals, while empty text stays empty.
    QTest::addColumn<int>("modo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado");
    QTest::addColumn<QString>("foco");

    QTest::newRow("seções") << 2 << "101.2" << "101.20000" << "sg2";
    QTest::newRow("vazio") << 2 << "" << "" << "sg2";
    QTest::newRow("outro modo") << 0 << "7" << "7.00000" << "sg1";
}

void TestSectionEditing::edit6exit()
{
    QFETCH(int, modo);
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    QFETCH(QString, foco);

    c->SetItemIndex(modo);
    c->edit6.text = texto;
    QVERIFY(evento([&] { c->edit6exit(); }));
    QCOMPARE(c->edit6.text, esperado);
    // focos records each focus request, so exactly one request is expected.
    QCOMPARE(plataforma->focos, QStringList{foco});
}

// Text that is not a number keeps the field as typed, requests no focus and ends the event with
// the conversion message.
void TestSectionEditing::edit6InvalidoNaoSai()
{
    c->edit6.text = QStringLiteral("cota");
    QVERIFY(!evento([&] { c->edit6exit(); }));
    QCOMPARE(c->edit6.text, QStringLiteral("cota"));
    QVERIFY(plataforma->focos.isEmpty());
    QCOMPARE(plataforma->errosAplicacao(),
             QStringList{QStringLiteral("'cota' is not a valid floating point value")});
}

QTEST_GUILESS_MAIN(TestSectionEditing)
#include "tst_section_editing.moc"
