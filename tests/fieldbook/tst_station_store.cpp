#include "base/dictionary.h"
#include "base/errors.h"
#include "fieldbook/field_book.h"
#include "support/book_builder.h"
#include "support/scripted_platform.h"
#include "support/station_fixture.h"
#include "support/test_environment.h"

#include <QtTest>

using namespace niv;

// Moving cross-sections between the section grid and their blocks in sg1 as
// the user switches stations.
class TestStationStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void trocaDeEstaca_data();
    void trocaDeEstaca();
    void idaEVoltaDevolveAMesmaSecao();
    void caixaComBrancosRecarregaSemMudanca();
    void outraEstacaComecaNoTopo();
    void linhasSemTipoNoFimDoUltimoBloco();
    void secaoSemDadosNaoEGuardada();
    void estacasQueDiferemNaCaixa();
    void extensaoDoBloco_data();
    void extensaoDoBloco();
    void soAPalavraExataECabecalho();
    void guardaSemNenhumaLinhaComTipo();
    void numLinhasQueNaoENumero();
    void listaOrdenadaIgnorandoCaixa();
    void listaDeVariasDeUmaVez_data();
    void listaDeVariasDeUmaVez();

private:
    std::unique_ptr<AmbienteTeste> ambiente;
    std::unique_ptr<PlataformaRoteirizada> plataforma;
    std::unique_ptr<TCaderneta> c;

    // sg1 below its header row replaced by these rows (kind, name, count).
    void escreveSg1(const QList<QStringList> &linhas);
};

void TestStationStore::init()
{
    ambiente = std::make_unique<AmbienteTeste>();
    plataforma = std::make_unique<PlataformaRoteirizada>();
    c = std::make_unique<TCaderneta>(*plataforma);
    c->NovoNivelamento();
    c->SetItemIndex(SecoesTransversais);
}

void TestStationStore::cleanup()
{
    c.reset();
    plataforma.reset();
    ambiente.reset();
}

void TestStationStore::escreveSg1(const QList<QStringList> &linhas)
{
    c->sg1.SetRowCount(1);
    c->sg1.SetRowCount(int(linhas.size()) + 1);
    for (int i = 0; i < linhas.size(); ++i)
        for (int k = 0; k < linhas[i].size(); ++k)
            c->sg1.SetCells(k, i + 1, linhas[i][k]);
}

// Each event of the station box, from the same start: A is current with its
// section in sg2 and not yet listed, B is stored in sg1 and listed.
void TestStationStore::trocaDeEstaca_data()
{
    QTest::addColumn<QString>("evento");
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<QString>("estacaAtual");
    QTest::addColumn<QString>("secaoMostrada"); // whose rows sg2 shows; "" = two blank rows
    QTest::addColumn<QStringList>("blocos");
    QTest::addColumn<QStringList>("itens");

    const QStringList soB{"B"};
    const QStringList ab{"A", "B"};
    QTest::newRow("left, same name") << "exit" << "A" << "A" << "A" << soB << soB;
    QTest::newRow("entered, same name") << "enter" << "A" << "A" << "A" << soB << soB;
    QTest::newRow("left, other station") << "exit" << "B" << "B" << "B" << QStringList{"A"} << ab;
    QTest::newRow("left, blanks around") << "exit" << " B " << "B" << "B" << QStringList{"A"} << ab;
    QTest::newRow("left, blank box") << "exit" << "" << "" << "A" << QStringList{"B", "A"} << ab;
    QTest::newRow("left, new name") << "exit" << "C" << "C" << "" << QStringList{"B", "A"} << ab;
    QTest::newRow("entered, other case") << "enter" << "b" << "b" << "" << QStringList{"B", "A"}
                                         << ab;
    QTest::newRow("item picked") << "click" << "B" << "B" << "B" << QStringList{"A"} << ab;
    // The new name is checked first and the switch stores again: still one
    // block of A.
    QTest::newRow("list opened, new name") << "dropdown" << "C" << "C" << ""
                                           << QStringList{"B", "A"} << ab;
    // The current station gets listed, and stays current.
    QTest::newRow("list opened, current unlisted") << "dropdown" << "A" << "A" << "A"
                                                   << QStringList{"B", "A"} << ab;
}

void TestStationStore::trocaDeEstaca()
{
    QFETCH(QString, evento);
    QFETCH(QString, caixa);
    QFETCH(QString, estacaAtual);
    QFETCH(QString, secaoMostrada);
    QFETCH(QStringList, blocos);
    QFETCH(QStringList, itens);

    CriaEstacas(*c, {"B", "A"});
    c->edit6.text = QStringLiteral("123.45600");
    QCOMPARE(Blocos(c->sg1), QStringList{"B"});
    QCOMPARE(c->lista.items, QStringList{"B"});

    QList<Grade::Linha> esperadas;
    QString eixoEsperado;
    if (secaoMostrada == QLatin1String("A")) {
        esperadas = LinhasSecao(*c);
        eixoEsperado = c->edit6.text;
    } else if (!secaoMostrada.isEmpty()) {
        TCaderneta referencia(*plataforma);
        referencia.NovoNivelamento();
        PreencheSecao(referencia, secaoMostrada);
        esperadas = LinhasSecao(referencia);
        eixoEsperado = referencia.edit6.text;
    } else {
        esperadas = {Grade::Linha{}, Grade::Linha{}};
    }

    c->lista.text = caixa;
    if (evento == QLatin1String("exit"))
        c->listaexit();
    else if (evento == QLatin1String("enter"))
        c->listaenter();
    else if (evento == QLatin1String("click"))
        c->listaclick();
    else
        c->listadropdown();

    QCOMPARE(c->lista.text, caixa);
    QCOMPARE(c->EstacaAtual, estacaAtual);
    QCOMPARE(LinhasSecao(*c), esperadas);
    QCOMPARE(c->edit6.text, eixoEsperado);
    QCOMPARE(Blocos(c->sg1), blocos);
    QCOMPARE(c->lista.items, itens);
    QVERIFY(c->Salvo); // switching is no change of the book
}

void TestStationStore::idaEVoltaDevolveAMesmaSecao()
{
    CriaEstacas(*c, {"B"});
    c->edit6.text = QStringLiteral("98.76500");
    const QList<Grade::Linha> secaoB = LinhasSecao(*c);
    CriaEstacas(*c, {"A"});
    c->edit6.text = QStringLiteral("101.25000");
    const QList<Grade::Linha> secaoA = LinhasSecao(*c);

    for (int volta = 0; volta < 4; ++volta) {
        c->lista.text = QStringLiteral("B");
        c->listaexit();
        QCOMPARE(LinhasSecao(*c), secaoB);
        QCOMPARE(c->edit6.text, QStringLiteral("98.76500"));
        QCOMPARE(Blocos(c->sg1), QStringList{"A"});
        // After the new book's two rows, the block holds the section's rows
        // in sg1's columns.
        QCOMPARE(c->sg1.RowCount(), 3 + 1 + 4);
        QCOMPARE(c->sg1.Cells(col::MiraInterm, 3), QStringLiteral("4"));
        QCOMPARE(c->sg1.Cells(col::MiraRe, 3), QStringLiteral("101.25000"));
        QCOMPARE(c->sg1.Cells(col::Altitude, 6), QStringLiteral("100.30000"));
        QCOMPARE(c->sg1.Cells(col::Progressiva, 6), QString());
        QCOMPARE(c->sg1.Cells(col::FioSuperior, 6), secaoA[2][col::FioSuperior]);
        QCOMPARE(c->sg1.Cells(col::FioInferior, 5), secaoA[1][col::FioInferior]);

        c->lista.text = QStringLiteral("A");
        c->listaclick();
        QCOMPARE(LinhasSecao(*c), secaoA);
        QCOMPARE(c->edit6.text, QStringLiteral("101.25000"));
        QCOMPARE(Blocos(c->sg1), QStringList{"B"});
    }
    // The new book's rows of sg1 stay where they were, outside any block.
    QCOMPARE(c->sg1.Cells(col::Visada, 1), Traduz(QStringLiteral("INÍCIO")));
    QCOMPARE(c->sg1.Cells(col::Visada, 2), Traduz(QStringLiteral("RÉ")));
}

void TestStationStore::outraEstacaComecaNoTopo()
{
    CriaEstacas(*c, {"B", "A"});
    c->sg2.SetCursor(3, 4);
    c->lista.text = QStringLiteral("C");
    c->listaexit();
    QCOMPARE(QPoint(c->sg2.Col(), c->sg2.Row()), QPoint(1, 1));
    c->sg2.SetCursor(2, 2);
    c->lista.text = QStringLiteral("B");
    c->listaclick();
    QCOMPARE(QPoint(c->sg2.Col(), c->sg2.Row()), QPoint(1, 1));
    // The same station named again with blanks around stays where it was.
    c->sg2.SetCursor(3, 2);
    c->lista.text = QStringLiteral(" B");
    c->listaexit();
    QCOMPARE(c->EstacaAtual, QStringLiteral("B"));
    QCOMPARE(QPoint(c->sg2.Col(), c->sg2.Row()), QPoint(3, 2));
}

void TestStationStore::caixaComBrancosRecarregaSemMudanca()
{
    CriaEstacas(*c, {"12", "13"});
    c->lista.text = QStringLiteral(" 12");
    c->listaexit();
    QCOMPARE(c->EstacaAtual, QStringLiteral("12"));
    const QList<Grade::Linha> secao = LinhasSecao(*c);
    // The box never equals the current station: every visit stores and
    // reloads, and nothing shows it.
    for (int i = 0; i < 3; ++i) {
        c->listaenter();
        c->listaexit();
        QCOMPARE(LinhasSecao(*c), secao);
        QCOMPARE(Blocos(c->sg1), QStringList{"13"});
        QCOMPARE(c->lista.items, (QStringList{"12", "13"}));
    }
}

void TestStationStore::linhasSemTipoNoFimDoUltimoBloco()
{
    CriaEstacas(*c, {"A"});
    // Two rows without a kind at the end of A: names only.
    c->sg2.SetRowCount(7);
    c->sg2.SetCells(col::PontoDesc, 5, QStringLiteral("nota"));
    c->sg2.SetCells(col::DistEixo, 6, QStringLiteral("3.00"));

    // B has no data: A's block stays last and whole.
    c->lista.text = QStringLiteral("B");
    c->listaexit();
    c->lista.text = QStringLiteral("A");
    c->listaexit();
    QCOMPARE(c->sg2.RowCount(), 7);
    QCOMPARE(c->sg2.Cells(col::PontoDesc, 5), QStringLiteral("nota"));

    // Storing B after A cuts them from A's block; A comes back without them.
    c->lista.text = QStringLiteral("B");
    c->listaexit();
    PreencheSecao(*c, QStringLiteral("B"));
    c->lista.text = QStringLiteral("A");
    c->listaexit();
    QCOMPARE(c->sg2.RowCount(), 5);
    QCOMPARE(c->sg2.Cells(col::PontoDesc, 4), QStringLiteral("A-3"));
    QCOMPARE(Blocos(c->sg1), QStringList{"B"});
}

void TestStationStore::secaoSemDadosNaoEGuardada()
{
    c->lista.text = QStringLiteral("A");
    c->listaexit();
    // Names and distances only: no kind, no altitude.
    EscreveSecao(*c, {{"", "P1", "", "", "", "2.00"}, {"", "P2"}});
    c->edit6.text = QStringLiteral("50.00000");
    c->lista.text = QStringLiteral("B");
    c->listaexit();
    QVERIFY(Blocos(c->sg1).isEmpty());
    QVERIFY(c->lista.items.isEmpty());

    c->lista.text = QStringLiteral("A");
    c->listaexit();
    QCOMPARE(LinhasSecao(*c), (QList<Grade::Linha>{Grade::Linha{}, Grade::Linha{}}));
    QCOMPARE(c->edit6.text, QString());
}

void TestStationStore::estacasQueDiferemNaCaixa()
{
    CriaEstacas(*c, {"A", "a", "B"});
    QCOMPARE(Blocos(c->sg1), (QStringList{"A", "a"}));
    c->lista.text = QStringLiteral("a");
    c->listaclick();
    QCOMPARE(c->sg2.Cells(col::PontoDesc, 1), QStringLiteral("a-0"));
    c->lista.text = QStringLiteral("A");
    c->listaclick();
    QCOMPARE(c->sg2.Cells(col::PontoDesc, 1), QStringLiteral("A-0"));
    QCOMPARE(Blocos(c->sg1), (QStringList{"B", "a"}));
    QCOMPARE(c->lista.items.size(), 3);
}

// How far a block reaches when its count and its rows disagree.
void TestStationStore::extensaoDoBloco_data()
{
    QTest::addColumn<QString>("contagem");
    QTest::addColumn<int>("linhasNoBloco"); // rows between the header and what follows
    QTest::addColumn<bool>("outroCabecalho"); // another block follows
    QTest::addColumn<int>("carregadas");

    QTest::newRow("count as a file gives it") << "3.00000" << 3 << true << 3;
    QTest::newRow("count rounded") << "2.6" << 3 << true << 3;
    QTest::newRow("count larger, next header") << "9" << 2 << true << 2;
    QTest::newRow("count larger, last block") << "9" << 2 << false << 2;
    // A count too small (a file edited by hand) leaves no row behind.
    QTest::newRow("count smaller, last block") << "1" << 3 << false << 3;
    QTest::newRow("count smaller, next header") << "1" << 3 << true << 3;
    QTest::newRow("count zero") << "0" << 2 << true << 2;
    QTest::newRow("count negative") << "-4" << 2 << true << 2;
    // A count that is not a number, as a file edited by hand may give.
    for (const char *texto : {"abc", "", "nan", "inf", "2,5"}) {
        QTest::addRow("count '%s', next header", texto) << QString::fromLatin1(texto) << 3 << true << 3;
        QTest::addRow("count '%s', last block", texto) << QString::fromLatin1(texto) << 2 << false << 2;
    }
}

void TestStationStore::extensaoDoBloco()
{
    QFETCH(QString, contagem);
    QFETCH(int, linhasNoBloco);
    QFETCH(bool, outroCabecalho);
    QFETCH(int, carregadas);

    QList<QStringList> linhas{{"ESTACA", "X", "77.00000", contagem}};
    for (int i = 0; i < linhasNoBloco; ++i)
        linhas.append({Traduz(QStringLiteral("SEÇÃO")), QStringLiteral("x%1").arg(i)});
    if (outroCabecalho) {
        linhas.append({"ESTACA", "Y", "", "1"});
        linhas.append({Traduz(QStringLiteral("SEÇÃO")), QStringLiteral("y")});
    }
    escreveSg1(linhas);

    c->lista.text = QStringLiteral("X");
    c->CarregaSecao();
    QCOMPARE(c->edit6.text, QStringLiteral("77.00000"));
    QCOMPARE(c->sg2.RowCount(), std::max(carregadas + 1, 2));
    for (int i = 0; i < carregadas; ++i)
        QCOMPARE(c->sg2.Cells(col::PontoDesc, i + 1), QStringLiteral("x%1").arg(i));
    if (carregadas == 0)
        QCOMPARE(c->sg2.LinhaInteira(1), Grade::Linha{});
    // What was not loaded stays in sg1, in order.
    QCOMPARE(c->sg1.RowCount(), int(linhas.size()) + 1 - 1 - carregadas);
    const QString seguinte = carregadas < linhasNoBloco ? QStringLiteral("x%1").arg(carregadas)
                             : outroCabecalho          ? QStringLiteral("Y")
                                                       : QString();
    QCOMPARE(c->sg1.Cells(col::NomeMira, 1), seguinte);
    QCOMPARE(c->EstacaAtual, QStringLiteral("X"));
}

void TestStationStore::soAPalavraExataECabecalho()
{
    escreveSg1({{"estaca", "X", "1.00000", "1"},
                {Traduz(QStringLiteral("SEÇÃO")), "x"},
                {" ESTACA", "X", "1.00000", "1"},
                {Traduz(QStringLiteral("SEÇÃO")), "x"}});
    c->ListaEstacas();
    QVERIFY(c->lista.items.isEmpty());
    c->lista.text = QStringLiteral("X");
    c->CarregaSecao();
    QCOMPARE(c->sg1.RowCount(), 5);
    QCOMPARE(LinhasSecao(*c), (QList<Grade::Linha>{Grade::Linha{}, Grade::Linha{}}));
}

void TestStationStore::guardaSemNenhumaLinhaComTipo()
{
    escreveSg1({{"", "solto"}, {" ", "", "1.0"}, {}});
    PreencheSecao(*c, QStringLiteral("A"));
    c->EstacaAtual = QStringLiteral("A");
    c->GuardaSecao();
    QCOMPARE(c->sg1.Cells(col::Visada, 1), QStringLiteral("ESTACA"));
    QCOMPARE(c->sg1.RowCount(), 1 + 1 + 4);
    QCOMPARE(c->sg1.Cells(col::Visada, 0), Traduz(QStringLiteral("VISADA")));
    QCOMPARE(c->lista.items, QStringList{"A"});
}

// A count that is not a number does not stop the store: it replaces the
// station's former block whole, and writes the true count.
void TestStationStore::numLinhasQueNaoENumero()
{
    escreveSg1({{"ESTACA", "X", "1.00000", "dois"},
                {Traduz(QStringLiteral("SEÇÃO")), "x0"},
                {Traduz(QStringLiteral("SEÇÃO")), "x1"},
                {"ESTACA", "Y", "2.00000", "1"},
                {Traduz(QStringLiteral("SEÇÃO")), "y"}});
    PreencheSecao(*c, QStringLiteral("X"));
    c->EstacaAtual = QStringLiteral("X");
    c->GuardaSecao();
    QCOMPARE(Blocos(c->sg1), (QStringList{"Y", "X"}));
    QCOMPARE(c->sg1.RowCount(), 1 + 2 + 1 + 4);
    QCOMPARE(c->sg1.Cells(col::MiraInterm, 3), QStringLiteral("4"));
    QCOMPARE(c->sg1.Cells(col::NomeMira, 4), QStringLiteral("X-0"));
}

void TestStationStore::listaOrdenadaIgnorandoCaixa()
{
    QList<QStringList> linhas;
    for (const char *nome : {"2", "10", "b", "1+5", "A", "1", "1+10", " 10 "})
        linhas.append({"ESTACA", QString::fromLatin1(nome), "", "0"});
    escreveSg1(linhas);
    c->ListaEstacas();
    // Text order, not numeric; names listed trimmed and once.
    QCOMPARE(c->lista.items, (QStringList{"1", "1+10", "1+5", "10", "2", "A", "b"}));
}

// Many stations listed at once take the places that adding them one at a
// time would give: after the items equal but for letter case, and before
// the first item that follows, also in a list a rename left out of order.
void TestStationStore::listaDeVariasDeUmaVez_data()
{
    QTest::addColumn<QStringList>("itens");
    QTest::addColumn<QStringList>("novas");
    QTest::addColumn<QStringList>("lista");

    QTest::newRow("empty list") << QStringList{} << QStringList{"2", "10", "1"} << QStringList{"1", "10", "2"};
    QTest::newRow("among the items") << QStringList{"1", "3", "5"} << QStringList{"4", "0", "6", "2"}
                                     << QStringList{"0", "1", "2", "3", "4", "5", "6"};
    QTest::newRow("equal but for case") << QStringList{"a", "B"} << QStringList{"b", "A", "a2"}
                                        << QStringList{"a", "A", "a2", "B", "b"};
    QTest::newRow("list out of order") << QStringList{"0", "5", "20"} << QStringList{"3", "30", "1"}
                                       << QStringList{"0", "1", "3", "30", "5", "20"};
    QTest::newRow("nothing new") << QStringList{"b", "a"} << QStringList{} << QStringList{"b", "a"};
}

void TestStationStore::listaDeVariasDeUmaVez()
{
    QFETCH(QStringList, itens);
    QFETCH(QStringList, novas);
    QFETCH(QStringList, lista);
    ComboBox umaAUma;
    umaAUma.items = itens;
    for (const QString &nova : std::as_const(novas))
        umaAUma.Add(nova);
    QCOMPARE(umaAUma.items, lista);
    c->lista.items = itens;
    c->lista.AddStrings(novas);
    QCOMPARE(c->lista.items, lista);
}

QTEST_GUILESS_MAIN(TestStationStore)
#include "tst_station_store.moc"
