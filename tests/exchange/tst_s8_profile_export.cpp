/*
 * Tests the profile export command by playing the user's side of its dialog. init builds a new
 * levelling book on a scripted platform for each test; exporta registers a script that runs when
 * the dialog is shown and then invokes the command. The script fills the fields, calls the
 * handlers the window would call and presses "Exportar". Each test then checks the bytes written,
 * a golden file, the errors the platform recorded, or the confirmation texts and answers the
 * platform consumed.
 */
#include "base/errors.h"
#include "base/text_file.h"
#include "exchange/niv_file.h"
#include "exchange/s8_profile_dialog.h"
#include "exchange/s8_profile_export.h"
#include "fieldbook/field_book.h"
#include "fieldbook/guarded_call.h"
#include "support/book_builder.h"
#include "support/export_books.h"
#include "support/golden_file.h"
#include "support/scripted_platform.h"
#include "support/test_environment.h"

#include <QFileInfo>
#include <QtTest>

#include <functional>

using namespace niv;

// Exportar > Perfil Autodesk S8: the dialog's handlers, the profile file for
// the books of both levelling modes under each setting of the check boxes,
// and what the export does with an existing file, the book's own file and a
// bad interval.
class TestS8ProfileExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void golden_data();
    void golden();
    void linhasEscolhidas_data();
    void linhasEscolhidas();
    void estadosDoDialogo();
    void arquivoPeloDialogo();
    void substituirPerguntaAntes_data();
    void substituirPerguntaAntes();
    void intervaloInvalidoMantemOArquivo();
    void naoGravaSobreOLivroAberto();

private:
    // Created in init for each test function and released in cleanup, so no book, folder or
    // scripted answer carries over from one test to the next.
    std::unique_ptr<AmbienteTeste> ambiente;
    std::unique_ptr<PlataformaRoteirizada> plataforma;
    std::unique_ptr<TCaderneta> c;

    // Every file a test touches lives in the platform's folder, e.g. "perfil.txt" becomes pasta +
    // "/perfil.txt".
    QString caminho(const QString &nome) const { return plataforma->pasta + u'/' + nome; }
    // Runs the command with the user playing the dialog through `roteiro`.
    void exporta(std::function<void(TForm7 &)> roteiro);
    // The user types a path, sets the boxes and presses "Exportar"; errors
    // go to the program's handler, as in the window. True when the dialog
    // closed.
    bool exportaPara(const QString &arquivo, bool nome = false, bool progressiva = false,
                     const QString &intervalo = QStringLiteral("20.00"));
};

void TestS8ProfileExport::init()
{
    // The environment comes first and the book last, because the book is built on the platform it
    // is given.
    ambiente = std::make_unique<AmbienteTeste>();
    plataforma = std::make_unique<PlataformaRoteirizada>();
    c = std::make_unique<TCaderneta>(*plataforma);
    c->NovoNivelamento();
}

void TestS8ProfileExport::cleanup()
{
    // Released in the reverse order of init: the book holds a reference to the platform, so it
    // must go before it.
    c.reset();
    plataforma.reset();
    ambiente.reset();
}

void TestS8ProfileExport::exporta(std::function<void(TForm7 &)> roteiro)
{
    // The script must be registered before the command runs, since the command shows the dialog
    // and the script runs inside that show; the lambda keeps its own copy of `roteiro`, and its 0
    // is the result the show returns.
    plataforma->AoMostrar<TForm7>([roteiro](TForm7 &f) {
        roteiro(f);
        return 0;
    });
    perfilautodesks81click(*c);
}

bool TestS8ProfileExport::exportaPara(const QString &arquivo, bool nome, bool progressiva,
                                      const QString &intervalo)
{
    bool fechado = false;
    // `fechado` is captured by reference and set from inside the script, because the form is only
    // reachable while it is shown.
    exporta([&](TForm7 &f) {
        f.Edit1.text = arquivo;
        // Setting the text does not run the handler, so it is called by hand; the handler is what
        // enables "Exportar".
        f.Edit1Change();
        // The name box is set before the chainage box, because the dialog enables the chainage box
        // only once the name box is checked.
        if (nome) {
            f.cb1.checked = true;
            f.cb1Click();
        }
        if (progressiva) {
            f.cb3.checked = true;
            f.cb3Click();
        }
        f.edit2.text = intervalo;
        // Only the button press runs through ExecutaEvento, so an exception from the export lands
        // in errosAplicacao instead of failing the test, while a failure in the steps before it
        // still reaches the test.
        ExecutaEvento(*plataforma, [&f] { f.Button2Click(); });
        // Read here, while the form exists: an export that fails or is declined leaves the dialog
        // open.
        fechado = f.Fechado();
    });
    return fechado;
}

void TestS8ProfileExport::golden_data()
{
    // The book builder is a column, so each row fills the test's fresh book in its own way;
    // `compensado` serves two rows that differ only in the name box.
    QTest::addColumn<std::function<void(TCaderneta &)>>("livro");
    QTest::addColumn<bool>("nome");
    QTest::addColumn<bool>("progressiva");
    QTest::addColumn<QString>("golden");
    const auto compensado = std::function<void(TCaderneta &)>([](TCaderneta &c) { LivroReVante(c, true); });
    QTest::newRow("Ré-Vante, compensado") << compensado << false << false
                                          << "export/perfil_re_vante_compensado.txt";
    QTest::newRow("Ré-Vante, não compensado")
        << std::function<void(TCaderneta &)>([](TCaderneta &c) { LivroReVante(c, false); })
        << false << false << "export/perfil_re_vante.txt";
    QTest::newRow("Ré-Vante com nomes") << compensado << true << false
                                        << "export/perfil_re_vante_nomes.txt";
    QTest::newRow("método duplo") << std::function<void(TCaderneta &)>(LivroMetodoDuplo) << true
                                  << false << "export/perfil_metodo_duplo.txt";
    QTest::newRow("estacas com nomes") << std::function<void(TCaderneta &)>(LivroEstacas) << true
                                       << false << "export/perfil_estacas_nomes.txt";
    QTest::newRow("estacas em progressivas")
        << std::function<void(TCaderneta &)>(LivroEstacas) << true << true
        << "export/perfil_estacas_progressivas.txt";
}

void TestS8ProfileExport::golden()
{
    QFETCH(std::function<void(TCaderneta &)>, livro);
    QFETCH(bool, nome);
    QFETCH(bool, progressiva);
    QFETCH(QString, golden);
    livro(*c);
    QVERIFY(exportaPara(caminho(QStringLiteral("perfil.txt")), nome, progressiva));
    // No recorded error is checked before the bytes, so a failed export shows as its message and
    // not as a golden mismatch.
    QVERIFY(plataforma->errosAplicacao().isEmpty());
    NIV_COMPARA_GOLDEN(LeBytesArquivo(caminho(QStringLiteral("perfil.txt"))), golden);
}

void TestS8ProfileExport::linhasEscolhidas_data()
{
    // Rows as "name|progressive|altitude|corrected altitude"; none keeps the
    // grid of a new book.
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<bool>("nome");
    QTest::addColumn<bool>("progressiva");
    QTest::addColumn<QString>("intervalo");
    QTest::addColumn<QByteArray>("esperado");
    // "sem progressivas" writes an empty file because no row has a chainage. In "progressiva sem
    // altitude" only A goes out: B has no altitude and C only a blank one. In "corrigida antes da
    // altitude" E1 uses its corrected 500.30400 over 500.30000, and E2, with a blank corrected
    // cell, falls back to 500.10000.
    QTest::newRow("livro novo") << QStringList{} << false << false << "20.00"
                                << QByteArray("0.00  500.00000\r\n");
    QTest::newRow("sem progressivas")
        << QStringList{"A||500.00000|", "B||500.30000|500.30400"} << true << false << "20.00"
        << QByteArray();
    // Nothing to convert: the interval is never read.
    QTest::newRow("nada a exportar, intervalo vazio")
        << QStringList{"A|||", "B| ||"} << true << true << "" << QByteArray();
    QTest::newRow("progressiva sem altitude")
        << QStringList{"A|0.00|500.00000|", "B|50.00||", "C|100.00| | "} << false << false
        << "20.00" << QByteArray("0.00  500.00000\r\n");
    QTest::newRow("corrigida antes da altitude")
        << QStringList{"E1|100.00|500.30000|500.30400", "E2|150.00|500.10000| "} << true << false
        << "20.00" << QByteArray("E1 100.00  500.30400\r\nE2 150.00  500.10000\r\n");
    // Station names become distances at the interval: "5+10" at 20 m is 5 × 20 + 10 = 110 and
    // "12+5.3" at 12.5 m is 12 × 12.5 + 5.3 = 155.3; "E1" is no station name, so its line starts
    // with an empty name.
    QTest::newRow("estacas a 20 m")
        << QStringList{"5|100.00|500.1|", "5+10|110.00|500.2|", "E1|130.00|500.3|"} << true
        << true << "20" << QByteArray("100 100.00  500.1\r\n110 110.00  500.2\r\n 130.00  500.3\r\n");
    QTest::newRow("estacas a 12.5 m")
        << QStringList{"12+5.3|155.30|500.1|"} << true << true << " 12.5 "
        << QByteArray("155.3 155.30  500.1\r\n");
    // Cell texts go out as they stand, without being read as numbers.
    QTest::newRow("textos como estão")
        << QStringList{"P 1|km 1|cota?|"} << true << false << "20.00"
        << QByteArray("P 1 km 1  cota?\r\n");
}

void TestS8ProfileExport::linhasEscolhidas()
{
    QFETCH(QStringList, linhas);
    QFETCH(bool, nome);
    QFETCH(bool, progressiva);
    QFETCH(QString, intervalo);
    QFETCH(QByteArray, esperado);
    if (!linhas.isEmpty()) {
        Grade &g = c->sg1;
        // Row 0 is the header, so three rows need a count of four.
        g.SetRowCount(int(linhas.size()) + 1);
        for (int r = 1; r <= linhas.size(); ++r) {
            // Each row text needs three bars, because all four cells are read.
            const QStringList celulas = linhas[r - 1].split(u'|');
            // Cleared first, so columns not set below are empty and not left over from the new
            // book.
            g.LimpaLinha(r);
            g.SetCells(col::Visada, r, QStringLiteral("VANTE"));
            g.SetCells(col::NomeMira, r, celulas[0]);
            g.SetCells(col::Progressiva, r, celulas[1]);
            g.SetCells(col::Altitude, r, celulas[2]);
            g.SetCells(col::AltCorrigida, r, celulas[3]);
        }
    }
    QVERIFY(exportaPara(caminho(QStringLiteral("perfil.txt")), nome, progressiva, intervalo));
    QCOMPARE(LeBytesArquivo(caminho(QStringLiteral("perfil.txt"))), esperado);
}

void TestS8ProfileExport::estadosDoDialogo()
{
    exporta([](TForm7 &f) {
        QCOMPARE(f.Caption, QStringLiteral("Exportação de arquivos de perfil para formato Autodesk S8"));
        QVERIFY(!f.Button2.enabled);
        QVERIFY(!f.cb1.checked && f.cb1.enabled);
        QVERIFY(!f.cb3.checked && !f.cb3.enabled);
        QVERIFY(!f.edit2.enabled && !f.Label2.enabled);
        QCOMPARE(f.edit2.text, QStringLiteral("20.00"));

        // "Exportar" follows the path, also when it is cleared again.
        for (const auto &[texto, habilitado] : {std::pair{"p", true}, {"  ", false}, {"perfil.txt", true}, {"", false}}) {
            f.Edit1.text = QString::fromLatin1(texto);
            f.Edit1Change();
            QCOMPARE(f.Button2.enabled, habilitado);
        }

        f.cb1.checked = true;
        f.cb1Click();
        QVERIFY(f.cb3.enabled && !f.cb3.checked);
        f.cb3.checked = true;
        f.cb3Click();
        QVERIFY(f.edit2.enabled && f.Label2.enabled);
        // Unchecking the name unchecks and disables the chainage, and leaves
        // the interval as it was.
        f.cb1.checked = false;
        f.cb1Click();
        QVERIFY(!f.cb3.checked && !f.cb3.enabled);
        QVERIFY(f.edit2.enabled && f.Label2.enabled);
        f.cb1.checked = true;
        f.cb1Click();
        QVERIFY(f.cb3.enabled && !f.cb3.checked);
    });
    // The command showed the dialog exactly once.
    QCOMPARE(plataforma->Mostradas(TForm7::NomeClasse), 1);
}

void TestS8ProfileExport::arquivoPeloDialogo()
{
    LivroReVante(*c, true);
    // Answers for the save dialog, in order: the first is a cancel, which leaves the path empty,
    // and the second is a name without an extension.
    plataforma->arquivosSalvar = {std::nullopt, caminho(QStringLiteral("perfil"))};
    exporta([this](TForm7 &f) {
        f.SpeedButton1Click();
        QCOMPARE(f.Edit1.text, QString());
        QVERIFY(!f.Button2.enabled);
        // A name without an extension gets the dialog's.
        f.SpeedButton1Click();
        QCOMPARE(f.Edit1.text, caminho(QStringLiteral("perfil.txt")));
        QVERIFY(f.Button2.enabled);
        QCOMPARE(f.sd1.filtro, QStringLiteral("Arquivo Texto (*.txt)|*.txt"));
        f.Button2Click();
        QVERIFY(f.Fechado());
    });
    // The compensated Ré-Vante book gives a file of three lines.
    QCOMPARE(LeArquivoTexto(caminho(QStringLiteral("perfil.txt"))).size(), 3);
}

void TestS8ProfileExport::substituirPerguntaAntes_data()
{
    QTest::addColumn<bool>("peloDialogo");
    QTest::addColumn<QList<bool>>("respostas");
    QTest::addColumn<bool>("substituido");
    // A typed path asks; the save dialog has asked already for the file it chose.
    QTest::newRow("digitado, sim") << false << QList<bool>{true} << true;
    QTest::newRow("digitado, não") << false << QList<bool>{false} << false;
    QTest::newRow("escolhido no diálogo") << true << QList<bool>{} << true;
}

// A typed path over an existing file asks once and follows the scripted answer; a path from the
// save dialog asks nothing here.
void TestS8ProfileExport::substituirPerguntaAntes()
{
    QFETCH(bool, peloDialogo);
    QFETCH(QList<bool>, respostas);
    QFETCH(bool, substituido);
    const QString arquivo = caminho(QStringLiteral("perfil.txt"));
    GravaBytesArquivo(arquivo, "antigo\r\n");
    LivroReVante(*c, true);
    plataforma->confirmacoes = respostas;
    plataforma->arquivosSalvar = {arquivo};
    bool fechado = false;
    exporta([&](TForm7 &f) {
        if (peloDialogo) {
            f.SpeedButton1Click();
        } else {
            f.Edit1.text = arquivo;
            f.Edit1Change();
        }
        // Pressed directly, not through ExecutaEvento, so any exception from the export fails the
        // test.
        f.Button2Click();
        fechado = f.Fechado();
    });
    // The prompts shown match the answers scripted, and every scripted answer was used.
    QCOMPARE(plataforma->textos(QStringLiteral("confirma")).size(), respostas.size());
    QVERIFY(plataforma->confirmacoes.isEmpty());
    // Declining keeps the file and the dialog, for another name.
    QCOMPARE(fechado, substituido);
    // The file differs from the old bytes only when it was replaced.
    QCOMPARE(LeBytesArquivo(arquivo) != "antigo\r\n", substituido);
}

void TestS8ProfileExport::intervaloInvalidoMantemOArquivo()
{
    const QString arquivo = caminho(QStringLiteral("perfil.txt"));
    GravaBytesArquivo(arquivo, "antigo\r\n");
    LivroEstacas(*c);
    // The overwrite question is answered yes, so the export gets as far as reading the interval,
    // which is empty.
    plataforma->confirmacoes = {true};
    // Both boxes are checked so that the interval is used.
    QVERIFY(!exportaPara(arquivo, true, true, QString()));
    QCOMPARE(plataforma->errosAplicacao(),
             QStringList{QStringLiteral("'' is not a valid floating point value")});
    QCOMPARE(LeBytesArquivo(arquivo), QByteArray("antigo\r\n"));
    // The folder holds only the old file: the failed export left no other file behind.
    QCOMPARE(QDir(plataforma->pasta).entryList(QDir::Files), QStringList{QStringLiteral("perfil.txt")});
}

// Exporting onto the open book's own file is refused with one error, before any overwrite
// question, and the book's bytes stay as saved.
void TestS8ProfileExport::naoGravaSobreOLivroAberto()
{
    LivroReVante(*c, true);
    c->NomeArquivo = caminho(QStringLiteral("obra.niv"));
    GravaArquivo(*c);
    const QByteArray livro = LeBytesArquivo(c->NomeArquivo);
    QVERIFY(!exportaPara(c->NomeArquivo));
    QCOMPARE(plataforma->errosAplicacao().size(), 1);
    QVERIFY(plataforma->textos(QStringLiteral("confirma")).isEmpty());
    QCOMPARE(LeBytesArquivo(c->NomeArquivo), livro);
}

QTEST_GUILESS_MAIN(TestS8ProfileExport)
#include "tst_s8_profile_export.moc"
