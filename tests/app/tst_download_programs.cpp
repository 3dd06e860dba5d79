/*
 * Tests the two download commands, gif121click and ComunicaoSprinter1Click, which look for their
 * program in the suite folder and ask the platform to start it. The scripted platform records each
 * start as a "programa" entry and each box as "informacao" or "erro". The tests read from
 * p.registros what would have happened. comandos() fills the data rows shared by two tests, and
 * the row's index picks the command from comandosDescarga. init and cleanup keep the current
 * folder, which some tests change.
 */
#include "app/download_programs.h"
#include "base/dictionary.h"
#include "fieldbook/field_book.h"
#include "support/scripted_platform.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace niv;

namespace {

// A file that can be run, as the download programs are.
void criaPrograma(const QString &caminho)
{
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("#!/bin/sh\nexit 0\n");
    arquivo.close();
    // The owner's execute bit is added to the permissions the file was created with.
    QVERIFY(arquivo.setPermissions(arquivo.permissions() | QFileDevice::ExeOwner));
}

using Comando = void (*)(TCaderneta &);
// Indexed by the "comando" column from comandos(): 0 is GIF12 and 1 is the Sprinter loader. The
// order must match those rows.
constexpr Comando comandosDescarga[] = {&gif121click, &ComunicaoSprinter1Click};

} // namespace

// The download programs: which file is started, and the boxes when none is
// there or it cannot be started. The programs themselves are started by the
// platform, which here records them.
class TestDownloadPrograms : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void iniciaOProgramaDaSuite_data();
    void iniciaOProgramaDaSuite();
    void nenhumEncontrado_data();
    void nenhumEncontrado();
    void arquivoPlantadoNaPastaAtualNaoEIniciado();
    void pastaDaSuiteRelativaNaoEProcurada();
    void umaPastaComONomeNaoEOPrograma();
    void falhaAoIniciarEDita_data();
    void falhaAoIniciarEDita();

private:
    void comandos();
    QString m_pastaAnterior;
};

void TestDownloadPrograms::init()
{
    // Saved before each test and restored after it, because some tests move into a temporary
    // folder that is deleted when they end.
    m_pastaAnterior = QDir::currentPath();
}

void TestDownloadPrograms::cleanup()
{
    QDir::setCurrent(m_pastaAnterior);
}

void TestDownloadPrograms::comandos()
{
    QTest::addColumn<int>("comando");
    QTest::addColumn<QString>("programa");
    QTest::addColumn<QString>("ausente");
    QTest::newRow("GIF12") << 0 << "gif12"
                           << "Arquivo GIF12.EXE não encontrado.";
    QTest::newRow("Sprinter") << 1 << "Data_Loader"
                              << "Arquivo Data_Loader.EXE para descarregar o Sprinter não encontrado.";
}

void TestDownloadPrograms::iniciaOProgramaDaSuite_data()
{
    comandos();
}

void TestDownloadPrograms::iniciaOProgramaDaSuite()
{
    QFETCH(int, comando);
    QFETCH(QString, programa);
    AmbienteTeste ambiente;
    criaPrograma(ambiente.arquivo(programa));
    PlataformaRoteirizada p;
    TCaderneta c(p);
    // Run once with the book saved and once unsaved, clearing the record each time. Each pass must
    // see one start and an unchanged Salvo.
    for (const bool salvo : {true, false}) {
        p.registros.clear();
        c.Salvo = salvo;
        comandosDescarga[comando](c);
        // Started by its absolute path, with nothing on its command line.
        QCOMPARE(p.registros.size(), 1);
        QCOMPARE(p.registros[0].tipo, QStringLiteral("programa"));
        QCOMPARE(p.registros[0].titulo, ambiente.arquivo(programa));
        QCOMPARE(p.registros[0].texto, QString());
        // Starting a program touches nothing of the book.
        QCOMPARE(c.Salvo, salvo);
    }
}

void TestDownloadPrograms::nenhumEncontrado_data()
{
    comandos();
}

void TestDownloadPrograms::nenhumEncontrado()
{
    QFETCH(int, comando);
    QFETCH(QString, ausente);
    // The box is Portuguese in every language of the interface.
    for (const int idioma : {int(Dicionario::Nativo), int(Dicionario::Espanhol)}) {
        AmbienteTeste ambiente;
        Dicionario::global().DefineIdioma(idioma);
        PlataformaRoteirizada p;
        TCaderneta c(p);
        // No program file was created, so the command raises a single information box and the book
        // stays marked saved.
        comandosDescarga[comando](c);
        QCOMPARE(p.registros.size(), 1);
        QCOMPARE(p.registros[0].tipo, QStringLiteral("informacao"));
        QCOMPARE(p.registros[0].texto, ausente);
        QVERIFY(c.Salvo);
    }
}

void TestDownloadPrograms::arquivoPlantadoNaPastaAtualNaoEIniciado()
{
    // A book's folder is the current folder once the book is open; programs
    // left there under the download programs' names are not started.
    AmbienteTeste ambiente;
    QTemporaryDir livros;
    // Both the bare and the .exe names are planted. The platform's folder is set to the same
    // place, yet each command must still give its not-found box.
    for (const char *nome : {"gif12", "gif12.exe", "Data_Loader", "Data_Loader.exe"})
        criaPrograma(livros.filePath(QString::fromLatin1(nome)));
    QVERIFY(QDir::setCurrent(livros.path()));
    PlataformaRoteirizada p;
    p.pasta = livros.path();
    TCaderneta c(p);
    gif121click(c);
    ComunicaoSprinter1Click(c);
    QVERIFY(p.textos(QStringLiteral("programa")).isEmpty());
    QCOMPARE(p.textos(QStringLiteral("informacao")).size(), 2);
}

void TestDownloadPrograms::pastaDaSuiteRelativaNaoEProcurada()
{
    // A suite folder given as a relative path would be found from the
    // current folder, which a book's folder can be.
    AmbienteTeste ambiente;
    QTemporaryDir livros;
    QVERIFY(QDir(livros.path()).mkpath(QStringLiteral("quelvar")));
    criaPrograma(livros.filePath(QStringLiteral("quelvar/gif12")));
    QVERIFY(QDir::setCurrent(livros.path()));
    // QUELVAR_DIR names the suite folder relatively. From the current folder it would reach
    // quelvar/gif12, which must still not be started.
    qputenv("QUELVAR_DIR", "quelvar/");
    PlataformaRoteirizada p;
    TCaderneta c(p);
    gif121click(c);
    QVERIFY(p.textos(QStringLiteral("programa")).isEmpty());
    QCOMPARE(p.textos(QStringLiteral("informacao")),
             QStringList{QStringLiteral("Arquivo GIF12.EXE não encontrado.")});
}

void TestDownloadPrograms::umaPastaComONomeNaoEOPrograma()
{
    AmbienteTeste ambiente;
    QVERIFY(QDir(ambiente.pasta()).mkpath(QStringLiteral("gif12")));
    // A folder named gif12 is passed over, leaving no candidate. In the list below, the bare name
    // and the folder are skipped for the first real program file.
    QCOMPARE(PrimeiroCandidato(CandidatosGif12()), QString());
    criaPrograma(ambiente.arquivo(QStringLiteral("Data_Loader")));
    QCOMPARE(PrimeiroCandidato({QStringLiteral("Data_Loader"), ambiente.arquivo(QStringLiteral("gif12")),
                                ambiente.arquivo(QStringLiteral("Data_Loader"))}),
             ambiente.arquivo(QStringLiteral("Data_Loader")));
}

void TestDownloadPrograms::falhaAoIniciarEDita_data()
{
    QTest::addColumn<int>("idioma");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("Portuguese") << int(Dicionario::Nativo) << "Não foi possível iniciar o programa %1.";
    QTest::newRow("Spanish") << int(Dicionario::Espanhol) << "No fue posible iniciar el programa %1.";
}

void TestDownloadPrograms::falhaAoIniciarEDita()
{
    QFETCH(int, idioma);
    QFETCH(QString, mensagem);
    AmbienteTeste ambiente;
    Dicionario::global().DefineIdioma(idioma);
    const QString programa = ambiente.arquivo(QStringLiteral("gif12"));
    criaPrograma(programa);
    PlataformaRoteirizada p;
    // One start failure is scripted with that reason. The start is still recorded, and the error
    // box adds the reason on a line after the translated message.
    p.falhasPrograma = {QStringLiteral("Permission denied")};
    TCaderneta c(p);
    gif121click(c);
    QCOMPARE(p.textos(QStringLiteral("programa")).size(), 1);
    QCOMPARE(p.textos(QStringLiteral("erro")),
             QStringList{mensagem.arg(programa) + QStringLiteral("\nPermission denied")});
}

QTEST_GUILESS_MAIN(TestDownloadPrograms)
#include "tst_download_programs.moc"
