/*
 * Checks the station commands of the cross-section page by driving a TCaderneta through a scripted
 * platform. The commands are deleting a station (bt1click), renaming it (bt2click), keys typed in
 * the station box, and the sort that orders the stored section blocks in sg1 by the station list
 * before a write. The platform supplies the answers to confirmations and input boxes and records
 * each message shown. A test therefore sets the answers first, then clicks, then reads the
 * records. Every test starts from a new levelling; helpers such as CriaEstacas, LinhasSecao and
 * Blocos build and read the grids.
 */
#include "base/dictionary.h"
#include "base/errors.h"
#include "base/text_file.h"
#include "exchange/niv_file.h"
#include "exchange/section_saving.h"
#include "fieldbook/field_book.h"
#include "support/book_builder.h"
#include "support/scripted_platform.h"
#include "support/station_fixture.h"
#include "support/test_environment.h"

#include <QtTest>

using namespace niv;

// Apagar Estaca, Alterar Nome Estaca, the station box's keys and the sort of
// the stored sections before a write.
class TestStationCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void apagar_data();
    void apagar();
    void apagadaSaiDoLivroOuVoltaComNovasLinhas();
    void renomear_data();
    void renomear();
    void renomearParaEstacaGuardadaForaDaLista();
    void renomearNoQueOArquivoGuarda();
    void renomeadaFicaNoLugarAteReabrir();
    void ordenaPelaLista();
    void ordenaCorrigeContagemEIgnoraEstacaSemBloco();
    void ordenaComContagemQueNaoENumero();
    void teclasDaCaixa_data();
    void teclasDaCaixa();

private:
    std::unique_ptr<AmbienteTeste> ambiente;
    std::unique_ptr<PlataformaRoteirizada> plataforma;
    // Built in init after the platform it is given, so cleanup drops it first.
    std::unique_ptr<TCaderneta> c;

    // The path an unnamed new book would be saved under, used to show that nothing is written
    // there.
    QString arquivoNovo() const { return plataforma->pasta + QStringLiteral("/semnome.niv"); }
};

void TestStationCommands::init()
{
    ambiente = std::make_unique<AmbienteTeste>();
    plataforma = std::make_unique<PlataformaRoteirizada>();
    c = std::make_unique<TCaderneta>(*plataforma);
    c->NovoNivelamento();
    // Every test starts on the cross-section page of a new levelling.
    c->SetItemIndex(SecoesTransversais);
}

void TestStationCommands::cleanup()
{
    // Reverse of init's order: the book goes before the platform it was built with.
    c.reset();
    plataforma.reset();
    ambiente.reset();
}

void TestStationCommands::apagar_data()
{
    // sim answers the confirmation, caixa is the box text at the click, itens and caixaDepois are
    // the list and box afterwards, and secaoEsvaziada says whether the shown section is cleared.
    QTest::addColumn<bool>("sim");
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<QStringList>("itens");
    QTest::addColumn<QString>("caixaDepois");
    QTest::addColumn<bool>("secaoEsvaziada");

    QTest::newRow("answered No") << false << "A" << QStringList{"A", "B"} << "A" << false;
    QTest::newRow("listed station") << true << "A" << QStringList{"B"} << "" << true;
    // " A " is trimmed and found, so it deletes like "A".
    QTest::newRow("blanks around") << true << " A " << QStringList{"B"} << "" << true;
    // An unlisted name still clears the box, but the list and the shown rows stay as they were.
    QTest::newRow("not listed") << true << "C" << QStringList{"A", "B"} << "" << false;
}

void TestStationCommands::apagar()
{
    QFETCH(bool, sim);
    QFETCH(QString, caixa);
    QFETCH(QStringList, itens);
    QFETCH(QString, caixaDepois);
    QFETCH(bool, secaoEsvaziada);

    CriaEstacas(*c, {"A", "B"});
    c->lista.text = QStringLiteral("A");
    // A is made current by leaving the box, as a user would do it.
    c->listaexit();
    QCOMPARE(c->lista.items, (QStringList{"A", "B"}));
    // Snapshots taken before the click, to show what deletion leaves alone.
    const QList<Grade::Linha> secao = LinhasSecao(*c);
    const QStringList blocos = Blocos(c->sg1);

    c->lista.text = caixa;
    plataforma->confirmacoes = {sim};
    c->bt1click();

    // The question quotes the box text untrimmed, blanks and all.
    QCOMPARE(plataforma->textos(QStringLiteral("confirma")),
             QStringList{"Deseja Apagar os Dados da Estaca " + caixa + " ?"});
    QCOMPARE(c->lista.items, itens);
    QCOMPARE(c->lista.text, caixaDepois);
    // Deleting a listed station leaves the section grid as two rows of empty cells.
    if (secaoEsvaziada)
        QCOMPARE(LinhasSecao(*c), (QList<Grade::Linha>{Grade::Linha{}, Grade::Linha{}}));
    else
        QCOMPARE(LinhasSecao(*c), secao);
    // The rest is the next switch's business.
    QCOMPARE(c->EstacaAtual, QStringLiteral("A"));
    QCOMPARE(c->edit6.text, QStringLiteral("100.00000"));
    // Deletion neither drops the stored block from sg1 nor marks the book unsaved.
    QCOMPARE(Blocos(c->sg1), blocos);
    QVERIFY(c->Salvo);
}

void TestStationCommands::apagadaSaiDoLivroOuVoltaComNovasLinhas()
{
    CriaEstacas(*c, {"A", "B"});
    c->lista.text = QStringLiteral("A");
    c->listaexit();
    plataforma->confirmacoes = {true};
    c->bt1click();

    // Switching away stores nothing for A: the next save writes B alone.
    c->lista.text = QStringLiteral("B");
    c->listaexit();
    AtualizaSecoes(*c);
    QCOMPARE(Blocos(c->sg1), QStringList{"B"});
    QCOMPARE(c->lista.items, QStringList{"B"});
    // A new book is sorted in memory: nothing goes under its default name.
    QVERIFY(!QFileInfo::exists(arquivoNovo()));

    // Rows typed into the emptied grid go under the deleted name, which
    // comes back.
    c->CarregaSecao();
    plataforma->confirmacoes = {true};
    c->bt1click();
    QVERIFY(c->lista.items.isEmpty());
    // Rows whose first name is novo-0 are typed in while B is still the current station.
    PreencheSecao(*c, QStringLiteral("novo"));
    c->lista.text = QStringLiteral("C");
    c->listaexit();
    // Leaving for C stores those rows as B's block in place of B's old rows: row 2, the first
    // under B's header, now reads novo-0, and B is listed again while C is not.
    QCOMPARE(Blocos(c->sg1), QStringList{"B"});
    QCOMPARE(c->sg1.Cells(col::NomeMira, 2), QStringLiteral("novo-0"));
    QCOMPARE(c->lista.items, QStringList{"B"});
}

void TestStationCommands::renomear_data()
{
    QTest::addColumn<QStringList>("itens");
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<QString>("resposta"); // "<cancel>" cancels the box
    QTest::addColumn<QStringList>("itensDepois");
    QTest::addColumn<QString>("nomeDepois"); // box and current station
    QTest::addColumn<QString>("erro");

    const QStringList lista{"0", "10", "20"};
    QTest::newRow("cancelled") << lista << "10" << "<cancel>" << lista << "10" << "";
    QTest::newRow("OK on empty") << lista << "10" << "" << lista << "10" << "";
    QTest::newRow("blanks only") << lista << "10" << "   " << lista << "10" << "";
    QTest::newRow("renamed in place") << lista << "10" << "5" << QStringList{"0", "5", "20"}
                                      << "5" << "";
    QTest::newRow("answer trimmed") << lista << "10" << " 7 " << QStringList{"0", "7", "20"}
                                    << "7" << "";
    QTest::newRow("same name again") << lista << "10" << "10" << lista << "10" << "";
    // The box text "A" is not listed, so the rename falls back to the item equal to it ignoring
    // case, "a".
    QTest::newRow("box in other case") << QStringList{"a", "b"} << "A" << "c"
                                       << QStringList{"c", "b"} << "c" << "";
    // An exact match is taken before a case-blind one, so box "a" renames the second item and "A"
    // stays.
    QTest::newRow("own spelling first") << QStringList{"A", "a"} << "a" << "z"
                                        << QStringList{"A", "z"} << "z" << "";
    // Changing only the case of the station's own name is allowed.
    QTest::newRow("own name in other case") << QStringList{"a", "b"} << "a" << "A"
                                            << QStringList{"A", "b"} << "A" << "";
    // A name another station holds is refused with one error quoting it, and nothing changes.
    QTest::newRow("another station") << lista << "10" << "20" << lista << "10"
                                     << "Já existe uma estaca com o nome 20.";
    QTest::newRow("another station after trim") << lista << "10" << " 20 " << lista << "10"
                                                 << "Já existe uma estaca com o nome 20.";
    // The check against other stations uses exact spelling: "A" may not become "a" while "a" is
    // listed.
    QTest::newRow("another station by case") << QStringList{"A", "a"} << "A" << "a"
                                             << QStringList{"A", "a"} << "A"
                                             << "Já existe uma estaca com o nome a.";
}

void TestStationCommands::renomear()
{
    QFETCH(QStringList, itens);
    QFETCH(QString, caixa);
    QFETCH(QString, resposta);
    QFETCH(QStringList, itensDepois);
    QFETCH(QString, nomeDepois);
    QFETCH(QString, erro);

    c->lista.items = itens;
    c->lista.text = caixa;
    // List, box and current station are set directly, so each case starts from its own list.
    c->EstacaAtual = caixa;
    PreencheSecao(*c, caixa);
    const QList<Grade::Linha> secao = LinhasSecao(*c);
    // nullopt plays the cancel button; any string is what the user typed.
    plataforma->entradas = {resposta == QLatin1String("<cancel>") ? std::nullopt
                                                                   : std::optional(resposta)};
    c->bt2click();

    // In every case, cancel included, the input box is the first record, and its prompt names the
    // box text.
    QCOMPARE(plataforma->registros.first().titulo, QStringLiteral("Alterar Nome da Estaca"));
    QCOMPARE(plataforma->registros.first().texto, "Novo nome da estaca " + caixa);
    QCOMPARE(c->lista.items, itensDepois);
    QCOMPARE(c->lista.text, nomeDepois);
    QCOMPARE(c->EstacaAtual, nomeDepois);
    QCOMPARE(plataforma->textos(QStringLiteral("erro")),
             erro.isEmpty() ? QStringList() : QStringList{erro});
    // A rename changes no row of the shown section, leaves sg1 at three rows and keeps the book
    // marked saved.
    QCOMPARE(LinhasSecao(*c), secao);
    QCOMPARE(c->sg1.RowCount(), 3);
    QVERIFY(c->Salvo);
}

void TestStationCommands::renomearParaEstacaGuardadaForaDaLista()
{
    // Z's block is in sg1 although Z is not listed (its item was deleted
    // while the block stayed): renaming onto it would replace it.
    CriaEstacas(*c, {"Z", "A"});
    c->lista.items = QStringList{"A"};
    c->lista.text = QStringLiteral("A");
    plataforma->entradas = {QStringLiteral("Z")};
    c->bt2click();
    QCOMPARE(plataforma->textos(QStringLiteral("erro")),
             QStringList{"Já existe uma estaca com o nome Z."});
    QCOMPARE(c->EstacaAtual, QStringLiteral("A"));

    // A name that is not listed raises the list's own index error.
    c->lista.text = QStringLiteral("nunca guardada");
    plataforma->entradas = {QStringLiteral("Y")};
    try {
        c->bt2click();
        QFAIL("renaming an unlisted station went through");
    } catch (const ErroIndice &e) {
        // -1 is the index the lookup got for a text the list does not hold.
        QCOMPARE(e.mensagem(), QStringLiteral("List index out of bounds (-1)"));
    }
    // The failed rename leaves the list and the current station as before.
    QCOMPARE(c->lista.items, QStringList{"A"});
    QCOMPARE(c->EstacaAtual, QStringLiteral("A"));
}

void TestStationCommands::renomearNoQueOArquivoGuarda()
{
    // The name field of a block keeps 15 characters: a longer answer (the
    // box refuses one; a script gives it) is cut, and the user told.
    CriaEstacas(*c, {"0", "10", "20"});
    c->lista.text = QStringLiteral("10");
    c->listaexit();
    plataforma->entradas = {QStringLiteral("Estaca numero 1000A")};
    c->bt2click();
    // The cut keeps the first 15 characters: "Estaca numero 1000A" becomes "Estaca numero 1".
    QCOMPARE(c->EstacaAtual, QStringLiteral("Estaca numero 1"));
    QCOMPARE(c->lista.items, (QStringList{"0", "Estaca numero 1", "20"}));
    QCOMPARE(plataforma->textos(QStringLiteral("informacao")).size(), 1);
    // One information message is shown; after its first two lines comes a single line with the
    // command and the name before and after the cut.
    QCOMPARE(plataforma->textos(QStringLiteral("informacao")).first().split(u'\n').mid(2),
             QStringList{QStringLiteral("Alterar Nome da Estaca: \"Estaca numero 1000A\" → \"Estaca numero 1\"")});

    // Cut, it may be another station's name: that is refused as ever, so
    // that the file never merges two stations.
    c->lista.text = QStringLiteral("0");
    c->listaexit();
    plataforma->entradas = {QStringLiteral("Estaca numero 1000B")};
    c->bt2click();
    // "Estaca numero 1000B" cuts to the name station 10 has just taken.
    QCOMPARE(plataforma->textos(QStringLiteral("erro")),
             QStringList{"Já existe uma estaca com o nome Estaca numero 1."});
    QCOMPARE(c->EstacaAtual, QStringLiteral("0"));
}

void TestStationCommands::renomeadaFicaNoLugarAteReabrir()
{
    CriaEstacas(*c, {"0", "10", "20"});
    c->lista.text = QStringLiteral("10");
    c->listaexit();
    plataforma->entradas = {QStringLiteral("5")};
    c->bt2click();
    QCOMPARE(c->lista.items, (QStringList{"0", "5", "20"}));

    // With a file name set, AtualizaSecoes writes the book, so it can be read back below.
    c->NomeArquivo = plataforma->pasta + QStringLiteral("/estacas.niv");
    AtualizaSecoes(*c);
    QCOMPARE(Blocos(c->sg1), (QStringList{"0", "5", "20"}));
    // Five rows per block put the first section row of the middle block at row 7; it still reads
    // 10-0, the name the rows were filled under.
    QCOMPARE(c->sg1.Cells(col::NomeMira, 7), QStringLiteral("10-0"));

    c->od1.fileName = c->NomeArquivo;
    LeArquivo(*c);
    // Read back from the file, the list comes in text order, where "5" follows "20".
    QCOMPARE(c->lista.items, (QStringList{"0", "20", "5"}));
}

void TestStationCommands::ordenaPelaLista()
{
    // Created as 2, 10, 1; in text order that is 1, 10, 2.
    CriaEstacas(*c, {"2", "10", "1"});
    const QList<Grade::Linha> secao1 = LinhasSecao(*c);
    const Grade::Linha cabecalhos = c->sg1.LinhaInteira(0);
    c->NomeArquivo = plataforma->pasta + QStringLiteral("/estacas.niv");
    AtualizaSecoes(*c);

    // The new book's loose rows are gone; the blocks follow the list.
    QCOMPARE(Blocos(c->sg1), (QStringList{"1", "10", "2"}));
    // One title row plus three blocks, each a header and four section rows.
    QCOMPARE(c->sg1.RowCount(), 1 + 3 * 5);
    QCOMPARE(c->sg1.LinhaInteira(0), cabecalhos);
    for (int bloco = 0; bloco < 3; ++bloco) {
        // Block n's header is row 1 + 5n: rows 1, 6 and 11.
        const int cabecalho = 1 + bloco * 5;
        // Each header's count is the four section rows under it.
        QCOMPARE(c->sg1.Cells(col::MiraInterm, cabecalho), QStringLiteral("4"));
        // A second book filled under the same name gives the rows each block must hold, read from
        // its section grid sg2.
        TCaderneta referencia(*plataforma);
        referencia.NovoNivelamento();
        PreencheSecao(referencia, c->sg1.Cells(col::NomeMira, cabecalho));
        for (int r = 1; r <= 4; ++r) {
            QCOMPARE(c->sg1.Cells(col::FioSuperior, cabecalho + r),
                     referencia.sg2.Cells(col::FioSuperior, r));
            QCOMPARE(c->sg1.Cells(col::FioInferior, cabecalho + r),
                     referencia.sg2.Cells(col::FioInferior, r));
            QCOMPARE(c->sg1.Cells(col::PontoDesc, cabecalho + r),
                     referencia.sg2.Cells(col::PontoDesc, r));
        }
    }
    // The current section is still shown, and the book is written to its
    // file.
    QCOMPARE(LinhasSecao(*c), secao1);
    QStringList estacasNoArquivo;
    for (const QString &linha : LeArquivoTexto(c->NomeArquivo))
        if (linha.startsWith(QLatin1String("ESTACA ")))
            estacasNoArquivo.append(linha.mid(11, 15).trimmed());
    QCOMPARE(estacasNoArquivo, (QStringList{"1", "10", "2"}));
    // Writing the file leaves the book marked saved.
    QVERIFY(c->Salvo);
}

void TestStationCommands::ordenaCorrigeContagemEIgnoraEstacaSemBloco()
{
    const QString secao = Traduz(QStringLiteral("SEÇÃO"));
    // Y counts fewer rows than it has, X more.
    const QList<QStringList> linhas{{"ESTACA", "Y", "", "1"},   {secao, "y0"}, {secao, "y1"},
                                    {"ESTACA", " X", "", "9"},  {secao, "x0", "", "", "", "", "", "", "", "", "obs"},
                                    {secao, "x1"},              {"ESTACA", "X", "", "1"},
                                    {secao, "segundo X"}};
    // Rows go in from row 1, below the title row; cells not given stay empty.
    c->sg1.SetRowCount(int(linhas.size()) + 1);
    for (int i = 0; i < linhas.size(); ++i)
        for (int k = 0; k < linhas[i].size(); ++k)
            c->sg1.SetCells(k, i + 1, linhas[i][k]);
    // The list names W, which has no block, and names X and Y in a different order from the grid.
    c->lista.items = QStringList{"W", "X", "Y"};
    OrdenaSecoes(*c);

    // W has no block; X's first block is taken; every block gets its real
    // row count; the observations column is not carried.
    QCOMPARE(c->sg1.RowCount(), 1 + 3 + 3);
    // " X" matches X once trimmed; being the first block, it is kept with its own spelling, and
    // the later X block and its row are dropped.
    QCOMPARE(c->sg1.Cells(col::NomeMira, 1), QStringLiteral(" X"));
    // The count 9 becomes 2, the rows the block really has.
    QCOMPARE(c->sg1.Cells(col::MiraInterm, 1), QStringLiteral("2"));
    QCOMPARE(c->sg1.Cells(col::NomeMira, 2), QStringLiteral("x0"));
    QCOMPARE(c->sg1.Cells(col::Observacoes, 2), QString());
    QCOMPARE(c->sg1.Cells(col::NomeMira, 3), QStringLiteral("x1"));
    QCOMPARE(c->sg1.Cells(col::NomeMira, 4), QStringLiteral("Y"));
    // Y's count of 1 likewise becomes 2.
    QCOMPARE(c->sg1.Cells(col::MiraInterm, 4), QStringLiteral("2"));
    QCOMPARE(c->sg1.Cells(col::NomeMira, 5), QStringLiteral("y0"));
    QCOMPARE(c->sg1.Cells(col::NomeMira, 6), QStringLiteral("y1"));
}

// A count that is not a number, as a file edited by hand may give, is a
// wrong count like any other: the sort writes the true one.
void TestStationCommands::ordenaComContagemQueNaoENumero()
{
    CriaEstacas(*c, {"1", "2"});
    c->NomeArquivo = plataforma->pasta + QStringLiteral("/estacas.niv");
    // Row 3 gets the text "4,0" in the count column.
    c->sg1.SetCells(col::MiraInterm, 3, QStringLiteral("4,0"));
    c->ListaEstacas();
    OrdenaSecoes(*c);
    QCOMPARE(Blocos(c->sg1), QStringList{"1"});
    QCOMPARE(c->sg1.RowCount(), 1 + 5);
    // The kept block's header gets the integer count 4.
    QCOMPARE(c->sg1.Cells(col::MiraInterm, 1), QStringLiteral("4"));
    // With a file name set, the sort also wrote the file.
    QVERIFY(QFileInfo::exists(c->NomeArquivo));
}

void TestStationCommands::teclasDaCaixa_data()
{
    QTest::addColumn<QChar>("tecla");
    QTest::addColumn<QChar>("depois");
    QTest::addColumn<int>("proximos");

    // Enter is swallowed (the key is set to 0) and moves focus to the next control once; other
    // keys pass through unchanged and move nothing.
    QTest::newRow("Enter") << QChar(13) << QChar(0) << 1;
    QTest::newRow("letter") << QChar(u'a') << QChar(u'a') << 0;
    QTest::newRow("backspace") << QChar(8) << QChar(8) << 0;
}

void TestStationCommands::teclasDaCaixa()
{
    QFETCH(QChar, tecla);
    QFETCH(QChar, depois);
    QFETCH(int, proximos);
    // The handler can change tecla, so the comparison below sees what it left.
    c->listakeypress(tecla);
    QCOMPARE(tecla, depois);
    QCOMPARE(plataforma->proximosControles, proximos);
    // After any key in the box, Enter included, the book counts as unsaved.
    QVERIFY(!c->Salvo);
}

QTEST_GUILESS_MAIN(TestStationCommands)
#include "tst_station_commands.moc"
