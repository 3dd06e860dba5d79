/*
 * Runs the levelling computation Calcula on books filled through EscreveLinhas and checks the
 * cells and captions it writes, digit for digit. Each test starts from a new book in mode 0.
 * exemploReVante builds the shared five-row example with distribution on through cb1 and a closing
 * altitude of 500.51, then computes once. The cases cover altitudes and progressives per row, the
 * closing error, the precision and the spreading of that error, the double-reading mode, the rows
 * the computation clears, and the cells whose text is no number and make it throw ErroConversao.
 */
#include "base/dictionary.h"
#include "base/errors.h"
#include "fieldbook/field_book.h"
#include "support/book_builder.h"
#include "support/scripted_platform.h"
#include "support/test_environment.h"

#include <QtTest>

using namespace niv;

// The worked examples of the levelling computation, digit for digit.
class TestLevellingComputation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void reVanteComDistribuicao();
    void reVanteComProgressivaInicial();
    void edit4VazioRecebeAltitudeInicial();
    void cb1DesmarcadoLimpaFechamento();
    void doisIniciosBloqueiamDistribuicao();
    void vanteSemDistanciaNaoTemProgressiva();
    void intermediariaComCb2();
    void progressivaDoNomeDaEstaca();
    void reVanteVanteRe();
    void reVanteVanteReIncompletoNaoContribui();
    void linhasNaoTratadasSaoLimpas();
    void valorLongoECortado();
    void semComprimentoMostraSoOErro_data();
    void semComprimentoMostraSoOErro();
    void altitudeInicialInvalidaSemComprimento();
    void leituraInvalidaParaOCalculo();
    void celulaVaziaNoMetodoDuplo_data();
    void celulaVaziaNoMetodoDuplo();
    void intermediariaSemLeituraParaADistribuicao();
    void calculoRepetidoDaOMesmoResultado();
    void modoSecoesNaoCalcula();

private:
    std::unique_ptr<AmbienteTeste> ambiente;
    std::unique_ptr<PlataformaRoteirizada> plataforma;
    std::unique_ptr<TCaderneta> c;

    // Defaults to a run starting at progressive 0.00. A caller can pass another start progressive
    // to shift every result.
    void exemploReVante(const QString &progressivaInicial = QStringLiteral("0.00"));
    QString cel(int coluna, int linha) const { return c->sg1.Cells(coluna, linha); }
};

void TestLevellingComputation::init()
{
    ambiente = std::make_unique<AmbienteTeste>();
    plataforma = std::make_unique<PlataformaRoteirizada>();
    c = std::make_unique<TCaderneta>(*plataforma);
    // Every test works on a book already reset, so row 1 is INÍCIO at altitude 500.00000.
    c->NovoNivelamento();
}

void TestLevellingComputation::cleanup()
{
    c.reset();
    plataforma.reset();
    ambiente.reset();
}

void TestLevellingComputation::exemploReVante(const QString &progressivaInicial)
{
    // Two set-ups follow the start: back/fore readings 1.5/1.2 over 50 m each, then 1.3/1.1 over
    // 75 m each.
    EscreveLinhas(*c, {
                          {"INÍCIO", "A", "", "", "", "", progressivaInicial, "500.00000"},
                          {"RÉ", "A", "1.50000", "", "", "50.00"},
                          {"VANTE", "B", "", "", "1.20000", "50.00"},
                          {"RÉ", "B", "1.30000", "", "", "75.00"},
                          {"VANTE", "C", "", "", "1.10000", "75.00"},
                      });
    // Checking cb1 turns on the closing: the typed 500.51 is compared with the computed end
    // altitude, and the error is spread over the rows.
    c->cb1.checked = true;
    c->edit4.text = QStringLiteral("500.51");
    c->Calcula();
}

void TestLevellingComputation::reVanteComDistribuicao()
{
    exemploReVante();
    // Row 3 altitude: 500 + 1.5 - 1.2 = 500.3, at progressive 0 + 50 + 50 = 100. Row 5: 500.3 +
    // 1.3 - 1.1 = 500.5, at 100 + 75 + 75 = 250.
    QCOMPARE(cel(col::Altitude, 3), QStringLiteral("500.30000"));
    QCOMPARE(cel(col::Progressiva, 3), QStringLiteral("100.00"));
    QCOMPARE(cel(col::Altitude, 5), QStringLiteral("500.50000"));
    QCOMPARE(cel(col::Progressiva, 5), QStringLiteral("250.00"));
    // Closing error 500.51 - 500.50 = 0.01 m, shown as 10.00 mm. The precision divides it by the
    // square root of the length in km: 10 / sqrt(0.25) = 20.
    QCOMPARE(c->label6.caption, QStringLiteral("Comprimento:   250.00 m."));
    QCOMPARE(c->label7.caption, QStringLiteral("Erro:   10.00 mm."));
    QCOMPARE(c->label8.caption, QStringLiteral("Precisão:   20.00 mm raiz de k"));
    // Each correction is that row's share since the previous computed row: 0.01 * 100 / 250 =
    // 0.004 at row 3 and 0.01 * (250 - 100) / 250 = 0.006 at row 5. So the corrected altitudes
    // 500.304 and 500.51 end on the closing value.
    QCOMPARE(cel(col::Correcao, 1), QStringLiteral("0.00000"));
    QCOMPARE(cel(col::AltCorrigida, 1), QStringLiteral("500.00000"));
    QCOMPARE(cel(col::Correcao, 3), QStringLiteral("0.00400"));
    QCOMPARE(cel(col::AltCorrigida, 3), QStringLiteral("500.30400"));
    QCOMPARE(cel(col::Correcao, 5), QStringLiteral("0.00600"));
    QCOMPARE(cel(col::AltCorrigida, 5), QStringLiteral("500.51000"));
    // Back sights carry no altitude, progressive or correction.
    QCOMPARE(cel(col::Altitude, 2), QString());
    QCOMPARE(cel(col::Correcao, 2), QString());
    // The closing edit stays enabled while cb1 is checked, and the first status panel is left
    // empty.
    QVERIFY(c->edit4.enabled);
    QCOMPARE(c->sb1.panels[0], QString());
    QCOMPARE(c->NumInicios, 1);
}

void TestLevellingComputation::reVanteComProgressivaInicial()
{
    // A start progressive of 100.00 shifts every progressive, and the length is the last one: 100
    // + 250 = 350.
    exemploReVante(QStringLiteral("100.00"));
    QCOMPARE(cel(col::Progressiva, 3), QStringLiteral("200.00"));
    QCOMPARE(cel(col::Progressiva, 5), QStringLiteral("350.00"));
    QCOMPARE(c->label6.caption, QStringLiteral("Comprimento:   350.00 m."));
    // 10 / sqrt(0.35)
    QCOMPARE(c->label8.caption, QStringLiteral("Precisão:   16.90 mm raiz de k"));
    // 0.01 * 200 / 350
    QCOMPARE(cel(col::Correcao, 3), QStringLiteral("0.00571"));
    QCOMPARE(cel(col::AltCorrigida, 3), QStringLiteral("500.30571"));
    // The last corrected altitude still lands exactly on the closing 500.51.
    QCOMPARE(cel(col::AltCorrigida, 5), QStringLiteral("500.51000"));
}

void TestLevellingComputation::edit4VazioRecebeAltitudeInicial()
{
    exemploReVante();
    // With the closing cleared, the computation writes the start altitude into it and compares
    // against that: 500.00 - 500.50 = -0.5 m, or -500 mm.
    c->edit4.text.clear();
    c->Calcula();
    QCOMPARE(c->edit4.text, QStringLiteral("500.00000"));
    QCOMPARE(c->label7.caption, QStringLiteral("Erro:   -500.00 mm."));
}

void TestLevellingComputation::cb1DesmarcadoLimpaFechamento()
{
    exemploReVante();
    // Unchecking cb1 clears and disables the closing edit, cuts the error and precision captions
    // back to their labels, and leaves no correction on any row.
    c->cb1.checked = false;
    c->Calcula();
    QCOMPARE(c->edit4.text, QString());
    QVERIFY(!c->edit4.enabled);
    QCOMPARE(c->label7.caption, QStringLiteral("Erro:"));
    QCOMPARE(c->label8.caption, QStringLiteral("Precisão:"));
    for (int r = 1; r < c->sg1.RowCount(); ++r) {
        QCOMPARE(cel(col::Correcao, r), QString());
        QCOMPARE(cel(col::AltCorrigida, r), QString());
    }
}

void TestLevellingComputation::doisIniciosBloqueiamDistribuicao()
{
    // Two INÍCIO rows start two runs, each from its own altitude and progressive: 500 + 1 - 2 =
    // 499 at row 3, and 100 + 1 - 0.5 = 100.5 at row 6, at progressive 1000 + 10 + 10 = 1020.
    EscreveLinhas(*c, {
                          {"INÍCIO", "A", "", "", "", "", "0.00", "500.00000"},
                          {"RÉ", "A", "1.00000", "", "", "10.00"},
                          {"VANTE", "B", "", "", "2.00000", "10.00"},
                          {"INÍCIO", "X", "", "", "", "", "1000.00", "100.00000"},
                          {"RÉ", "X", "1.00000", "", "", "10.00"},
                          {"VANTE", "Y", "", "", "0.50000", "10.00"},
                      });
    c->cb1.checked = true;
    c->Calcula();
    // With two starts the error is not spread: cb1 is unchecked and disabled and gb4 hidden,
    // although cb1 was checked before the run.
    QVERIFY(!c->cb1.checked);
    QVERIFY(!c->cb1.enabled);
    QVERIFY(!c->gb4.visible);
    QCOMPARE(c->NumInicios, 2);
    QCOMPARE(cel(col::Altitude, 3), QStringLiteral("499.00000"));
    QCOMPARE(cel(col::Altitude, 6), QStringLiteral("100.50000"));
    QCOMPARE(cel(col::Progressiva, 6), QStringLiteral("1020.00"));

    // Without the second start the panel comes back, cb1 stays unchecked.
    c->sg1.RemoveLinha(4);
    c->Calcula();
    QVERIFY(c->cb1.enabled);
    QVERIFY(!c->cb1.checked);
    QVERIFY(c->gb4.visible);
}

void TestLevellingComputation::vanteSemDistanciaNaoTemProgressiva()
{
    EscreveLinhas(*c, {
                          {"INÍCIO", "A", "", "", "", "", "0.00", "500.00000"},
                          {"RÉ", "A", "1.00000", "", "", ""},
                          {"VANTE", "B", "", "", "2.00000", "abc"},
                      });
    // The back distance is empty and the fore distance is no number. The altitude is still
    // computed, but the fore sight gets no progressive and the length stays 0.00.
    c->Calcula();
    QCOMPARE(cel(col::Altitude, 3), QStringLiteral("499.00000"));
    QCOMPARE(cel(col::Progressiva, 3), QString());
    QCOMPARE(c->label6.caption, QStringLiteral("Comprimento:   0.00 m."));
}

void TestLevellingComputation::intermediariaComCb2()
{
    EscreveLinhas(*c, {
                          {"INÍCIO", "A", "", "", "", "", "10.00", "500.00000"},
                          {"RÉ", "A", "1.00000", "", "", "20.00"},
                          {"INTERM", "i1", "", "0.50000", "", "5.00"},
                          {"INTERM", "i2", "", "0.70000", "", "x"},
                          {"VANTE", "B", "", "", "2.00000", "30.00"},
                      });
    c->cb2.checked = true;
    c->Calcula();
    QCOMPARE(cel(col::Altitude, 3), QStringLiteral("500.50000"));
    // With cb2 checked an intermediate sight gets the start, the back distance and its own
    // distance, 10 + 20 + 5 = 35. Its own distance does not carry on: the fore sight gets 10 + 20
    // + 30 = 60.
    QCOMPARE(cel(col::Progressiva, 3), QStringLiteral("35.00"));
    // The distance of i2 is no number, so it gets its altitude, 500 + 1 - 0.7 = 500.3, but no
    // progressive, and nothing is thrown.
    QCOMPARE(cel(col::Altitude, 4), QStringLiteral("500.30000"));
    QCOMPARE(cel(col::Progressiva, 4), QString());
    QCOMPARE(cel(col::Progressiva, 5), QStringLiteral("60.00"));

    // Without cb2 intermediate sights get no progressive at all.
    c->cb2.checked = false;
    c->Calcula();
    QCOMPARE(cel(col::Progressiva, 3), QString());
}

void TestLevellingComputation::progressivaDoNomeDaEstaca()
{
    EscreveLinhas(*c, {
                          {"INÍCIO", "0", "", "", "", "", "0.00", "500.00000"},
                          {"RÉ", "0", "1.00000", "", "", "99.00"},
                          {"INTERM", "12", "", "0.50000", "", "1.00"},
                          {"VANTE", "12+5.3", "", "", "2.00000", "7.00"},
                          {"VANTE", "A1", "", "", "", ""},
                      });
    c->cb3.checked = true;
    c->edit10.text = QStringLiteral("20.00");
    c->Calcula();
    // With cb3 checked the progressive comes from the point name and the interval in edit10, not
    // from the typed distances. Station 12 gives 12 * 20 = 240 and 12+5.3 gives 240 + 5.3 = 245.3,
    // both with three decimals.
    QCOMPARE(cel(col::Progressiva, 3), QStringLiteral("240.000"));
    QCOMPARE(cel(col::Progressiva, 4), QStringLiteral("245.300"));
    // A name such as A1, which is not in station form, gives no progressive.
    QCOMPARE(cel(col::Progressiva, 5), QString());

    // A bad interval stops the computation with the conversion error.
    c->edit10.text = QStringLiteral("vinte");
    QVERIFY_THROWS_EXCEPTION(ErroConversao, c->Calcula());
}

void TestLevellingComputation::reVanteVanteRe()
{
    c->SetItemIndex(ReVanteVanteRe);
    EscreveLinhas(*c, {
                          {"INÍCIO", "A", "", "", "", "", "0.00", "500.00000"},
                          {"RÉ", "A", "1.50000", "", "", "30.00"},
                          {"INTERM", "i", "", "1.00000", "", ""},
                          {"VANTE", "B", "", "", "1.20000", "30.00"},
                          {"VANTE2", "B", "", "", "1.21000", "31.00"},
                          {"RÉ2", "A", "1.51000", "", "", "31.00"},
                      });
    c->Calcula();
    // Both pairs give the same rise, 1.50 - 1.20 = 0.30 and 1.51 - 1.21 = 0.30, so 500.3 is
    // written on the RÉ2 row and the VANTE rows stay empty. The distances 30, 30, 31 and 31 give
    // the progressive 61.00.
    QCOMPARE(cel(col::Altitude, 6), QStringLiteral("500.30000"));
    QCOMPARE(cel(col::Progressiva, 6), QStringLiteral("61.00"));
    QCOMPARE(cel(col::Altitude, 4), QString());
    QCOMPARE(cel(col::Altitude, 5), QString());
    // The intermediate sight hangs from the first back sight's instrument height.
    QCOMPARE(cel(col::Altitude, 3), QStringLiteral("500.50000"));
    QCOMPARE(c->label6.caption, QStringLiteral("Comprimento:   61.00 m."));
}

void TestLevellingComputation::reVanteVanteReIncompletoNaoContribui()
{
    c->SetItemIndex(ReVanteVanteRe);
    EscreveLinhas(*c, {
                          {"INÍCIO", "A", "", "", "", "", "0.00", "500.00000"},
                          {"RÉ", "A", "1.50000", "", "", "30.00"},
                          {"RÉ", "A", "1.50000", "", "", "30.00"},
                          {"VANTE", "B", "", "", "1.20000", "30.00"},
                          {"VANTE2", "B", "", "", "1.21000", "31.00"},
                          {"RÉ2", "A", "1.51000", "", "", "31.00"},
                      });
    c->Calcula();
    // The extra RÉ row ahead of the set-up leaves the result as with a single RÉ row: 500.3 and a
    // length of 61.00.
    QCOMPARE(cel(col::Altitude, 6), QStringLiteral("500.30000"));
    QCOMPARE(c->label6.caption, QStringLiteral("Comprimento:   61.00 m."));
}

void TestLevellingComputation::linhasNaoTratadasSaoLimpas()
{
    // In mode 0 a RÉ2 row and a row with no sight name are not computed. Their
    // progressive-to-corrected-altitude columns are cleared, values written beforehand included.
    EscreveLinhas(*c, {
                          {"INÍCIO", "A", "", "", "", "", "0.00", "500.00000"},
                          {"RÉ2", "A", "1.50000", "", "", "30.00", "9.00", "9.00000"},
                          {"", "x", "1.50000", "", "", "30.00", "9.00", "9.00000"},
                      });
    c->sg1.SetCells(col::Correcao, 3, QStringLiteral("1"));
    c->Calcula();
    for (int r = 2; r <= 3; ++r)
        for (int k = col::Progressiva; k <= col::AltCorrigida; ++k)
            QCOMPARE(cel(k, r), QString());
}

void TestLevellingComputation::valorLongoECortado()
{
    EscreveLinhas(*c, {
                          {"INÍCIO", "A", "", "", "", "", "0.00", "12345.678912"},
                          {"RÉ", "A", "1.00000", "", "", "10.00"},
                          {"VANTE", "B", "", "", "1.00000", "10.00"},
                      });
    c->Calcula();
    // 12345.678912 + 1 - 1 comes out with four decimals, while shorter altitudes such as 500.30000
    // show five, so the long value is cut.
    QCOMPARE(cel(col::Altitude, 3), QStringLiteral("12345.6789"));
}

void TestLevellingComputation::semComprimentoMostraSoOErro_data()
{
    // The run's length S is 0 or below: rows after the start (name, back,
    // fore, distance), the start's progressive, the closing altitude typed,
    // and what the panel then shows.
    QTest::addColumn<QList<QStringList>>("linhas");
    QTest::addColumn<QString>("progressivaInicial");
    QTest::addColumn<QString>("fechamento");
    QTest::addColumn<QString>("fechamentoDepois");
    QTest::addColumn<QString>("comprimento");
    QTest::addColumn<QString>("erro");
    const QList<QStringList> livroNovo{{"RÉ", "", "", ""}};
    const QList<QStringList> semDistancias{{"RÉ", "1.50000", "", ""}, {"VANTE", "", "1.20000", ""}};
    const QList<QStringList> distanciasNegativas{{"RÉ", "1.50000", "", "-50.00"}, {"VANTE", "", "1.20000", "-50.00"}};
    // A closing left empty takes the start altitude 500.00000, so the error is 0.00 mm.
    QTest::newRow("new book, closing taken from the start") << livroNovo << "0.00" << "" << "500.00000"
                                                            << "0.00" << "0.00";
    // 500.51 - 500.00 = 0.51 m, or 510.00 mm, because the empty RÉ row changes nothing.
    QTest::newRow("new book, closing typed") << livroNovo << "0.00" << "500.51" << "500.51" << "0.00" << "510.00";
    // 500 + 1.5 - 1.2 = 500.3, so 500.31 gives 10.00 mm, while the length stays 0.00.
    QTest::newRow("readings without distances") << semDistancias << "0.00" << "500.31" << "500.31" << "0.00"
                                                << "10.00";
    // Distances of -50 each sum to a length of -100, which is shown but still gives no precision.
    QTest::newRow("distances below zero") << distanciasNegativas << "0.00" << "500.31" << "500.31" << "-100.00"
                                          << "10.00";
    // A start progressive of -10 becomes the length itself. 500.30 against 500.3 gives 0.00 mm.
    QTest::newRow("start progressive below zero") << semDistancias << "-10.00" << "500.30" << "500.30" << "-10.00"
                                                  << "0.00";
}

void TestLevellingComputation::semComprimentoMostraSoOErro()
{
    QFETCH(QList<QStringList>, linhas);
    QFETCH(QString, progressivaInicial);
    QFETCH(QString, fechamento);
    QFETCH(QString, fechamentoDepois);
    QFETCH(QString, comprimento);
    QFETCH(QString, erro);
    c->sg1.SetCells(col::Progressiva, 1, progressivaInicial);
    // Sized for the given rows plus the header and start rows, so row 1 keeps the new book's start
    // at altitude 500.
    c->sg1.SetRowCount(int(linhas.size()) + 2);
    for (int i = 0; i < linhas.size(); ++i) {
        const int r = i + 2;
        c->sg1.SetCells(col::Visada, r, linhas[i][0]);
        c->sg1.SetCells(col::MiraRe, r, linhas[i][1]);
        c->sg1.SetCells(col::MiraVante, r, linhas[i][2]);
        c->sg1.SetCells(col::DistParcial, r, linhas[i][3]);
    }
    c->cb1.checked = true;
    c->edit4.text = fechamento;

    c->Calcula();

    QVERIFY(c->edit4.enabled);
    QCOMPARE(c->edit4.text, fechamentoDepois);
    QCOMPARE(c->label6.caption, QStringLiteral("Comprimento:   %1 m.").arg(comprimento));
    QCOMPARE(c->label7.caption, QStringLiteral("Erro:   %1 mm.").arg(erro));
    // No length to divide by: the precision keeps its bare caption and the
    // error is not distributed.
    QCOMPARE(c->label8.caption, QStringLiteral("Precisão:"));
    for (int r = 1; r < c->sg1.RowCount(); ++r) {
        QCOMPARE(cel(col::Correcao, r), QString());
        QCOMPARE(cel(col::AltCorrigida, r), QString());
    }
    QCOMPARE(c->sb1.panels[0], QString());

    // Distances typed afterwards bring the precision and the distribution back.
    exemploReVante();
    QCOMPARE(c->label8.caption, QStringLiteral("Precisão:   20.00 mm raiz de k"));
    QCOMPARE(cel(col::AltCorrigida, 5), QStringLiteral("500.51000"));
}

void TestLevellingComputation::altitudeInicialInvalidaSemComprimento()
{
    // A book whose first row is no start has no altitude there: it is still
    // read as a number when nothing is distributed, and stops the computation.
    c->sg1.SetCells(col::Visada, 1, QStringLiteral("RÉ"));
    c->cb1.checked = true;
    c->edit4.text = QStringLiteral("500.00");
    QVERIFY_THROWS_EXCEPTION(ErroConversao, c->Calcula());
}

void TestLevellingComputation::leituraInvalidaParaOCalculo()
{
    EscreveLinhas(*c, {
                          {"INÍCIO", "A", "", "", "", "", "0.00", "500.00000"},
                          {"RÉ", "A", "1.00000", "", "", "10.00"},
                          {"VANTE", "B", "", "", "2.00000", "10.00"},
                          {"RÉ", "B", "abc", "", "", "10.00"},
                          {"VANTE", "C", "", "", "2.00000", "10.00"},
                      });
    // A stale value past the failing row shows whether the interrupted run leaves old results
    // behind.
    c->sg1.SetCells(col::Altitude, 5, QStringLiteral("old"));
    try {
        c->Calcula();
        QFAIL("no error");
    } catch (const ErroConversao &e) {
        // The exception reaches the caller with the unreadable text in its message, so Calcula
        // does not catch it.
        QCOMPARE(e.mensagem(), QStringLiteral("'abc' is not a valid floating point value"));
    }
    // Rows computed before the bad reading keep their results, 500 + 1 - 2 = 499 at row 3, while
    // row 5's stale text is gone.
    QCOMPARE(cel(col::Altitude, 3), QStringLiteral("499.00000"));
    QCOMPARE(cel(col::Altitude, 5), QString());
    // The next trigger recomputes from scratch.
    c->sg1.SetCells(col::MiraRe, 4, QStringLiteral("1.00000"));
    c->Calcula();
    // With the reading fixed, 499 + 1 - 2 = 498.
    QCOMPARE(cel(col::Altitude, 5), QStringLiteral("498.00000"));
}

void TestLevellingComputation::celulaVaziaNoMetodoDuplo_data()
{
    // A set-up typed a cell at a time: the cell still to come (row, column)
    // and the text it holds meanwhile.
    QTest::addColumn<int>("linha");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("altitude");
    QTest::addColumn<QString>("progressiva");
    QTest::addColumn<bool>("erro");
    // An empty or blank distance costs only the progressive: the altitude still comes out at
    // 500.3.
    QTest::newRow("second back distance to come") << 5 << int(col::DistParcial) << "" << "31.00" << "500.30000" << "" << false;
    QTest::newRow("fore distance blanks") << 3 << int(col::DistParcial) << "  " << "30.00" << "500.30000" << "" << false;
    // An empty or blank reading leaves the set-up with neither altitude nor progressive, and
    // nothing is thrown.
    QTest::newRow("second back reading to come") << 5 << int(col::MiraRe) << "" << "1.51000" << "" << "" << false;
    QTest::newRow("first back reading blank") << 2 << int(col::MiraRe) << " " << "1.50000" << "" << "" << false;
    // Text that is no number, in a distance or in a reading, throws instead of being skipped.
    QTest::newRow("distance not a number") << 3 << int(col::DistParcial) << "3O" << "30.00" << "" << "" << true;
    QTest::newRow("reading not a number") << 4 << int(col::MiraVante) << "1,21" << "1.21000" << "" << "" << true;
}

void TestLevellingComputation::celulaVaziaNoMetodoDuplo()
{
    QFETCH(int, linha);
    QFETCH(int, coluna);
    QFETCH(QString, texto);
    QFETCH(QString, digitado);
    QFETCH(QString, altitude);
    QFETCH(QString, progressiva);
    QFETCH(bool, erro);
    c->SetItemIndex(ReVanteVanteRe);
    EscreveLinhas(*c, {
                          {"INÍCIO", "A", "", "", "", "", "0.00", "500.00000"},
                          {"RÉ", "A", "1.50000", "", "", "30.00"},
                          {"VANTE", "B", "", "", "1.20000", "30.00"},
                          {"VANTE2", "B", "", "", "1.21000", "31.00"},
                          {"RÉ2", "A", "1.51000", "", "", "31.00"},
                      });
    c->sg1.SetCells(coluna, linha, texto);
    if (erro) {
        QVERIFY_THROWS_EXCEPTION(ErroConversao, c->Calcula());
    } else {
        c->Calcula();
        QCOMPARE(cel(col::Altitude, 5), altitude);
        QCOMPARE(cel(col::Progressiva, 5), progressiva);
    }
    // Once the cell is in, the set-up counts in full.
    c->sg1.SetCells(coluna, linha, digitado);
    c->Calcula();
    QCOMPARE(cel(col::Altitude, 5), QStringLiteral("500.30000"));
    QCOMPARE(cel(col::Progressiva, 5), QStringLiteral("61.00"));
}

void TestLevellingComputation::intermediariaSemLeituraParaADistribuicao()
{
    EscreveLinhas(*c, {
                          {"INÍCIO", "A", "", "", "", "", "0.00", "500.00000"},
                          {"RÉ", "A", "1.00000", "", "", "10.00"},
                          {"INTERM", "i", "", "", "", ""},
                          {"VANTE", "B", "", "", "2.00000", "10.00"},
                      });
    c->cb1.checked = true;
    c->edit4.text = QStringLiteral("499.00000");
    // cb1 is on, so the empty intermediate reading makes the run throw. The error caption is
    // already set to 499 against 499 = 0.00 mm, so the throw comes after the closing error is
    // computed.
    QVERIFY_THROWS_EXCEPTION(ErroConversao, c->Calcula());
    QCOMPARE(c->label7.caption, QStringLiteral("Erro:   0.00 mm."));
}

void TestLevellingComputation::calculoRepetidoDaOMesmoResultado()
{
    exemploReVante();
    QList<Grade::Linha> antes;
    for (int r = 0; r < c->sg1.RowCount(); ++r)
        antes.append(c->sg1.LinhaInteira(r));
    // A second run on unchanged cells gives the same full rows, so results written by one run do
    // not feed into the next.
    c->Calcula();
    for (int r = 0; r < c->sg1.RowCount(); ++r)
        QVERIFY(c->sg1.LinhaInteira(r) == antes[r]);
}

void TestLevellingComputation::modoSecoesNaoCalcula()
{
    exemploReVante();
    c->SetItemIndex(SecoesTransversais);
    // The marked cell shows that in section mode Calcula writes nothing into the levelling grid.
    c->sg1.SetCells(col::Altitude, 3, QStringLiteral("kept"));
    c->Calcula();
    QCOMPARE(cel(col::Altitude, 3), QStringLiteral("kept"));
}

QTEST_GUILESS_MAIN(TestLevellingComputation)
#include "tst_levelling_computation.moc"
