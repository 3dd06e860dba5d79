/*
 * Tests the cross-section export by playing the user's side of its dialog, as the profile test
 * does: exporta registers a script for the dialog's show and runs the command, and exportaPara
 * fills the path, surface, chainage box and interval before pressing "Exportar". The export stores
 * the station being edited, sorts the book's stations, saves the book to its NomeArquivo and loads
 * that station back, so tests set NomeArquivo first. Checks cover the bytes written, golden files,
 * the saved book read back and the editor's station and grids after a success, an error or a
 * declined overwrite.
 */
#include "base/dictionary.h"
#include "base/text_file.h"
#include "exchange/niv_file.h"
#include "exchange/s8_section_dialog.h"
#include "exchange/s8_section_export.h"
#include "fieldbook/field_book.h"
#include "fieldbook/guarded_call.h"
#include "support/export_books.h"
#include "support/golden_file.h"
#include "support/scripted_platform.h"
#include "support/station_fixture.h"
#include "support/test_environment.h"

#include <QFileInfo>
#include <QtTest>

#include <functional>

using namespace niv;

// Exportar > Seções Autodesk S8: the dialog's handlers, the file for the
// stations of a cross-section book, the store, sort and save before it and
// the station loaded back after it, also after an error.
class TestS8SectionExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void golden_data();
    void golden();
    void estacasSemPontos_data();
    void estacasSemPontos();
    void estadosDoDialogo();
    void livroGuardadoESalvo();
    void contagensErradasNaoPerdemPontos();
    void livrosEditadosNaoPerdemPontos_data();
    void livrosEditadosNaoPerdemPontos();
    void erroRecarregaAEstaca();
    void substituirPerguntaAntes();

private:
    // Created in init for each test function and released in cleanup, book before platform,
    // because the book is built on the platform.
    std::unique_ptr<AmbienteTeste> ambiente;
    std::unique_ptr<PlataformaRoteirizada> plataforma;
    std::unique_ptr<TCaderneta> c;

    // Every file lives in the platform's folder, e.g. "secoes.txt" becomes pasta + "/secoes.txt".
    QString caminho(const QString &nome) const { return plataforma->pasta + u'/' + nome; }
    // Runs the command with the user playing the dialog through `roteiro`.
    void exporta(std::function<void(TForm6 &)> roteiro);
    // The user types the path, sets the surface and the box and presses
    // "Exportar"; errors go to the program's handler, as in the window.
    // True when the dialog closed.
    bool exportaPara(const QString &arquivo, bool progressiva = true,
                     const QString &intervalo = QStringLiteral("20.00"),
                     const QString &superficie = QStringLiteral("STN"));
};

void TestS8SectionExport::init()
{
    ambiente = std::make_unique<AmbienteTeste>();
    plataforma = std::make_unique<PlataformaRoteirizada>();
    c = std::make_unique<TCaderneta>(*plataforma);
    c->NovoNivelamento();
}

void TestS8SectionExport::cleanup()
{
    c.reset();
    plataforma.reset();
    ambiente.reset();
}

void TestS8SectionExport::exporta(std::function<void(TForm6 &)> roteiro)
{
    // Registered before the command, which shows the dialog and so runs the script; 0 is the
    // result the show returns.
    plataforma->AoMostrar<TForm6>([roteiro](TForm6 &f) {
        roteiro(f);
        return 0;
    });
    exportarseesautodesks81click(*c);
}

bool TestS8SectionExport::exportaPara(const QString &arquivo, bool progressiva,
                                      const QString &intervalo, const QString &superficie)
{
    bool fechado = false;
    exporta([&](TForm6 &f) {
        f.Edit1.text = arquivo;
        f.Edit1Change();
        f.edit10.text = superficie;
        // The dialog opens with the chainage box checked, so its handler runs only when the wanted
        // state differs, as a click would.
        if (f.cb3.checked != progressiva) {
            f.cb3.checked = progressiva;
            f.cb3Click();
        }
        f.edit2.text = intervalo;
        // Only the press runs through ExecutaEvento, so an export error is recorded by the
        // platform and the test reads it from errosAplicacao.
        ExecutaEvento(*plataforma, [&f] { f.Button2Click(); });
        fechado = f.Fechado();
    });
    return fechado;
}

void TestS8SectionExport::golden_data()
{
    QTest::addColumn<bool>("progressiva");
    QTest::addColumn<int>("idioma");
    QTest::addColumn<QString>("golden");
    // The language is stored as an int and the enum value is passed through; the Spanish row
    // expects the same golden as the first row.
    QTest::newRow("progressivas") << true << int(Dicionario::Nativo) << "export/secoes_progressivas.txt";
    QTest::newRow("nomes") << false << int(Dicionario::Nativo) << "export/secoes_nomes.txt";
    // The section rows show a translated kind; the file is the same.
    QTest::newRow("em espanhol") << true << int(Dicionario::Espanhol) << "export/secoes_progressivas.txt";
}

void TestS8SectionExport::golden()
{
    QFETCH(bool, progressiva);
    QFETCH(int, idioma);
    QFETCH(QString, golden);
    // Set before the book is built, so its section rows carry the translated kind.
    Dicionario::global().DefineIdioma(idioma);
    LivroSecoes(*c);
    // Needed because the export saves the book to its file.
    c->NomeArquivo = caminho(QStringLiteral("obra.niv"));
    QVERIFY(exportaPara(caminho(QStringLiteral("secoes.txt")), progressiva));
    QCOMPARE(plataforma->errosAplicacao(), QStringList());
    NIV_COMPARA_GOLDEN(LeBytesArquivo(caminho(QStringLiteral("secoes.txt"))), golden);
}

void TestS8SectionExport::estacasSemPontos_data()
{
    QTest::addColumn<QStringList>("estacas");
    QTest::addColumn<QByteArray>("esperado");
    // A station with only its start row gives a block with no points. "7" at 20 m goes out as 7 ×
    // 20 = 140; "PV-3" is no station name, so its first line is empty; with no station the file is
    // empty.
    QTest::newRow("nenhuma estaca") << QStringList{} << QByteArray();
    QTest::newRow("estaca sem seção") << QStringList{"7"} << QByteArray("140\r\nS EIXO\r\nE\r\n");
    QTest::newRow("nome que não é estaca") << QStringList{"PV-3"} << QByteArray("\r\nS EIXO\r\nE\r\n");
}

void TestS8SectionExport::estacasSemPontos()
{
    QFETCH(QStringList, estacas);
    QFETCH(QByteArray, esperado);
    // Switches the book to cross sections before any station is opened.
    c->SetItemIndex(SecoesTransversais);
    c->NomeArquivo = caminho(QStringLiteral("obra.niv"));
    for (const QString &nome : estacas) {
        // Typing a name in the list and leaving it opens that station in the section grid.
        c->lista.text = nome;
        c->listaexit();
        // Translated, so the start row matches the kind the book writes in the current language.
        c->sg2.SetCells(col::Visada, 1, Traduz(QStringLiteral("INÍCIO")));
        c->sg2.SetCells(col::AltitudeSecao, 1, QStringLiteral("100.00000"));
    }
    // The interval "20" gives the 140 above, and "EIXO" is the surface written on each S line.
    QVERIFY(exportaPara(caminho(QStringLiteral("secoes.txt")), true, QStringLiteral("20"),
                        QStringLiteral("EIXO")));
    QCOMPARE(LeBytesArquivo(caminho(QStringLiteral("secoes.txt"))), esperado);
}

void TestS8SectionExport::estadosDoDialogo()
{
    // The save dialog returns "secoes"; the dialog adds ".txt".
    plataforma->arquivosSalvar = {caminho(QStringLiteral("secoes"))};
    exporta([this](TForm6 &f) {
        QCOMPARE(f.Caption, QStringLiteral("Exportação de arquivos de seção para formato Autodesk S8"));
        QCOMPARE(f.edit10.text, QStringLiteral("STN"));
        QCOMPARE(f.edit2.text, QStringLiteral("20.00"));
        QVERIFY(f.cb3.checked && f.edit2.enabled && f.Label2.enabled);
        QVERIFY(!f.Button2.enabled);
        f.cb3.checked = false;
        f.cb3Click();
        QVERIFY(!f.edit2.enabled && !f.Label2.enabled);
        f.cb3.checked = true;
        f.cb3Click();
        QVERIFY(f.edit2.enabled && f.Label2.enabled);

        f.SpeedButton1Click();
        QCOMPARE(f.Edit1.text, caminho(QStringLiteral("secoes.txt")));
        QVERIFY(f.Button2.enabled);
        // "Exportar" follows the path, also when it is cleared.
        f.Edit1.text = QStringLiteral(" ");
        f.Edit1Change();
        QVERIFY(!f.Button2.enabled);
    });
    QCOMPARE(plataforma->Mostradas(TForm6::NomeClasse), 1);
}

void TestS8SectionExport::livroGuardadoESalvo()
{
    LivroSecoes(*c);
    c->NomeArquivo = caminho(QStringLiteral("obra.niv"));
    // The current station's rows are taken before the export, to check that the same station comes
    // back unchanged.
    const QList<Grade::Linha> editada = LinhasSecao(*c);
    QVERIFY(exportaPara(caminho(QStringLiteral("secoes.txt"))));

    // The book went to its file with every station, in station order ...
    TCaderneta lido(*plataforma);
    lido.od1.fileName = c->NomeArquivo;
    LeArquivo(lido);
    QCOMPARE(lido.lista.items, (QStringList{"0", "12+5.3", "A"}));
    // ... and the station being edited is back in the editor.
    QCOMPARE(c->EstacaAtual, QStringLiteral("12+5.3"));
    QCOMPARE(LinhasSecao(*c), editada);
    QCOMPARE(c->edit6.text, QStringLiteral("102.00000"));
    // The blocks are "0", "A" after the export, against "A", "0" when the book is left unsorted:
    // the stations were sorted, and the station being edited is not among them.
    QCOMPARE(Blocos(c->sg1), (QStringList{"0", "A"}));
}

// A book edited by hand whose station headers count fewer rows than stand
// under them (0 and 20) or more (10): every point is exported, under the
// station it stands under.
void TestS8SectionExport::contagensErradasNaoPerdemPontos()
{
    const QString livro = caminho(QStringLiteral("contagens.niv"));
    QVERIFY(QFile::copy(QStringLiteral(NIV_TEST_DATA "/niv/contagens_erradas.niv"), livro));
    // A copied file can keep the test data's permissions, and the export saves the book back to
    // this file, so it is made writable.
    QVERIFY(QFile::setPermissions(livro, QFile::ReadOwner | QFile::WriteOwner));
    c->od1.fileName = livro;
    LeArquivo(*c);
    // Names rather than chainages, so each block starts with the station name.
    QVERIFY(exportaPara(caminho(QStringLiteral("secoes.txt")), false));
    QCOMPARE(plataforma->errosAplicacao(), QStringList());
    QCOMPARE(LeArquivoTexto(caminho(QStringLiteral("secoes.txt"))),
             (QStringList{"0", "S STN", "-5.00  100.30000", "5.00  100.20000", "10.00  100.10000", "E",
                          "10", "S STN", "-3.00  100.25000", "E",
                          "20", "S STN", "2.00  100.40000", "4.00  99.90000", "E"}));
    // The station loaded back after the export has six rows in the section grid.
    QCOMPARE(c->sg2.RowCount(), 6);
}

// Books edited by hand: a station in two blocks and a point above the
// first station, or a count that is not a number; every point is exported.
void TestS8SectionExport::livrosEditadosNaoPerdemPontos_data()
{
    QTest::addColumn<QString>("livro");
    QTest::addColumn<int>("linha");
    QTest::addColumn<QString>("contagem");
    QTest::addColumn<QStringList>("exportado");

    // The point above the first station goes out under "SEM ESTACA", and both blocks of station 0
    // merge into one.
    QTest::newRow("station in two blocks")
        << "estacas_repetidas.niv" << -1 << QString()
        << QStringList{"0",  "S STN", "-5.00  100.30000", "5.00  100.20000", "10.00  100.10000",
                       "15.00  100.00000", "E", "10", "S STN", "-3.00  100.25000", "E",
                       "SEM ESTACA", "S STN", "7.00  100.15000", "E"};
    const QStringList contagens{"0",  "S STN", "-5.00  100.30000", "5.00  100.20000", "10.00  100.10000", "E",
                                "10", "S STN", "-3.00  100.25000", "E",
                                "20", "S STN", "2.00  100.40000", "4.00  99.90000", "E"};
    QTest::newRow("count 'abc', first station") << "contagens_erradas.niv" << 9 << "abc" << contagens;
    QTest::newRow("count blank, other station") << "contagens_erradas.niv" << 19 << "" << contagens;
}

void TestS8SectionExport::livrosEditadosNaoPerdemPontos()
{
    QFETCH(QString, livro);
    QFETCH(int, linha);
    QFETCH(QString, contagem);
    QFETCH(QStringList, exportado);
    // -1 with an empty count opens the file unchanged.
    AbreLivroDeTeste(*c, livro, caminho(QStringLiteral("editado.niv")), linha, contagem);
    QVERIFY(exportaPara(caminho(QStringLiteral("secoes.txt")), false));
    QCOMPARE(plataforma->errosAplicacao(), QStringList());
    QCOMPARE(LeArquivoTexto(caminho(QStringLiteral("secoes.txt"))), exportado);
}

void TestS8SectionExport::erroRecarregaAEstaca()
{
    const QString arquivo = caminho(QStringLiteral("secoes.txt"));
    GravaBytesArquivo(arquivo, "antigo\r\n");
    LivroSecoes(*c);
    c->NomeArquivo = caminho(QStringLiteral("obra.niv"));
    const QList<Grade::Linha> editada = LinhasSecao(*c);
    // The overwrite question is answered yes, so the export goes on to read the interval "vinte"
    // and fails there.
    plataforma->confirmacoes = {true};
    QVERIFY(!exportaPara(arquivo, true, QStringLiteral("vinte")));
    QCOMPARE(plataforma->errosAplicacao(),
             QStringList{QStringLiteral("'vinte' is not a valid floating point value")});
    QCOMPARE(LeBytesArquivo(arquivo), QByteArray("antigo\r\n"));
    // After the error the station being edited and its rows are loaded back, and the blocks are
    // already sorted as after a successful export.
    QCOMPARE(c->EstacaAtual, QStringLiteral("12+5.3"));
    QCOMPARE(LinhasSecao(*c), editada);
    QCOMPARE(Blocos(c->sg1), (QStringList{"0", "A"}));
}

void TestS8SectionExport::substituirPerguntaAntes()
{
    // Declining keeps the file, the dialog and the book as they were: the
    // question comes before the book is stored and saved.
    const QString arquivo = caminho(QStringLiteral("secoes.txt"));
    GravaBytesArquivo(arquivo, "antigo\r\n");
    LivroSecoes(*c);
    c->NomeArquivo = caminho(QStringLiteral("obra.niv"));
    const QList<Grade::Linha> editada = LinhasSecao(*c);
    // The answer is no; with the default arguments the export would otherwise succeed.
    plataforma->confirmacoes = {false};
    QVERIFY(!exportaPara(arquivo));
    QCOMPARE(plataforma->textos(QStringLiteral("confirma")).size(), 1);
    QCOMPARE(LeBytesArquivo(arquivo), QByteArray("antigo\r\n"));
    // The book's file was never written: saving comes after the question.
    QVERIFY(!QFileInfo::exists(c->NomeArquivo));
    QCOMPARE(LinhasSecao(*c), editada);
    // Still in their unsorted order, "A" before "0", and unlike after an export.
    QCOMPARE(Blocos(c->sg1), (QStringList{"A", "0"}));
}

QTEST_GUILESS_MAIN(TestS8SectionExport)
#include "tst_s8_section_export.moc"
