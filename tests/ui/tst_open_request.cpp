/*
 * Tests how one process asks another to open a book over a local socket: the parsing and forming
 * of request lines, the server that opens books into a TCaderneta, and the choice and checks of
 * the socket's folder. init builds a fresh environment, platform, book and temporary folder, and
 * saves a second book to disk as the target of requests. Each test starts a server through liga,
 * sends requests in this process or by running this executable again with --send, and then checks
 * the book, the platform's records and the server's signals. The Linux-only tests lower the
 * open-file limit with LimiteDescritores, which forces refused connections or a failed accept.
 * main chooses between running the tests and acting as the sending process.
 */
#include "exchange/niv_file.h"
#include "exchange/ui/open_request_server.h"
#include "fieldbook/field_book.h"
#include "support/scripted_platform.h"
#include "support/test_environment.h"

#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

using namespace niv;

namespace {

#ifdef Q_OS_LINUX
// While it lives, this process may open files only up to `folga`
// descriptors past the highest it holds now.
class LimiteDescritores
{
public:
    // Lists /proc/self/fd to find the highest descriptor number now open, then sets the soft
    // RLIMIT_NOFILE to that number plus one plus folga. Example: with descriptors up to 12 and
    // folga 20, the limit becomes 33, so numbers 13 through 32 remain for new files.
    explicit LimiteDescritores(int folga)
    {
        // Stays 0 if the folder cannot be listed, which makes the limit just 1 + folga.
        int maior = 0;
        for (const QString &nome : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::System | QDir::Files))
            maior = std::max(maior, nome.toInt());
        // If the current limits cannot be read, m_ativo stays false and nothing is changed.
        if (::getrlimit(RLIMIT_NOFILE, &m_anterior) != 0)
            return;
        rlimit limite = m_anterior;
        limite.rlim_cur = rlim_t(maior + 1 + folga);
        // Only a real lowering counts. If the computed limit is not below the current one, or
        // setrlimit fails, ativo() reports false and callers skip their test.
        m_ativo = limite.rlim_cur < m_anterior.rlim_cur && ::setrlimit(RLIMIT_NOFILE, &limite) == 0;
    }
    // Puts the earlier limits back only when the constructor changed them.
    ~LimiteDescritores()
    {
        if (m_ativo)
            ::setrlimit(RLIMIT_NOFILE, &m_anterior);
    }
    bool ativo() const { return m_ativo; }

private:
    // The limits before construction, restored by the destructor.
    rlimit m_anterior{};
    bool m_ativo = false;
};
#endif

} // namespace

// Another program asks the running window to open a book through its local
// socket. Run with "--send <server> <wparam> <path>", this program is that
// other program.
class TestOpenRequest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void interpreta_data();
    void interpreta();
    void outroProcessoAbreOLivro();
    void wParamDiferenteDeZeroNaoAbre();
    void mensagensRecusadas_data();
    void mensagensRecusadas();
    void nomeOcupadoPorOutroServidor();
    void umPedidoDeCadaVez();
    void conexoesDemaisNaoDerrubamOSocket();
    void escutaDeNovoQuandoOSocketFecha();
    void pastaDoSocket_data();
    void pastaDoSocket();
    void nomeSemPastaDeExecucao();

private:
    std::unique_ptr<AmbienteTeste> ambiente;
    std::unique_ptr<PlataformaRoteirizada> plataforma;
    // The book that requests open into; tests check its NomeArquivo, edit1.text and Caption.
    std::unique_ptr<TCaderneta> c;
    std::unique_ptr<QTemporaryDir> pasta;
    // Passed to AtendePedidosAbertura with each server; cleanup resets it before the book the
    // server was made with.
    std::unique_ptr<QObject> janela;
    // A path inside the test's own temporary folder, so each test gets an unused name;
    // nomeSemPastaDeExecucao replaces it with the computed default.
    QString nomeServidor;
    QString livro;
    // Counts calls of the refresh callback that liga hands to the server.
    int atualizacoes = 0;

    ServidorAbertura *liga();
};

void TestOpenRequest::init()
{
    ambiente = std::make_unique<AmbienteTeste>();
    plataforma = std::make_unique<PlataformaRoteirizada>();
    // c keeps a reference to plataforma, so plataforma is made first here and reset after c in
    // cleanup.
    c = std::make_unique<TCaderneta>(*plataforma);
    c->NovoNivelamento();
    pasta = std::make_unique<QTemporaryDir>();
    janela = std::make_unique<QObject>();
    nomeServidor = pasta->path() + QStringLiteral("/servidor");
    atualizacoes = 0;

    // A separate book, saved under a path with a blank and an accent, so a served request shows as
    // c taking over its text and path.
    TCaderneta outro(*plataforma);
    outro.NovoNivelamento();
    outro.edit1.text = QStringLiteral("pedido de outro programa");
    outro.NomeArquivo = pasta->path() + QStringLiteral("/obra com espaço.niv");
    GravaArquivo(outro);
    livro = outro.NomeArquivo;
}

// Resets in dependency order: window, then book, then the platform the book refers to, then the
// folder holding the socket and the saved book.
void TestOpenRequest::cleanup()
{
    janela.reset();
    c.reset();
    plataforma.reset();
    pasta.reset();
    ambiente.reset();
}

// Starts a server for c on nomeServidor with a callback that counts refreshes. It returns null
// when listening fails, which callers catch with QVERIFY.
ServidorAbertura *TestOpenRequest::liga()
{
    return AtendePedidosAbertura(*c, janela.get(), [this] { ++atualizacoes; }, nomeServidor);
}

// A valid line is "ABRIR", one blank, a decimal wparam that fits in 32 unsigned bits, one blank,
// then an absolute UTF-8 path with no CR or NUL, at most 4095 bytes in all.
void TestOpenRequest::interpreta_data()
{
    QTest::addColumn<QByteArray>("linha");
    QTest::addColumn<bool>("valida");
    QTest::addColumn<uint>("wParam");
    QTest::addColumn<QString>("caminho");

    QTest::newRow("plain") << QByteArray("ABRIR 0 /obras/a.niv") << true << 0u << "/obras/a.niv";
    QTest::newRow("blanks in path") << QByteArray("ABRIR 0 /obras/a b .niv") << true << 0u
                                    << "/obras/a b .niv";
    QTest::newRow("accents") << QString("ABRIR 0 /obras/Estação.niv").toUtf8() << true << 0u
                             << "/obras/Estação.niv";
    // 4294967295 is 2^32 − 1, the largest uint; the next row adds one and must be refused.
    QTest::newRow("largest wparam") << QByteArray("ABRIR 4294967295 /a") << true << 4294967295u
                                    << "/a";
    QTest::newRow("wparam too large") << QByteArray("ABRIR 4294967296 /a") << false << 0u << "";
    QTest::newRow("negative wparam") << QByteArray("ABRIR -1 /a") << false << 0u << "";
    QTest::newRow("wparam not a number") << QByteArray("ABRIR x /a") << false << 0u << "";
    QTest::newRow("two blanks") << QByteArray("ABRIR  0 /a") << false << 0u << "";
    QTest::newRow("other word") << QByteArray("abrir 0 /a") << false << 0u << "";
    QTest::newRow("no path") << QByteArray("ABRIR 0 ") << false << 0u << "";
    QTest::newRow("no blank") << QByteArray("ABRIR 0") << false << 0u << "";
    QTest::newRow("relative path") << QByteArray("ABRIR 0 a.niv") << false << 0u << "";
    QTest::newRow("carriage return") << QByteArray("ABRIR 0 /a.niv\r") << false << 0u << "";
    // The length 12 is given so that the NUL and the byte after it stay in the array.
    QTest::newRow("nul") << QByteArray("ABRIR 0 /a\0b", 12) << false << 0u << "";
    QTest::newRow("not UTF-8") << QByteArray("ABRIR 0 /obras/\xe7\xe3o") << false << 0u << "";
    // "ABRIR 0 /" takes 9 bytes, so 4086 more bytes make exactly 4095, the longest accepted line;
    // the next row is one byte longer and is refused.
    QTest::newRow("4095 bytes") << "ABRIR 0 /" + QByteArray(4095 - 9, 'a') << true << 0u
                                << "/" + QString(4095 - 9, u'a');
    QTest::newRow("4096 bytes") << "ABRIR 0 /" + QByteArray(4096 - 9, 'a') << false << 0u << "";
}

// A refused line must give no request and a non-empty reason. An accepted one must round-trip:
// FormaPedidoAbertura on the parsed fields gives back the same line plus '\n'.
void TestOpenRequest::interpreta()
{
    QFETCH(QByteArray, linha);
    QFETCH(bool, valida);
    QFETCH(uint, wParam);
    QFETCH(QString, caminho);

    QString motivo;
    const std::optional<PedidoAbertura> pedido = InterpretaPedidoAbertura(linha, &motivo);
    QCOMPARE(pedido.has_value(), valida);
    QCOMPARE(motivo.isEmpty(), valida);
    if (valida) {
        QCOMPARE(pedido->wParam, wParam);
        QCOMPARE(pedido->caminho, caminho);
        QCOMPARE(FormaPedidoAbertura(wParam, caminho), linha + '\n');
    }
}

// Runs this executable again with --send, so the request crosses a real process boundary. The book
// is marked unsaved and the platform is scripted with one Nao answer for the question that causes.
void TestOpenRequest::outroProcessoAbreOLivro()
{
    QVERIFY(liga());
    c->edit1.text = QStringLiteral("alterado");
    c->Salvo = false;
    plataforma->respostas = {Plataforma::Resposta::Nao};

    QProcess remetente;
    remetente.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--send"), nomeServidor, QStringLiteral("0"), livro});
    // Waits up to 20 s for the switch. The sender may still be running then, so it is waited for
    // only when it has not ended.
    QTRY_COMPARE_WITH_TIMEOUT(c->NomeArquivo, livro, 20000);
    if (remetente.state() != QProcess::NotRunning)
        QVERIFY(remetente.waitForFinished(20000));
    QCOMPARE(remetente.exitStatus(), QProcess::NormalExit);
    QCOMPARE(remetente.exitCode(), 0);

    // It asked first, as the book had changes, then opened and refreshed.
    QCOMPARE(plataforma->textos(QStringLiteral("pergunta")).size(), 1);
    QCOMPARE(c->edit1.text, QStringLiteral("pedido de outro programa"));
    QCOMPARE(c->Caption, "Nivelamento Geométrico - " + livro);
    QCOMPARE(atualizacoes, 1);
}

void TestOpenRequest::wParamDiferenteDeZeroNaoAbre()
{
    // With wparam 1 the request counts as served (pedidoAtendido carries 1), yet the book keeps
    // its first name and the platform records nothing, although the book is unsaved.
    ServidorAbertura *servidor = liga();
    QVERIFY(servidor);
    QSignalSpy atendidos(servidor, &ServidorAbertura::pedidoAtendido);
    c->Salvo = false;
    QVERIFY(EnviaPedidoAbertura(livro, 1, nomeServidor));
    QTRY_COMPARE(atendidos.size(), 1);
    QCOMPARE(atendidos.first().at(0).toUInt(), 1u);
    QCOMPARE(c->NomeArquivo, QStringLiteral("semnome.niv"));
    QVERIFY(plataforma->registros.isEmpty());

    // An error of the open itself goes to the program's handler.
    c->Salvo = true;
    // falta.niv was never written, so the open itself fails after the request is accepted.
    QVERIFY(EnviaPedidoAbertura(pasta->path() + QStringLiteral("/falta.niv"), 0, nomeServidor));
    QTRY_COMPARE(atendidos.size(), 2);
    QCOMPARE(plataforma->errosAplicacao().size(), 1);
    // Two refreshes over the two served requests, the one with wparam 1 included.
    QCOMPARE(atualizacoes, 2);
}

void TestOpenRequest::mensagensRecusadas_data()
{
    // Each row's bytes reach the server over a raw socket and must produce exactly one
    // pedidoRecusado carrying the given reason.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("motivo");

    QTest::newRow("too long") << "ABRIR 0 /" + QByteArray(5000, 'a') + '\n' << "line too long";
    // 8000 bytes and no line end: the server has to refuse by length, not wait for a newline.
    QTest::newRow("too long, no line end") << QByteArray(8000, 'a') << "line too long";
    QTest::newRow("bad number") << QByteArray("ABRIR 1x /a.niv\n") << "bad wparam";
    QTest::newRow("other word") << QByteArray("OPEN 0 /a.niv\n") << "not an ABRIR request";
    QTest::newRow("relative") << QByteArray("ABRIR 0 a.niv\n") << "path is not absolute";
    QTest::newRow("unfinished") << QByteArray("ABRIR 0 /a.niv")
                                << "connection closed before the line ended";
}

void TestOpenRequest::mensagensRecusadas()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, motivo);

    ServidorAbertura *servidor = liga();
    QVERIFY(servidor);
    QSignalSpy recusados(servidor, &ServidorAbertura::pedidoRecusado);
    QSignalSpy atendidos(servidor, &ServidorAbertura::pedidoAtendido);
    // Each refusal is also logged as a warning starting with this text. A warning that is missing
    // or different fails the test.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Open request ignored: " + motivo));

    QLocalSocket conexao;
    conexao.connectToServer(nomeServidor);
    QVERIFY(conexao.waitForConnected(5000));
    conexao.write(bytes);
    // The server may cut a line that is too long before it is all written.
    conexao.waitForBytesWritten(5000);
    // Only short lines without a newline are closed from this side, which gives the "connection
    // closed" reason; over-long data is cut by the server.
    if (!bytes.endsWith('\n') && bytes.size() < ServidorAbertura::TamanhoMaximo)
        conexao.disconnectFromServer();

    QTRY_COMPARE(recusados.size(), 1);
    QCOMPARE(recusados.first().at(0).toString(), motivo);
    // Leaves the server 50 ms to serve wrongly before checking that nothing was served.
    QTest::qWait(50);
    QCOMPARE(atendidos.size(), 0);
    QCOMPARE(atualizacoes, 0);
    QCOMPARE(c->NomeArquivo, QStringLiteral("semnome.niv"));
}

void TestOpenRequest::nomeOcupadoPorOutroServidor()
{
    ServidorAbertura *primeiro = liga();
    QVERIFY(primeiro);
    QSignalSpy recusados(primeiro, &ServidorAbertura::pedidoRecusado);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("another program is listening"));
    // A second server on a name already in use must log a warning and return null, leaving the
    // first server in place.
    QCOMPARE(AtendePedidosAbertura(*c, janela.get(), {}, nomeServidor), nullptr);
    // The first window keeps the name and took the check for no request.
    QVERIFY(EnviaPedidoAbertura(livro, 0, nomeServidor));
    QTRY_COMPARE(c->NomeArquivo, livro);
    QCOMPARE(recusados.size(), 0);

    // A name left behind by a window that ended is taken over.
    delete primeiro;
    // Drops the socket file, then writes a plain file under the same name to act as a leftover;
    // liga must still succeed over it.
    QLocalServer::removeServer(nomeServidor);
    QFile sobra(nomeServidor);
    QVERIFY(sobra.open(QIODevice::WriteOnly));
    sobra.close();
    QVERIFY(liga());
    // The default name holds "nivelamento-", which also names the fallback folder checked in
    // nomeSemPastaDeExecucao.
    QVERIFY(NomeServidorAbertura().contains(QLatin1String("nivelamento-")));
}

void TestOpenRequest::umPedidoDeCadaVez()
{
    // A stand-in for the window: busy while `ocupada` says so; a request for
    // "/lento" keeps it in a loop of its own, as a question box does.
    bool ocupada = true;
    int profundidade = 0;
    int maiorProfundidade = 0;
    QStringList atendidos;
    // The handler tracks nesting depth. maiorProfundidade above 1 would mean a request was served
    // from inside another request's nested loop.
    ServidorAbertura servidor([&](const PedidoAbertura &pedido) {
        maiorProfundidade = std::max(maiorProfundidade, ++profundidade);
        atendidos << pedido.caminho;
        if (pedido.caminho == u"/lento") {
            QEventLoop laco;
            // From inside the nested loop for /lento, sends /x then /y; /y replaces /x while they
            // wait.
            QTimer::singleShot(0, &laco, [&] {
                QVERIFY(EnviaPedidoAbertura(QStringLiteral("/x"), 0, nomeServidor));
                QVERIFY(EnviaPedidoAbertura(QStringLiteral("/y"), 0, nomeServidor));
            });
            // The nested loop runs for 400 ms, long enough for both requests to arrive.
            QTimer::singleShot(400, &laco, &QEventLoop::quit);
            laco.exec();
        }
        --profundidade;
    });
    // While this returns true, the server holds requests back instead of serving them.
    servidor.ocupado = [&] { return ocupada; };
    QVERIFY(servidor.Escuta(nomeServidor));
    QSignalSpy descartados(&servidor, &ServidorAbertura::pedidoDescartado);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Open request dropped: /a "));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Open request dropped: /b "));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Open request dropped: /x "));

    // While the window is busy nothing is served, and only the latest waits.
    for (const char *caminho : {"/a", "/b", "/c"})
        QVERIFY(EnviaPedidoAbertura(QString::fromLatin1(caminho), 0, nomeServidor));
    // /a and /b are each dropped when a newer request arrives; /c is kept waiting.
    QTRY_COMPARE(descartados.size(), 2);
    // 250 ms more with the window busy: /c must still not be served.
    QTest::qWait(250);
    QVERIFY(atendidos.isEmpty());
    ocupada = false;
    QTRY_COMPARE(atendidos, QStringList{"/c"});

    // Requests that come while one is served wait for it to end.
    QVERIFY(EnviaPedidoAbertura(QStringLiteral("/lento"), 0, nomeServidor));
    // /lento ends first, then only /y is served; /x was the third drop.
    QTRY_COMPARE(atendidos, (QStringList{"/c", "/lento", "/y"}));
    QCOMPARE(maiorProfundidade, 1);
    QCOMPARE(descartados.size(), 3);
    QCOMPARE(descartados.last().at(0).toString(), QStringLiteral("/x"));
}

void TestOpenRequest::conexoesDemaisNaoDerrubamOSocket()
{
#ifdef Q_OS_LINUX
    // 150 clients against a limit of 200 free descriptors. The server must keep ConexoesMaximas
    // connections, refuse every other one with conexaoRecusada, and stay listening.
    ServidorAbertura *servidor = liga();
    QVERIFY(servidor);
    QSignalSpy recusadas(servidor, &ServidorAbertura::conexaoRecusada);
    QSignalSpy atendidos(servidor, &ServidorAbertura::pedidoAtendido);
    const int clientes = 150;
    {
        // Room for the clients and a few more, not for the server to keep a
        // connection for each.
        LimiteDescritores limite(clientes + 50);
        if (!limite.ativo())
            QSKIP("the limit of open files cannot be lowered here");
        std::vector<std::unique_ptr<QLocalSocket>> conexoes;
        for (int i = 0; i < clientes; ++i) {
            conexoes.push_back(std::make_unique<QLocalSocket>());
            conexoes.back()->connectToServer(nomeServidor);
        }
        // Every client past ConexoesMaximas must be refused; the 20 s allows for the slow
        // connects.
        QTRY_COMPARE_WITH_TIMEOUT(recusadas.size(), clientes - ServidorAbertura::ConexoesMaximas, 20000);
        QCOMPARE(servidor->conexoesAbertas(), ServidorAbertura::ConexoesMaximas);
        QVERIFY(servidor->escutando());
    }
    // Leaving the block destroys the clients and restores the limit, after which the server must
    // close every connection it kept.
    QTRY_COMPARE(servidor->conexoesAbertas(), 0);
    // Once the flood is gone the window takes requests as before.
    QVERIFY(EnviaPedidoAbertura(livro, 0, nomeServidor));
    QTRY_COMPARE(atendidos.size(), 1);
    QCOMPARE(c->NomeArquivo, livro);
#else
    QSKIP("the limit of open files is set this way on Linux");
#endif
}

void TestOpenRequest::escutaDeNovoQuandoOSocketFecha()
{
#ifdef Q_OS_LINUX
    ServidorAbertura *servidor = liga();
    QVERIFY(servidor);
    QSignalSpy retomadas(servidor, &ServidorAbertura::escutaRetomada);
    QSignalSpy atendidos(servidor, &ServidorAbertura::pedidoAtendido);
    {
        // Only 20 descriptors are free, so the loop below can fill them all quickly.
        LimiteDescritores limite(20);
        if (!limite.ativo())
            QSKIP("the limit of open files cannot be lowered here");
        // Every descriptor taken but the one the client's connection takes:
        // the system cannot give the server one to accept it, and the
        // socket closes itself.
        std::vector<int> tomados;
        // Closes every taken descriptor on leaving the block, even when a QVERIFY returns early.
        const auto solta = qScopeGuard([&] {
            for (int fd : tomados)
                ::close(fd);
        });
        // Opens /dev/null until the lowered limit refuses, so no descriptor is left free.
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            tomados.push_back(fd);
        QVERIFY(!tomados.empty());
        ::close(tomados.back());
        tomados.pop_back();
        QLocalSocket cliente;
        cliente.connectToServer(nomeServidor);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("stopped listening"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("listening again on"));
        // escutaRetomada must come within 5 s, after the warnings for the lost socket and the new
        // one.
        QTRY_COMPARE_WITH_TIMEOUT(retomadas.size(), 1, 5000);
    }
    QVERIFY(servidor->escutando());
    QVERIFY(EnviaPedidoAbertura(livro, 0, nomeServidor));
    QTRY_COMPARE(atendidos.size(), 1);
    QCOMPARE(c->NomeArquivo, livro);
#else
    QSKIP("the limit of open files is set this way on Linux");
#endif
}

void TestOpenRequest::pastaDoSocket_data()
{
    // Each case names what is placed at the folder path before PastaSoDoUsuario checks it.
    QTest::addColumn<QString>("caso");
    QTest::addColumn<bool>("aceita");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("missing: made") << "missing" << true << "";
    QTest::newRow("own, open to others: closed") << "open" << true << "";
    QTest::newRow("own socket of an earlier run: replaced") << "socket" << true << "";
    QTest::newRow("another user's folder") << "other folder" << false << "belongs to another user";
    QTest::newRow("another user's file") << "other file" << false << "belongs to another user";
    QTest::newRow("link to an own folder") << "link" << false << "a symbolic link";
    QTest::newRow("own plain file") << "file" << false << "not a folder";
}

void TestOpenRequest::pastaDoSocket()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, caso);
    QFETCH(bool, aceita);
    QFETCH(QString, motivo);
    const QString alvo = pasta->filePath(QStringLiteral("nivelamento-teste"));
    const QByteArray nome = QFile::encodeName(alvo);
    // Owner given to the other-user cases; chown to another user needs root, hence the skip below.
    const uid_t outro = 65534;
    if (caso.startsWith(u"other") && ::geteuid() != 0)
        QSKIP("only the administrator can give a file to another user");
    if (caso == u"open") {
        // mkdir's mode is narrowed by the umask, so chmod sets exactly 0755, open to others, which
        // the check must tighten to 0700.
        QVERIFY(::mkdir(nome.constData(), 0755) == 0);
        QVERIFY(::chmod(nome.constData(), 0755) == 0);
    } else if (caso == u"socket") {
        // Binding a Unix socket leaves a socket file at the path after close, as an earlier run
        // would.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un endereco{};
        endereco.sun_family = AF_UNIX;
        // sun_path must also hold the terminating zero, which the zeroed endereco supplies.
        QVERIFY(size_t(nome.size()) < sizeof(endereco.sun_path));
        std::memcpy(endereco.sun_path, nome.constData(), size_t(nome.size()));
        QVERIFY(::bind(fd, reinterpret_cast<sockaddr *>(&endereco), sizeof(endereco)) == 0);
        ::close(fd);
    } else if (caso == u"other folder") {
        QVERIFY(::mkdir(nome.constData(), 0700) == 0);
        QVERIFY(::chown(nome.constData(), outro, outro) == 0);
    } else if (caso == u"other file" || caso == u"file") {
        QFile planta(alvo);
        QVERIFY(planta.open(QIODevice::WriteOnly));
        planta.close();
        if (caso == u"other file")
            QVERIFY(::chown(nome.constData(), outro, outro) == 0);
    } else if (caso == u"link") {
        QVERIFY(QDir().mkdir(pasta->filePath(QStringLiteral("destino"))));
        QVERIFY(QFile::link(pasta->filePath(QStringLiteral("destino")), alvo));
    }

    QString razao;
    // An accepted path must end up as a real folder owned by this user with mode exactly 0700 and
    // no reason given.
    QCOMPARE(PastaSoDoUsuario(alvo, true, &razao), aceita);
    if (aceita) {
        struct stat estado{};
        QVERIFY(::lstat(nome.constData(), &estado) == 0);
        QVERIFY(S_ISDIR(estado.st_mode));
        QCOMPARE(estado.st_uid, ::geteuid());
        QCOMPARE(estado.st_mode & 0777, mode_t(0700));
        QVERIFY(razao.isEmpty());
    } else {
        // Only the end of the reason is compared, and the full reason is printed on failure.
        QVERIFY2(razao.endsWith(motivo), qPrintable(razao));
    }
#else
    QSKIP("folder owners and modes are those of Unix");
#endif
}

void TestOpenRequest::nomeSemPastaDeExecucao()
{
#ifdef Q_OS_UNIX
    // No usable runtime folder: the socket goes into a folder of the user's
    // own in the temporary folder.
    const QByteArray execucao = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray temporaria = qgetenv("TMPDIR");
    // Restores both variables on exit, unsetting any that were absent before.
    const auto devolve = qScopeGuard([&] {
        for (const auto &[variavel, valor] : {std::pair{"XDG_RUNTIME_DIR", execucao}, std::pair{"TMPDIR", temporaria}}) {
            if (valor.isNull())
                qunsetenv(variavel);
            else
                qputenv(variavel, valor);
        }
    });
    // Both the runtime folder named and the one the toolkit falls back on
    // are plain files.
    const passwd *conta = ::getpwuid(::geteuid());
    QVERIFY(conta);
    // Plain files under both names make each runtime folder unusable.
    for (const QString &planta : {QStringLiteral("planted"), "runtime-" + QString::fromLocal8Bit(conta->pw_name)}) {
        QFile arquivo(pasta->filePath(planta));
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(pasta->filePath(QStringLiteral("planted"))));
    qputenv("TMPDIR", QFile::encodeName(pasta->path()));
    // The expected fallback is nivelamento-<uid> in TMPDIR, e.g. uid 1000 gives nivelamento-1000,
    // with the socket abertura inside it.
    const QString propria = pasta->filePath(QStringLiteral("nivelamento-%1").arg(::geteuid()));

    const QString nome = NomeServidorAbertura();
    QCOMPARE(nome, propria + QStringLiteral("/abertura"));
    struct stat estado{};
    QVERIFY(::lstat(QFile::encodeName(propria).constData(), &estado) == 0);
    QVERIFY(S_ISDIR(estado.st_mode));
    QCOMPARE(estado.st_mode & 0777, mode_t(0700));
    nomeServidor = nome;
    QVERIFY(liga());
    // Uses only the path, so the request reaching the server shows that the default name is the
    // one just computed.
    QVERIFY(EnviaPedidoAbertura(livro));
    QTRY_COMPARE(c->NomeArquivo, livro);

    // Taken by another user: no name, and the window takes no requests.
    if (::geteuid() == 0) {
        janela.reset();
        // Once the fallback folder belongs to another user, NomeServidorAbertura must log why and
        // return an empty name.
        QVERIFY(::chown(QFile::encodeName(propria).constData(), 65534, 65534) == 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("belongs to another user"));
        QCOMPARE(NomeServidorAbertura(), QString());
    }
#else
    QSKIP("the runtime folder is that of Unix");
#endif
}

int main(int argc, char **argv)
{
    // With --send and exactly three more arguments, acts as the sending process: exit 2 if wparam
    // is not an unsigned number, 1 if sending fails, 0 on success.
    if (argc == 5 && std::strcmp(argv[1], "--send") == 0) {
        QCoreApplication app(argc, argv);
        bool ok = false;
        const uint wParam = QString::fromLocal8Bit(argv[3]).toUInt(&ok);
        if (!ok)
            return 2;
        return EnviaPedidoAbertura(QString::fromLocal8Bit(argv[4]), wParam,
                                   QString::fromLocal8Bit(argv[2]))
                   ? 0
                   : 1;
    }
    // Without --send, runs the tests; their sockets, timers and event loops need the application
    // object.
    QCoreApplication app(argc, argv);
    TestOpenRequest teste;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_open_request.moc"
