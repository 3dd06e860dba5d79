/*
 * Checks how the levelling book reacts when a cell of the grid sg1 is left, when keys reach the
 * grid or the header fields, and how that changes the row, the cursor, the unsaved flag and the
 * status bar. init builds a fresh TCaderneta over a scripted platform and starts a new levelling,
 * and each test then fills rows with EscreveLinhas. The test drives SetCol, SetRow or a key
 * handler inside ExecutaEvento, then reads back the cells and whatever the platform recorded.
 * Before an action, label6 is set to "?", so a changed caption afterwards shows that the levelling
 * computation ran during that action.
 */
#include "base/dictionary.h"
#include "fieldbook/field_book.h"
#include "fieldbook/guarded_call.h"
#include "fieldbook/virtual_keys.h"
#include "support/book_builder.h"
#include "support/scripted_platform.h"
#include "support/test_environment.h"

#include <QtTest>

#include <functional>

using namespace niv;

// Typing a levelling run into sg1: what leaving a cell does to the row, the
// keys of the grid and the header fields, as the window drives them.
class TestLevellingEditing : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ordemDasVisadas_data();
    void ordemDasVisadas();
    void leituraVaziaNaoMudaNada_data();
    void leituraVaziaNaoMudaNada();
    void leituraNaLinhaDeInicio();
    void progressivaPeloNome_data();
    void progressivaPeloNome();
    void formataColunasCalculadas_data();
    void formataColunasCalculadas();
    void textoInvalidoMantemCursor_data();
    void textoInvalidoMantemCursor();
    void navegacaoTiraSalvoEMostraLinha();
    void travaDoModo_data();
    void travaDoModo();
    void f12NovoInicio_data();
    void f12NovoInicio();
    void baixo_data();
    void baixo();
    void insertAcrescentaNoFim();
    void enter_data();
    void enter();
    void enterPercorreALinhaDigitada();
    void enterNosCamposDoCabecalho_data();
    void enterNosCamposDoCabecalho();
    void teclasDosCamposTiramSalvo();

private:
    // Destroyed in reverse order by cleanup, because c is constructed over *plataforma.
    std::unique_ptr<AmbienteTeste> ambiente;
    std::unique_ptr<PlataformaRoteirizada> plataforma;
    std::unique_ptr<TCaderneta> c;

    // Takes the column first and the row second, the same order as sg1.Cells.
    QString cel(int coluna, int linha) const { return c->sg1.Cells(coluna, linha); }
    // Runs f through ExecutaEvento and passes on its result. textoInvalidoMantemCursor expects
    // false when the handler stops on an invalid number, whose message the platform then lists as
    // an application error.
    bool evento(const std::function<void()> &f) { return ExecutaEvento(*plataforma, f); }
    // Types a text into a cell and leaves it for another column of the row.
    bool digitaESai(int coluna, int linha, const QString &texto, int destino);
    // The levelling computation writes the length label on every pass.
    void marcaCalculo() { c->label6.caption = QStringLiteral("?"); }
    // True only if something replaced the "?" written by marcaCalculo since it was last called.
    bool recalculou() const { return c->label6.caption != QStringLiteral("?"); }
};

void TestLevellingEditing::init()
{
    ambiente = std::make_unique<AmbienteTeste>();
    plataforma = std::make_unique<PlataformaRoteirizada>();
    c = std::make_unique<TCaderneta>(*plataforma);
    // Every test starts from a new levelling. navegacaoTiraSalvoEMostraLinha relies on Salvo being
    // true at this point.
    c->NovoNivelamento();
}

void TestLevellingEditing::cleanup()
{
    // The book goes first because it was built on the platform, which goes before the environment
    // it was created after.
    c.reset();
    plataforma.reset();
    ambiente.reset();
}

bool TestLevellingEditing::digitaESai(int coluna, int linha, const QString &texto, int destino)
{
    // The cursor is placed on the cell before the text is set, so the move that follows leaves
    // exactly this cell.
    c->sg1.SetCursor(coluna, linha);
    c->sg1.SetCells(coluna, linha, texto);
    // Marking just before the move makes recalculou report only what leaving the cell triggered,
    // not the row writes done before it.
    marcaCalculo();
    return evento([&] { c->SetCol(c->sg1, destino); });
}

namespace {

// Both messages are compared verbatim with the single text the platform records under "erro".
const QString msgAuxiliar = QStringLiteral("Não pode existir Visada Auxiliar após a visada de Vante");
const QString msgVante = QStringLiteral("Não pode existir Visada de Vante  após outra visada de Vante");

// A row of the previous sight with its reading in the column of its kind.
LinhaTeste linhaDoTipo(const QString &tipo)
{
    // RÉ and RÉ2 both match startsWith, so they put the reading in re. INTERM puts it in interm,
    // and any other kind, such as VANTE or VANTE2, puts it in vante.
    LinhaTeste l{tipo, QStringLiteral("P")};
    if (tipo.startsWith(QStringLiteral("RÉ")))
        l.re = QStringLiteral("1.40000");
    else if (tipo == QStringLiteral("INTERM"))
        l.interm = QStringLiteral("1.40000");
    else
        l.vante = QStringLiteral("1.40000");
    // Every previous row gets a distance, so it looks like a complete sight.
    l.dist = QStringLiteral("30.00");
    return l;
}

} // namespace

void TestLevellingEditing::ordemDasVisadas_data()
{
    // modo is passed to SetItemIndex. By the row names, 0 is the ré-vante method and 1 the double
    // method.
    QTest::addColumn<int>("modo");
    QTest::addColumn<QString>("anterior");
    // Columns 2, 3 and 4 are the back, intermediate and fore readings.
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("tipoEsperado"); // empty: the reading is refused
    QTest::addColumn<QString>("mensagem");

    // A back reading after either kind of foresight is always accepted. It becomes RÉ2 only when
    // the double method follows a VANTE2.
    QTest::newRow("ré após vante") << 0 << "VANTE" << 2 << "RÉ" << "";
    QTest::newRow("ré após vante2, método duplo") << 1 << "VANTE2" << 2 << "RÉ2" << "";
    QTest::newRow("ré após vante2, ré-vante") << 0 << "VANTE2" << 2 << "RÉ" << "";
    QTest::newRow("interm após ré") << 0 << "RÉ" << 3 << "INTERM" << "";
    QTest::newRow("interm após interm") << 0 << "INTERM" << 3 << "INTERM" << "";
    // An intermediate reading is refused after any foresight, in either mode.
    QTest::newRow("interm após vante") << 0 << "VANTE" << 3 << "" << msgAuxiliar;
    QTest::newRow("interm após vante2") << 1 << "VANTE2" << 3 << "" << msgAuxiliar;
    QTest::newRow("vante após ré") << 0 << "RÉ" << 4 << "VANTE" << "";
    QTest::newRow("vante após interm") << 0 << "INTERM" << 4 << "VANTE" << "";
    QTest::newRow("vante após vante, ré-vante") << 0 << "VANTE" << 4 << "" << msgVante;
    // Only the double method accepts a second fore reading right after VANTE, making it VANTE2. A
    // third one after VANTE2 is refused in both modes.
    QTest::newRow("vante após vante, método duplo") << 1 << "VANTE" << 4 << "VANTE2" << "";
    QTest::newRow("vante após vante2, método duplo") << 1 << "VANTE2" << 4 << "" << msgVante;
    QTest::newRow("vante após vante2, ré-vante") << 0 << "VANTE2" << 4 << "" << msgVante;
}

void TestLevellingEditing::ordemDasVisadas()
{
    QFETCH(int, modo);
    QFETCH(QString, anterior);
    QFETCH(int, coluna);
    QFETCH(QString, tipoEsperado);
    QFETCH(QString, mensagem);

    // The mode is chosen before the rows are written and the cell is left, so the order rules of
    // that mode apply.
    c->SetItemIndex(modo);
    // The row being typed holds a reading in every column, so that both the
    // dropping of the other readings and their keeping on a refusal show.
    EscreveLinhas(*c, {
                          {"INÍCIO", "A", "", "", "", "", "0.00", "500.00000"},
                          linhaDoTipo(anterior),
                          {"RÉ", "Q", "1.00000", "1.10000", "1.20000", "40.00"},
                      });
    // Row 3 starts as RÉ with 1.00000, 1.10000 and 1.20000. "1.5" is typed into the tested column,
    // and the cursor leaves for the name column.
    QVERIFY(digitaESai(coluna, 3, QStringLiteral("1.5"), col::NomeMira));

    // The move itself is never refused.
    QCOMPARE(c->sg1.Col(), int(col::NomeMira));
    // Indexed by outra - col::MiraRe, so the data's columns 2, 3 and 4 map to entries 0, 1 and 2.
    const QString antigas[] = {QStringLiteral("1.00000"), QStringLiteral("1.10000"),
                               QStringLiteral("1.20000")};
    if (tipoEsperado.isEmpty()) {
        // On a refusal, the message is shown exactly once. The typed cell is emptied, the row
        // stays RÉ, the other two readings keep their values and nothing is recomputed.
        QCOMPARE(plataforma->textos(QStringLiteral("erro")), QStringList{mensagem});
        QCOMPARE(cel(coluna, 3), QString());
        QCOMPARE(cel(col::Visada, 3), Traduz(QStringLiteral("RÉ")));
        for (int outra = col::MiraRe; outra <= col::MiraVante; ++outra)
            if (outra != coluna)
                QCOMPARE(cel(outra, 3), antigas[outra - col::MiraRe]);
        QVERIFY(!recalculou());
    } else {
        // On acceptance, the platform records nothing at all. "1.5" is written back as 1.50000,
        // the kind column takes the expected kind, the row's other readings are emptied and the
        // computation runs.
        QVERIFY(plataforma->registros.isEmpty());
        QCOMPARE(cel(coluna, 3), QStringLiteral("1.50000"));
        QCOMPARE(cel(col::Visada, 3), Traduz(tipoEsperado));
        for (int outra = col::MiraRe; outra <= col::MiraVante; ++outra)
            if (outra != coluna)
                QCOMPARE(cel(outra, 3), QString());
        QVERIFY(recalculou());
    }
}

void TestLevellingEditing::leituraVaziaNaoMudaNada_data()
{
    QTest::addColumn<QString>("texto");
    QTest::newRow("vazia") << "";
    // A text starting with a blank is handled like an empty one: the cell ends up empty, not
    // formatted.
    QTest::newRow("começa com branco") << " 1.5";
}

void TestLevellingEditing::leituraVaziaNaoMudaNada()
{
    QFETCH(QString, texto);
    // Row 3 is a RÉ with a back reading, so the check below shows that an empty fore reading
    // neither drops it nor turns the row into VANTE.
    EscreveLinhas(*c, {
                          {"INÍCIO", "A", "", "", "", "", "0.00", "500.00000"},
                          {"RÉ", "A", "1.50000", "", "", "40.00"},
                          {"RÉ", "B", "1.30000", "", "", "40.00"},
                      });
    QVERIFY(digitaESai(col::MiraVante, 3, texto, col::NomeMira));
    QCOMPARE(cel(col::MiraVante, 3), QString());
    QCOMPARE(cel(col::Visada, 3), Traduz(QStringLiteral("RÉ")));
    QCOMPARE(cel(col::MiraRe, 3), QStringLiteral("1.30000"));
    QVERIFY(!recalculou());
    QVERIFY(plataforma->registros.isEmpty());
}

void TestLevellingEditing::leituraNaLinhaDeInicio()
{
    // The header row above the first row is never a row kind.
    QVERIFY(digitaESai(col::MiraRe, 1, QStringLiteral("1.2"), col::NomeMira));
    // The back reading gives row 1 the kind RÉ. The fore reading typed next turns it into VANTE,
    // so the last reading left decides the kind.
    QCOMPARE(cel(col::Visada, 1), Traduz(QStringLiteral("RÉ")));
    QCOMPARE(cel(col::MiraRe, 1), QStringLiteral("1.20000"));
    QVERIFY(digitaESai(col::MiraVante, 1, QStringLiteral("1.3"), col::NomeMira));
    QCOMPARE(cel(col::Visada, 1), Traduz(QStringLiteral("VANTE")));
    QVERIFY(plataforma->registros.isEmpty());
}

void TestLevellingEditing::progressivaPeloNome_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("tipoInicial");
    QTest::addColumn<QString>("anterior");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("leitura");
    QTest::addColumn<QString>("esperada");

    // With edit10 at 20.00, "12+5.3" gives 12 × 20 + 5.3 = 245.3, written with three decimals.
    // "12" alone gives 240.000.
    QTest::newRow("vante de estaca com fração") << "12+5.3" << "RÉ" << "RÉ" << 4 << "1.2" << "245.300";
    QTest::newRow("interm") << "12+5.3" << "RÉ" << "RÉ" << 3 << "1.2" << "245.300";
    // The row is already VANTE here, so leaving an empty fore reading still writes the progressive
    // from the name.
    QTest::newRow("leitura vazia em vante") << "12" << "VANTE" << "RÉ" << 4 << "" << "240.000";
    // A name that cannot be read as a station leaves the progressive empty.
    QTest::newRow("nome que não é estaca") << "PN-3" << "RÉ" << "RÉ" << 4 << "1.2" << "";
    // A back sight has no progressive: the recomputation clears it and the
    // name is not read.
    QTest::newRow("ré não lê o nome") << "12" << "VANTE" << "VANTE" << 2 << "1.2" << "";
    // A fore reading after a VANTE row is refused here, so the 7.00 typed into the row is left as
    // it was.
    QTest::newRow("vante recusada não muda") << "12" << "RÉ" << "VANTE" << 4 << "1.2" << "7.00";
}

void TestLevellingEditing::progressivaPeloNome()
{
    QFETCH(QString, nome);
    QFETCH(QString, tipoInicial);
    QFETCH(QString, anterior);
    QFETCH(int, coluna);
    QFETCH(QString, leitura);
    QFETCH(QString, esperada);

    // cb3 and edit10 are set before the rows are written, so reading the progressive from the name
    // is on when the cell is left.
    c->cb3.checked = true;
    c->edit10.text = QStringLiteral("20.00");
    EscreveLinhas(*c, {
                          {"INÍCIO", "A", "", "", "", "", "0.00", "500.00000"},
                          linhaDoTipo(anterior),
                          {tipoInicial, nome, "", "", "", "", "7.00"},
                      });
    QVERIFY(digitaESai(coluna, 3, leitura, col::NomeMira));
    QCOMPARE(cel(col::Progressiva, 3), esperada);
}

void TestLevellingEditing::formataColunasCalculadas_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("esperado");
    QTest::addColumn<bool>("recalcula");

    // On the INÍCIO row, progressive and altitude are formatted (12.5 to 12.50, 100 to 100.00000)
    // and trigger the computation. On other rows they stay as typed and nothing runs.
    QTest::newRow("progressiva do início") << "INÍCIO" << 6 << "12.5" << "12.50" << true;
    QTest::newRow("progressiva de outra linha") << "RÉ" << 6 << "12.5" << "12.5" << false;
    QTest::newRow("altitude do início") << "INÍCIO" << 7 << "100" << "100.00000" << true;
    QTest::newRow("altitude de outra linha") << "VANTE" << 7 << "100" << "100" << false;
    // The distance is formatted to two decimals and always triggers the computation, even when it
    // is left empty.
    QTest::newRow("distância") << "VANTE" << 5 << "50" << "50.00" << true;
    QTest::newRow("distância vazia") << "RÉ" << 5 << "" << "" << true;
    // The correction and observation columns are left as typed and never trigger the computation.
    QTest::newRow("correção") << "VANTE" << 8 << "x" << "x" << false;
    QTest::newRow("observações") << "VANTE" << 10 << "marco 3" << "marco 3" << false;
}

void TestLevellingEditing::formataColunasCalculadas()
{
    QFETCH(QString, tipo);
    QFETCH(int, coluna);
    QFETCH(QString, digitado);
    QFETCH(QString, esperado);
    QFETCH(bool, recalcula);

    EscreveLinhas(*c, {
                          {"INÍCIO", "A", "", "", "", "", "0.00", "500.00000"},
                          {tipo, "B"},
                      });
    QVERIFY(digitaESai(coluna, 2, digitado, col::NomeMira));
    QCOMPARE(cel(coluna, 2), esperado);
    QCOMPARE(recalculou(), recalcula);
    // Leaving any of these columns never changes the row kind.
    QCOMPARE(cel(col::Visada, 2), Traduz(tipo));
}

void TestLevellingEditing::textoInvalidoMantemCursor_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("texto");

    // Each text fails to parse as a number: letters, a decimal comma, a unit suffix and a second
    // point.
    QTest::newRow("letras na ré") << "RÉ" << 2 << "abc";
    QTest::newRow("vírgula decimal na vante") << "VANTE" << 4 << "1,5";
    QTest::newRow("distância com unidade") << "VANTE" << 5 << "5m";
    QTest::newRow("progressiva do início") << "INÍCIO" << 6 << "x";
    QTest::newRow("altitude do início") << "INÍCIO" << 7 << "1.2.3";
}

void TestLevellingEditing::textoInvalidoMantemCursor()
{
    QFETCH(QString, tipo);
    QFETCH(int, coluna);
    QFETCH(QString, texto);

    // Row 2 carries a fore reading of 1.10000 to show it survives the failure. Row 3 exists so
    // there is a row to move to.
    EscreveLinhas(*c, {
                          {"INÍCIO", "A", "", "", "", "", "0.00", "500.00000"},
                          {tipo, "B", "", "", "1.10000"},
                          {"VANTE", "C"},
                      });
    // Set to true so that its clearing by the failed move can be seen.
    c->Salvo = true;
    c->sg1.SetCursor(coluna, 2);
    c->sg1.SetCells(coluna, 2, texto);
    marcaCalculo();
    // This time the cell is left by changing row, and the event is expected to fail.
    QVERIFY(!evento([&] { c->SetRow(c->sg1, 3); }));

    // The message embeds the typed text, for example "'1,5' is not a valid floating point value".
    QCOMPARE(plataforma->errosAplicacao(),
             QStringList{QStringLiteral("'%1' is not a valid floating point value").arg(texto)});
    // The cursor stays on the bad cell and the text stays as typed, so the user can correct it in
    // place.
    QCOMPARE(c->sg1.Row(), 2);
    QCOMPARE(c->sg1.Col(), coluna);
    QCOMPARE(cel(coluna, 2), texto);
    QCOMPARE(cel(col::Visada, 2), Traduz(tipo));
    // When the typed column is the fore reading itself, it holds the bad text, so it is skipped
    // here.
    if (coluna != col::MiraVante)
        QCOMPARE(cel(col::MiraVante, 2), QStringLiteral("1.10000"));
    QVERIFY(!recalculou());
    // The unsaved flag and the status bar were set before the formatting.
    QVERIFY(!c->Salvo);
    QCOMPARE(c->sb1.panels[0], QStringLiteral("Linha: 3"));
}

void TestLevellingEditing::navegacaoTiraSalvoEMostraLinha()
{
    QVERIFY(c->Salvo);
    // Emptied so that the panel texts checked below can only come from the row change.
    c->sb1.panels = {};
    // Four rows give a row 3 to move to.
    c->sg1.SetRowCount(4);
    // An arrow key is the grid's own move: the rules leave it alone.
    int key = vk::Down;
    c->sg1.SetCursor(col::NomeMira, 2);
    c->sg1keydown(key);
    // The key is returned unchanged, the row count is untouched and Salvo stays true, so a plain
    // arrow key changes nothing by itself.
    QCOMPARE(key, int(vk::Down));
    QCOMPARE(c->sg1.RowCount(), 4);
    QVERIFY(c->Salvo);
    // Changing row clears Salvo, writes the new row number in the first panel and the F12 hint in
    // the second.
    QVERIFY(evento([&] { c->SetRow(c->sg1, 3); }));
    QVERIFY(!c->Salvo);
    QCOMPARE(c->sb1.panels[0], QStringLiteral("Linha: 3"));
    QCOMPARE(c->sb1.panels[1], QStringLiteral("F12 - Novo Início"));
    // A column change within the same row leaves the row panel as it was.
    QVERIFY(evento([&] { c->SetCol(c->sg1, col::Observacoes); }));
    QCOMPARE(c->sb1.panels[0], QStringLiteral("Linha: 3"));
}

void TestLevellingEditing::travaDoModo_data()
{
    QTest::addColumn<int>("linhas");
    QTest::addColumn<bool>("porKeyPress");
    QTest::addColumn<bool>("habilitado");

    // With the three rows of a new book, a key leaves the free mode enabled. With a fourth row,
    // the same key disables it.
    QTest::newRow("livro novo, tecla") << 3 << false << true;
    QTest::newRow("livro novo, caractere") << 3 << true << true;
    QTest::newRow("linha acrescentada, tecla") << 4 << false << false;
    QTest::newRow("linha acrescentada, caractere") << 4 << true << false;
}

void TestLevellingEditing::travaDoModo()
{
    QFETCH(int, linhas);
    QFETCH(bool, porKeyPress);
    QFETCH(bool, habilitado);

    c->sg1.SetRowCount(linhas);
    c->sg1.SetCursor(col::NomeMira, 2);
    if (porKeyPress) {
        // A character through keypress is returned unchanged but clears Salvo. The digit through
        // keydown is likewise returned unchanged.
        QChar ch(u'a');
        c->sg1keypress(ch);
        QCOMPARE(ch, QChar(u'a'));
        QVERIFY(!c->Salvo);
    } else {
        int key = vk::Key0 + 5;
        c->sg1keydown(key);
        QCOMPARE(key, vk::Key0 + 5);
    }
    QCOMPARE(c->ModoLivre(), habilitado);
}

void TestLevellingEditing::f12NovoInicio_data()
{
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("tipoEsperado");
    QTest::addColumn<QString>("reEsperada");

    // From the name column, F12 turns row 3 into INÍCIO and keeps its back reading 1.50000.
    QTest::newRow("no nome") << 1 << "INÍCIO" << "1.50000";
    // With the cursor on the vante cell holding 1.3, the row instead ends as VANTE with its back
    // reading dropped, as when a fore reading is left.
    QTest::newRow("numa leitura de vante") << 4 << "VANTE" << "";
}

void TestLevellingEditing::f12NovoInicio()
{
    QFETCH(int, coluna);
    QFETCH(QString, tipoEsperado);
    QFETCH(QString, reEsperada);

    EscreveLinhas(*c, {
                          {"INÍCIO", "A", "", "", "", "", "0.00", "500.00000"},
                          {"RÉ", "A", "1.40000"},
                          {"RÉ", "B", "1.50000", "", "1.3"},
                      });
    c->sg1.SetCursor(coluna, 3);
    int key = vk::F12;
    QVERIFY(evento([&] { c->sg1keydown(key); }));
    // In both cases the cursor ends on the progressive of the same row and the name B is kept.
    QCOMPARE(c->sg1.Col(), int(col::Progressiva));
    QCOMPARE(c->sg1.Row(), 3);
    QCOMPARE(cel(col::Visada, 3), Traduz(tipoEsperado));
    QCOMPARE(cel(col::MiraRe, 3), reEsperada);
    QCOMPARE(cel(col::NomeMira, 3), QStringLiteral("B"));
}

void TestLevellingEditing::baixo_data()
{
    QTest::addColumn<int>("linha");
    QTest::addColumn<int>("linhasDepois");
    QTest::addColumn<int>("colunaDepois");

    // With 4 rows, row 3 is the last. Down there appends a row and moves the cursor to column 1,
    // while in a middle row the count and column stay.
    QTest::newRow("última linha") << 3 << 5 << 1;
    QTest::newRow("linha do meio") << 2 << 4 << 4;
}

void TestLevellingEditing::baixo()
{
    QFETCH(int, linha);
    QFETCH(int, linhasDepois);
    QFETCH(int, colunaDepois);

    c->sg1.SetRowCount(4);
    c->sg1.SetCursor(col::MiraVante, linha);
    int key = vk::Down;
    QVERIFY(evento([&] { c->sg1keydown(key); }));
    // Down is left to the grid, which moves into the next row.
    QCOMPARE(key, int(vk::Down));
    QCOMPARE(c->sg1.RowCount(), linhasDepois);
    QCOMPARE(c->sg1.Row(), linha);
    QCOMPARE(c->sg1.Col(), colunaDepois);
    // The later row change keeps the column the handler chose.
    QVERIFY(evento([&] { c->SetRow(c->sg1, linha + 1); }));
    QCOMPARE(c->sg1.Col(), colunaDepois);
}

void TestLevellingEditing::insertAcrescentaNoFim()
{
    EscreveLinhas(*c, {
                          {"INÍCIO", "A", "", "", "", "", "0.00", "500.00000"},
                          {"RÉ", "A", "1.40000"},
                          {"VANTE", "B", "", "", "1.30000"},
                      });
    // The cursor is on row 2, but Insert still adds the new row after the last one, not at the
    // cursor.
    c->sg1.SetCursor(col::MiraRe, 2);
    int key = vk::Insert;
    QVERIFY(evento([&] { c->sg1keydown(key); }));
    QCOMPARE(key, int(vk::Insert));
    // Four rows become five. The cursor goes to the new row 4 in column 1, and every one of its
    // Grade::Colunas cells is empty.
    QCOMPARE(c->sg1.RowCount(), 5);
    QCOMPARE(c->sg1.Row(), 4);
    QCOMPARE(c->sg1.Col(), 1);
    for (int coluna = 0; coluna < Grade::Colunas; ++coluna)
        QCOMPARE(cel(coluna, 4), QString());
    // The rows above are where they were.
    QCOMPARE(cel(col::MiraRe, 2), QStringLiteral("1.40000"));
    QCOMPARE(cel(col::NomeMira, 3), QStringLiteral("B"));
}

void TestLevellingEditing::enter_data()
{
    QTest::addColumn<int>("coluna");
    QTest::addColumn<int>("linha");
    QTest::addColumn<int>("colunaEsperada");
    QTest::addColumn<int>("linhaEsperada");
    QTest::addColumn<int>("linhasEsperadas");

    // Enter moves to the next column within a row, except where the row's columns end.
    QTest::newRow("nome para ré") << 1 << 2 << 2 << 2 << 4;
    QTest::newRow("vante para distância") << 4 << 2 << 5 << 2 << 4;
    QTest::newRow("progressiva do início para altitude") << 6 << 1 << 7 << 1 << 4;
    // The progressive ends every row except INÍCIO, where the altitude follows. Enter there, or on
    // the observations, goes to column 1 of the next row.
    QTest::newRow("progressiva de outra linha para a seguinte") << 6 << 2 << 1 << 3 << 4;
    // On the last of the four rows, leaving the distance appends a row and moves into it.
    QTest::newRow("distância da última linha acrescenta") << 5 << 3 << 1 << 4 << 5;
    QTest::newRow("observações no meio") << 10 << 2 << 1 << 3 << 4;
}

void TestLevellingEditing::enter()
{
    QFETCH(int, coluna);
    QFETCH(int, linha);
    QFETCH(int, colunaEsperada);
    QFETCH(int, linhaEsperada);
    QFETCH(int, linhasEsperadas);

    EscreveLinhas(*c, {
                          {"INÍCIO", "A", "", "", "", "", "0.00", "500.00000"},
                          {"RÉ", "A", "1.40000", "", "", "40.00"},
                          {"VANTE", "B", "", "", "1.30000", "40.00"},
                      });
    c->sg1.SetCursor(coluna, linha);
    QChar key(vk::Return);
    // The key is passed by reference and comes back unchanged: the move is done by the handler,
    // not by consuming the key.
    QVERIFY(evento([&] { c->sg1keypress(key); }));
    QCOMPARE(key, QChar(vk::Return));
    QCOMPARE(c->sg1.Col(), colunaEsperada);
    QCOMPARE(c->sg1.Row(), linhaEsperada);
    QCOMPARE(c->sg1.RowCount(), linhasEsperadas);
}

void TestLevellingEditing::enterPercorreALinhaDigitada()
{
    // Name, back reading, two Enters over the empty readings, distance.
    c->sg1.SetCursor(col::NomeMira, 2);
    // Each text is written into the current cell before Enter, so every Enter also leaves that
    // cell.
    const QStringList digitados = {"A", "1.5", "", "", "50"};
    QList<int> visitadas;
    for (const QString &texto : digitados) {
        c->sg1.SetCells(c->sg1.Col(), c->sg1.Row(), texto);
        QChar key(vk::Return);
        QVERIFY(evento([&] { c->sg1keypress(key); }));
        visitadas.append(c->sg1.Col());
    }
    // Column 1 after the distance shows the move to the next row. The empty readings passed
    // without any error being recorded.
    QCOMPARE(visitadas, (QList<int>{2, 3, 4, 5, 1}));
    QCOMPARE(c->sg1.Row(), 3);
    QCOMPARE(c->sg1.RowCount(), 4);
    // The row became RÉ from its back reading, with 1.5 written as 1.50000 and 50 as 50.00.
    QCOMPARE(cel(col::Visada, 2), Traduz(QStringLiteral("RÉ")));
    QCOMPARE(cel(col::MiraRe, 2), QStringLiteral("1.50000"));
    QCOMPARE(cel(col::DistParcial, 2), QStringLiteral("50.00"));
    QVERIFY(plataforma->registros.isEmpty());
}

void TestLevellingEditing::enterNosCamposDoCabecalho_data()
{
    QTest::addColumn<QString>("focado");
    QTest::addColumn<QChar>("key");
    QTest::addColumn<bool>("avanca");

    // Enter in any of these header fields is consumed, becoming QChar(0), and asks the platform
    // once for the next control.
    for (const char *campo : {"edit1", "edit2", "edit3", "edit6", "lista", "edit4", "edit10"})
        QTest::addRow("Enter em %s", campo) << QString::fromLatin1(campo) << QChar(13) << true;
    // A letter in a header field, Enter in the grid or Enter in cb1 is left as it was, and focus
    // is not moved.
    QTest::newRow("letra em edit1") << "edit1" << QChar(u'a') << false;
    QTest::newRow("Enter na grade") << "sg1" << QChar(13) << false;
    QTest::newRow("Enter em cb1") << "cb1" << QChar(13) << false;
}

void TestLevellingEditing::enterNosCamposDoCabecalho()
{
    QFETCH(QString, focado);
    QFETCH(QChar, key);
    QFETCH(bool, avanca);

    const QChar original = key;
    c->formkeypress(focado, key);
    // The key is checked against its value before the call, because formkeypress may overwrite it.
    QCOMPARE(key, avanca ? QChar(0) : original);
    QCOMPARE(plataforma->proximosControles, avanca ? 1 : 0);
}

void TestLevellingEditing::teclasDosCamposTiramSalvo()
{
    using Handler = void (TCaderneta::*)(QChar);
    const Handler handlers[] = {&TCaderneta::edit1keypress, &TCaderneta::edit2keypress,
                                &TCaderneta::edit3keypress, &TCaderneta::edit6keypress,
                                &TCaderneta::cb1keypress, &TCaderneta::edit4keypress,
                                &TCaderneta::edit10keypress};
    for (Handler h : handlers) {
        // Reset before each handler so that each one is shown to clear Salvo on its own.
        c->Salvo = true;
        (c.get()->*h)(QChar(u'x'));
        QVERIFY(!c->Salvo);
    }
}

// Runs the tests without a GUI application object. The moc include that follows is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestLevellingEditing)
#include "tst_levelling_editing.moc"
