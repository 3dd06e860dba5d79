#include "base/errors.h"
#include "base/text_file.h"
#include "support/file_faults.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace niv;

// The one safe writer of the program's files and the readers' guards:
// failures of the disk are reported with their cause and never leave a
// file worse than it was; what is read is a regular file of sane size.
class TestTextFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void discoCheioMantemOArquivo_data();
    void discoCheioMantemOArquivo();
    void dispositivoCheioNomeiaACausa();
    void pastaOndeNaoSeCriaArquivo();
    void gravaSoEmArquivoComum_data();
    void gravaSoEmArquivoComum();
    void gravacaoInterrompidaMantemOArquivo();
    void leituraSoDeArquivoComum_data();
    void leituraSoDeArquivoComum();
    void linhasIniciais_data();
    void linhasIniciais();
    void linhaSemFimNaoEncheAMemoria();
    void linhaQuebradaNaoDeslocaAsOutras();

private:
    std::unique_ptr<QTemporaryDir> pasta;
    QString caminho(const QString &nome) const { return pasta->filePath(nome); }
    static QByteArray conteudo(const QString &arquivo)
    {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void escreve(const QString &arquivo, const QByteArray &bytes)
    {
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }
};

void TestTextFile::init()
{
    pasta = std::make_unique<QTemporaryDir>();
    QVERIFY(pasta->isValid());
}

void TestTextFile::cleanup()
{
    pasta.reset();
}

void TestTextFile::discoCheioMantemOArquivo_data()
{
    QTest::addColumn<int>("tamanho");
    QTest::addColumn<int>("cabe");
    // A small book sits in the device's buffer until the end; a large one
    // fails in the middle; on a disk with no room the first byte fails.
    QTest::newRow("small, in the buffer") << 2000 << 300;
    QTest::newRow("larger than the buffer") << 100000 << 40000;
    QTest::newRow("no room at all") << 500 << 0;
}

void TestTextFile::discoCheioMantemOArquivo()
{
    QFETCH(int, tamanho);
    QFETCH(int, cabe);
    const QString livro = caminho(QStringLiteral("livro.niv"));
    escreve(livro, "BF\r\nlivro antigo\r\n");
    const QByteArray novo(tamanho, 'x');
    {
        LimiteGravacao limite(cabe);
        if (!limite.ativo())
            QSKIP("the file size limit cannot be set here");
        try {
            GravaBytesArquivo(livro, novo);
            QFAIL("a write that did not fit was reported as done");
        } catch (const ErroEntradaSaida &e) {
            QVERIFY2(e.mensagem().contains(QStringLiteral("File too large")), qPrintable(e.mensagem()));
            QVERIFY(e.mensagem().contains(livro));
        }
    }
    QCOMPARE(conteudo(livro), QByteArray("BF\r\nlivro antigo\r\n"));
    // No temporary file is left beside it.
    QCOMPARE(QDir(pasta->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"livro.niv"});
    // With room again the same write goes through.
    GravaBytesArquivo(livro, novo);
    QCOMPARE(conteudo(livro), novo);
}

void TestTextFile::dispositivoCheioNomeiaACausa()
{
    QFile cheio(QStringLiteral("/dev/full"));
    if (!cheio.exists())
        QSKIP("no /dev/full here");
    // Opened buffered: the bytes wait in the device until they are pushed
    // out, where the full disk is met.
    QVERIFY(cheio.open(QIODevice::WriteOnly));
    try {
        EscreveDispositivo(cheio, QByteArray("BF\r\n"), QStringLiteral("/obras/livro.niv"));
        QFAIL("a write to a full device was reported as done");
    } catch (const ErroEntradaSaida &e) {
        QCOMPARE(e.mensagem(), QStringLiteral("Cannot write file \"/obras/livro.niv\". No space left on device"));
    }
}

void TestTextFile::pastaOndeNaoSeCriaArquivo()
{
#ifdef Q_OS_UNIX
    const QString compartilhada = caminho(QStringLiteral("compartilhada"));
    QVERIFY(QDir().mkdir(compartilhada));
    const QString livro = compartilhada + QStringLiteral("/livro.niv");
    escreve(livro, "antigo\r\n");
    QVERIFY(::chmod(QFile::encodeName(compartilhada).constData(), 0555) == 0);
    const auto devolve = qScopeGuard([&] { ::chmod(QFile::encodeName(compartilhada).constData(), 0755); });
    {
        ComoUsuarioComum usuario;
        if (!usuario.ativo())
            QSKIP("the administrator's power over permissions cannot be put aside here");

        // The book may be written, a file beside it may not be made: it is
        // written in place.
        GravaBytesArquivo(livro, "BF\r\nnovo\r\n");
        QCOMPARE(conteudo(livro), QByteArray("BF\r\nnovo\r\n"));
        QCOMPARE(QDir(compartilhada).entryList(QDir::Files | QDir::Hidden), QStringList{"livro.niv"});

        // A failure there is still a failure, with its cause.
        {
            LimiteGravacao limite(4);
            // Lowering one's own file size limit is always allowed.
            QVERIFY(limite.ativo());
            QVERIFY_THROWS_EXCEPTION(ErroEntradaSaida, GravaBytesArquivo(livro, QByteArray(3000, 'y')));
        }
        QVERIFY(QFile::exists(livro));

        // A new file cannot be made there at all.
        try {
            GravaBytesArquivo(compartilhada + QStringLiteral("/outro.niv"), "x");
            QFAIL("a file was made in a folder that forbids it");
        } catch (const ErroEntradaSaida &e) {
            QVERIFY2(e.mensagem().startsWith(QStringLiteral("Cannot create file")), qPrintable(e.mensagem()));
        }
    }
#else
    QSKIP("folder permissions are those of Unix");
#endif
}

void TestTextFile::gravaSoEmArquivoComum_data()
{
    QTest::addColumn<bool>("somenteLeitura");
    QTest::addColumn<bool>("leitor");
    // In a folder where no file can be made beside it, the writer writes in
    // place: a pipe there with no reader would hold the window for good, one
    // with a reader would take the bytes. In a folder open to new files the
    // pipe would be replaced by a regular file.
    QTest::newRow("read-only folder, pipe with a reader") << true << true;
    QTest::newRow("read-only folder, pipe with no reader") << true << false;
    QTest::newRow("open folder, pipe with a reader") << false << true;
}

void TestTextFile::gravaSoEmArquivoComum()
{
#ifdef Q_OS_UNIX
    QFETCH(bool, somenteLeitura);
    QFETCH(bool, leitor);
    const QString pastaAlvo = caminho(QStringLiteral("compartilhada"));
    QVERIFY(QDir().mkdir(pastaAlvo));
    const QString tubo = pastaAlvo + QStringLiteral("/exportado.txt");
    QVERIFY(::mkfifo(QFile::encodeName(tubo).constData(), 0666) == 0);
    // A link to the pipe is the pipe.
    const QString atalho = caminho(QStringLiteral("atalho.txt"));
    QVERIFY(QFile::link(tubo, atalho));
    int leitura = -1;
    if (leitor)
        leitura = ::open(QFile::encodeName(tubo).constData(), O_RDONLY | O_NONBLOCK);
    const auto fecha = qScopeGuard([&] {
        if (leitura >= 0)
            ::close(leitura);
    });
    if (somenteLeitura)
        QVERIFY(::chmod(QFile::encodeName(pastaAlvo).constData(), 0555) == 0);
    const auto devolve = qScopeGuard([&] { ::chmod(QFile::encodeName(pastaAlvo).constData(), 0755); });
    ComoUsuarioComum usuario;
    if (somenteLeitura && !usuario.ativo())
        QSKIP("the administrator's power over permissions cannot be put aside here");

    for (const QString &alvo : {tubo, atalho}) {
        try {
            GravaBytesArquivo(alvo, "BF\r\n");
            QFAIL("the writer wrote onto a pipe");
        } catch (const ErroEntradaSaida &e) {
            QVERIFY2(e.mensagem().contains(QStringLiteral("não é um arquivo comum e não foi gravado")),
                     qPrintable(e.mensagem()));
        }
        QFileInfo info(tubo);
        QVERIFY(!info.isFile());
        if (leitura >= 0) {
            char byte = 0;
            QVERIFY(::read(leitura, &byte, 1) <= 0);
        }
    }
    QCOMPARE(QDir(pastaAlvo).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"exportado.txt"});
#else
    QSKIP("named pipes are those of Unix");
#endif
}

// A writer that gives its bytes as it goes and stops half-way (a cancel, a
// failure) leaves the former file whole and nothing beside it.
void TestTextFile::gravacaoInterrompidaMantemOArquivo()
{
    const QString relatorio = caminho(QStringLiteral("relatorio.pdf"));
    escreve(relatorio, "%PDF antigo");
    {
        GravacaoArquivo gravacao(relatorio, GravacaoArquivo::NoLugar::Recusado);
        QVERIFY(gravacao.Saida().write(QByteArray(200000, 'p')) > 0);
    }
    QCOMPARE(conteudo(relatorio), QByteArray("%PDF antigo"));
    QCOMPARE(QDir(pasta->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"relatorio.pdf"});
    {
        GravacaoArquivo gravacao(relatorio, GravacaoArquivo::NoLugar::Recusado);
        QVERIFY(gravacao.Saida().write("%PDF novo") > 0);
        gravacao.Conclui();
    }
    QCOMPARE(conteudo(relatorio), QByteArray("%PDF novo"));
    {
        // Too large for the disk: reported at the end with its cause.
        GravacaoArquivo gravacao(relatorio, GravacaoArquivo::NoLugar::Recusado);
        LimiteGravacao limite(1000);
        if (!limite.ativo())
            QSKIP("the file size limit cannot be set here");
        gravacao.Saida().write(QByteArray(100000, 'q'));
        QVERIFY(!gravacao.Falhou());
        // Past what is gathered, the failure is met and every write after it fails.
        QCOMPARE(gravacao.Saida().write(QByteArray(300000, 'q')), qint64(-1));
        QVERIFY(gravacao.Falhou());
        QCOMPARE(gravacao.Saida().write("q"), qint64(-1));
        try {
            gravacao.Conclui();
            QFAIL("a write that did not fit was reported as done");
        } catch (const ErroEntradaSaida &e) {
            QVERIFY2(e.mensagem().contains(QStringLiteral("File too large")), qPrintable(e.mensagem()));
        }
    }
    QCOMPARE(conteudo(relatorio), QByteArray("%PDF novo"));
    QCOMPARE(QDir(pasta->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"relatorio.pdf"});

#ifdef Q_OS_UNIX
    // Where no new file can be made, a write that must be whole is refused
    // rather than begun in place.
    QVERIFY(::chmod(QFile::encodeName(pasta->path()).constData(), 0555) == 0);
    const auto devolve = qScopeGuard([&] { ::chmod(QFile::encodeName(pasta->path()).constData(), 0755); });
    ComoUsuarioComum usuario;
    if (!usuario.ativo())
        QSKIP("the administrator's power over permissions cannot be put aside here");
    QVERIFY_THROWS_EXCEPTION(ErroEntradaSaida, GravacaoArquivo(relatorio, GravacaoArquivo::NoLugar::Recusado));
    QCOMPARE(conteudo(relatorio), QByteArray("%PDF novo"));
#endif
}

void TestTextFile::leituraSoDeArquivoComum_data()
{
    QTest::addColumn<QString>("qual");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("pipe with no writer") << "pipe" << "não é um arquivo comum";
    QTest::newRow("endless device") << "/dev/zero" << "não é um arquivo comum";
    QTest::newRow("folder") << "pasta" << "não é um arquivo comum";
    QTest::newRow("over 512 MB") << "grande" << "passa de 512 MB";
    QTest::newRow("missing") << "falta" << "No such file or directory";
}

void TestTextFile::leituraSoDeArquivoComum()
{
    QFETCH(QString, qual);
    QFETCH(QString, mensagem);
    QString alvo = qual;
    if (qual == u"pipe") {
#ifdef Q_OS_UNIX
        alvo = caminho(QStringLiteral("pipe"));
        QVERIFY(::mkfifo(QFile::encodeName(alvo).constData(), 0600) == 0);
#else
        QSKIP("no named pipes here");
#endif
    } else if (qual == u"pasta") {
        alvo = pasta->path();
    } else if (qual == u"grande") {
        // A sparse file: its size without the disk space.
        alvo = caminho(QStringLiteral("grande.niv"));
        QFile f(alvo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(TamanhoMaximoLeitura + 1));
    } else if (qual == u"falta") {
        alvo = caminho(QStringLiteral("falta.niv"));
    } else if (!QFile::exists(alvo)) {
        QSKIP("no such device here");
    }
    try {
        LeBytesArquivo(alvo);
        QFAIL("it was read");
    } catch (const ErroEntradaSaida &e) {
        QVERIFY2(e.mensagem().contains(mensagem), qPrintable(e.mensagem()));
    }
}

void TestTextFile::linhasIniciais_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<int>("linhaLonga");
    // Three lines of at most ten characters wanted.
    QTest::newRow("short file") << QByteArray("a\r\nb") << QStringList{"a", "b"} << 0;
    QTest::newRow("only the lines asked") << QByteArray("a\r\nb\nc\rd\r\ne\r\n")
                                          << QStringList{"a", "b", "c"} << 0;
    QTest::newRow("exactly ten") << QByteArray("0123456789\r\n0123456789\r\n0123456789\r\n")
                                 << QStringList{"0123456789", "0123456789", "0123456789"} << 0;
    QTest::newRow("long first line ends the reading")
        << QByteArray("Empresa de nome comprido\r\nb\r\nc\r\n") << QStringList{"Empresa de"} << 1;
    QTest::newRow("long second line") << QByteArray("a\r\n" + QByteArray(5000, 'z') + "\r\nc")
                                      << QStringList{"a", "zzzzzzzzzz"} << 2;
    QTest::newRow("code page") << QByteArray("Medi\xE7\xF5" "es\r\n") << QStringList{"Medições"} << 0;
}

void TestTextFile::linhasIniciais()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, linhas);
    QFETCH(int, linhaLonga);
    const QString arquivo = caminho(QStringLiteral("rm4718.ini"));
    escreve(arquivo, bytes);
    const LinhasIniciais lidas = LeLinhasIniciais(arquivo, 3, 10);
    QCOMPARE(lidas.linhas, linhas);
    QCOMPARE(lidas.linhaLonga, linhaLonga);
    QVERIFY_THROWS_EXCEPTION(ErroEntradaSaida, LeLinhasIniciais(caminho(QStringLiteral("falta.ini")), 3, 10));
}

void TestTextFile::linhaSemFimNaoEncheAMemoria()
{
    // An endless line: only as much of it is read as the lines asked for
    // could hold.
    const QString longa = caminho(QStringLiteral("dorvik.ini"));
    {
        QFile arquivo(longa);
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        QVERIFY(arquivo.write(QByteArray(8 * 1024 * 1024, 'x')) > 0);
    }
    const LinhasIniciais lidas = LeLinhasIniciais(longa, 17, 4096);
    QCOMPARE(lidas.linhaLonga, 1);
    QCOMPARE(lidas.linhas.size(), 1);
    QCOMPARE(lidas.linhas[0].size(), 4096);
    QVERIFY(AvisoLinhaLonga(QStringLiteral("/etc/x.ini"), 3).contains(QStringLiteral("linha 3 de /etc/x.ini")));

    // A device or a pipe named like a settings file is refused at once
    // rather than read without end or waited on.
    if (QFile::exists(QStringLiteral("/dev/zero")))
        QVERIFY_THROWS_EXCEPTION(ErroEntradaSaida, LeLinhasIniciais(QStringLiteral("/dev/zero"), 17, 4096));
    const QByteArray fifo = QFile::encodeName(caminho(QStringLiteral("rm4718.ini")));
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    QVERIFY_THROWS_EXCEPTION(ErroEntradaSaida, LeLinhasIniciais(QString::fromLocal8Bit(fifo), 3, 4096));
}

// A line break pasted into a value (the company name, a path) would shift
// every line of a settings file after it: each value stays on its line.
void TestTextFile::linhaQuebradaNaoDeslocaAsOutras()
{
    QCOMPARE(SemControles(QStringLiteral("a\r\nb\tc\x01" "d\x7f")), QStringLiteral("a  b c d "));
    QCOMPARE(SemControles(QStringLiteral("Agrimensura Ltda.")), QStringLiteral("Agrimensura Ltda."));
    const QString arquivo = pasta->filePath(QStringLiteral("rm4718.ini"));
    GravaArquivoTexto(arquivo, {QStringLiteral("Empresa\r\nX"), QStringLiteral("/a.rtm"), QString()});
    QCOMPARE(LeArquivoTexto(arquivo), (QStringList{"Empresa  X", "/a.rtm", ""}));
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_text_file.moc"
