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
    void noLugarSemEspacoMantemOArquivo_data();
    void noLugarSemEspacoMantemOArquivo();
    void alvoTrocadoNaoESubstituido_data();
    void alvoTrocadoNaoESubstituido();
    void novoArquivoTemAsPermissoesDoAnterior();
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
        GravacaoArquivo gravacao(relatorio);
        QVERIFY(gravacao.Saida().write(QByteArray(200000, 'p')) > 0);
    }
    QCOMPARE(conteudo(relatorio), QByteArray("%PDF antigo"));
    QCOMPARE(QDir(pasta->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"relatorio.pdf"});
    {
        GravacaoArquivo gravacao(relatorio);
        QVERIFY(gravacao.Saida().write("%PDF novo") > 0);
        gravacao.Conclui();
    }
    QCOMPARE(conteudo(relatorio), QByteArray("%PDF novo"));
    {
        // Too large for the disk: reported at the end with its cause.
        GravacaoArquivo gravacao(relatorio);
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
    QVERIFY_THROWS_EXCEPTION(ErroEntradaSaida, GravacaoArquivo{relatorio});
    QCOMPARE(conteudo(relatorio), QByteArray("%PDF novo"));
#endif
}

void TestTextFile::noLugarSemEspacoMantemOArquivo_data()
{
    QTest::addColumn<bool>("discoCheio");
    QTest::addColumn<QString>("causa");
    // The new book is larger than the old one, and the room past the old
    // one's size is missing: on the disk, or under the user's limit.
    QTest::newRow("a full file system") << true << "No space left on device";
    QTest::newRow("a limit on the size of a file") << false << "File too large";
}

// Where no file can be made beside the book, it is written in place; a disk
// that cannot hold the new book fails before the old one is touched.
void TestTextFile::noLugarSemEspacoMantemOArquivo()
{
#ifdef Q_OS_UNIX
    QFETCH(bool, discoCheio);
    QFETCH(QString, causa);
    const QString raiz = caminho(QStringLiteral("disco"));
    QVERIFY(QDir().mkdir(raiz));
    std::unique_ptr<Montagem> disco;
    if (discoCheio) {
        disco = Montagem::Memoria(raiz, 64 * 1024);
        if (!disco->ativa())
            QSKIP(qPrintable(QStringLiteral("no small file system to fill: ") + disco->motivo()));
    }
    const QString compartilhada = raiz + QStringLiteral("/compartilhada");
    QVERIFY(QDir().mkdir(compartilhada));
    const QString livro = compartilhada + QStringLiteral("/livro.niv");
    const QByteArray antigo = "BF\r\n" + QByteArray(8000, 'a');
    escreve(livro, antigo);
    const QByteArray novo = "BF\r\n" + QByteArray(30000, 'n');
    // What is left of 64 KB once this is there is less than the new book
    // needs past the old one's size, though more than the old one frees.
    const QString enchimento = raiz + QStringLiteral("/enchimento");
    if (discoCheio)
        escreve(enchimento, QByteArray(40 * 1024, 'e'));
    QVERIFY(::chmod(QFile::encodeName(compartilhada).constData(), 0555) == 0);
    const auto devolve = qScopeGuard([&] { ::chmod(QFile::encodeName(compartilhada).constData(), 0755); });
    {
        ComoUsuarioComum usuario;
        if (!usuario.ativo())
            QSKIP("the administrator's power over permissions cannot be put aside here");
        std::unique_ptr<LimiteGravacao> limite;
        if (!discoCheio) {
            limite = std::make_unique<LimiteGravacao>(20000);
            QVERIFY(limite->ativo());
        }
        try {
            GravaBytesArquivo(livro, novo);
            QFAIL("a book that did not fit was reported as written");
        } catch (const ErroEntradaSaida &e) {
            QVERIFY2(e.mensagem().contains(causa), qPrintable(e.mensagem()));
            QVERIFY(e.mensagem().contains(livro));
        }
        QCOMPARE(conteudo(livro), antigo);
        QCOMPARE(QFileInfo(livro).size(), antigo.size());
    }
    // With room again the same write goes through, in place.
    if (discoCheio)
        QVERIFY(QFile::remove(enchimento));
    ComoUsuarioComum usuario;
    GravaBytesArquivo(livro, novo);
    QCOMPARE(conteudo(livro), novo);
    // A smaller book then ends where its bytes end.
    GravaBytesArquivo(livro, "BF\r\n");
    QCOMPARE(conteudo(livro), QByteArray("BF\r\n"));
    QCOMPARE(QDir(compartilhada).entryList(QDir::Files | QDir::Hidden), QStringList{"livro.niv"});
#else
    QSKIP("folder permissions are those of Unix");
#endif
}

void TestTextFile::alvoTrocadoNaoESubstituido_data()
{
    QTest::addColumn<bool>("existia");
    QTest::addColumn<QString>("troca");
    QTest::newRow("a file swapped for a pipe") << true << "pipe";
    QTest::newRow("a file swapped for a link to another file") << true << "link";
    QTest::newRow("a file swapped for another file") << true << "file";
    QTest::newRow("a new name taken by a pipe") << false << "pipe";
    QTest::newRow("a new name taken by a link to another file") << false << "link";
}

// What stands at the name when the write ends is what was there when it
// began, or the new file does not take its place: a pipe, a link or another
// file put there in the meantime stays as it is.
void TestTextFile::alvoTrocadoNaoESubstituido()
{
#ifdef Q_OS_UNIX
    QFETCH(bool, existia);
    QFETCH(QString, troca);
    const QString saida = caminho(QStringLiteral("saida.txt"));
    const QString outro = caminho(QStringLiteral("outro.txt"));
    escreve(outro, "outro");
    if (existia)
        escreve(saida, "anterior");
    {
        GravacaoArquivo gravacao(saida);
        QVERIFY(gravacao.Saida().write("novo") > 0);
        QFile::remove(saida);
        if (troca == u"pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(saida).constData(), 0600), 0);
        else if (troca == u"link")
            QVERIFY(QFile::link(outro, saida));
        else
            escreve(saida, "trocado");
        try {
            gravacao.Conclui();
            QFAIL("the new file took the place of what was put there in the meantime");
        } catch (const ErroEntradaSaida &e) {
            QVERIFY2(e.mensagem().contains(QStringLiteral("mudou enquanto era gravado")), qPrintable(e.mensagem()));
            QVERIFY(e.mensagem().contains(saida));
        }
    }
    const QFileInfo info(saida);
    if (troca == u"pipe") {
        QVERIFY(!info.isFile() && info.exists());
    } else if (troca == u"link") {
        QVERIFY(info.isSymLink());
    } else {
        QCOMPARE(conteudo(saida), QByteArray("trocado"));
    }
    QCOMPARE(conteudo(outro), QByteArray("outro"));
    QCOMPARE(QDir(pasta->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             (QStringList{"outro.txt", "saida.txt"}));
#else
    QSKIP("the new file's place is checked on Unix");
#endif
}

// Replacing a file changes nobody's access to it; a new file gets what the
// user's mask allows.
void TestTextFile::novoArquivoTemAsPermissoesDoAnterior()
{
#ifdef Q_OS_UNIX
    const QString livro = caminho(QStringLiteral("livro.niv"));
    escreve(livro, "antigo");
    QVERIFY(::chmod(QFile::encodeName(livro).constData(), 0640) == 0);
    GravaBytesArquivo(livro, "novo");
    struct stat estado{};
    QCOMPARE(::stat(QFile::encodeName(livro).constData(), &estado), 0);
    QCOMPARE(estado.st_mode & 07777, mode_t(0640));

    const mode_t mascara = ::umask(027);
    const auto devolve = qScopeGuard([&] { ::umask(mascara); });
    const QString novo = caminho(QStringLiteral("novo.niv"));
    GravaBytesArquivo(novo, "novo");
    QCOMPARE(::stat(QFile::encodeName(novo).constData(), &estado), 0);
    QCOMPARE(estado.st_mode & 07777, mode_t(0640));
#else
    QSKIP("permissions are those of Unix");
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
