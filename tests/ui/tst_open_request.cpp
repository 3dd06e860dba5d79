#include "exchange/niv_file.h"
#include "exchange/ui/open_request_server.h"
#include "fieldbook/field_book.h"
#include "support/scripted_platform.h"
#include "support/test_environment.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>

using namespace niv;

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

private:
    std::unique_ptr<AmbienteTeste> ambiente;
    std::unique_ptr<PlataformaRoteirizada> plataforma;
    std::unique_ptr<TCaderneta> c;
    std::unique_ptr<QTemporaryDir> pasta;
    std::unique_ptr<QObject> janela;
    QString nomeServidor;
    QString livro;
    int atualizacoes = 0;

    ServidorAbertura *liga();
};

void TestOpenRequest::init()
{
    ambiente = std::make_unique<AmbienteTeste>();
    plataforma = std::make_unique<PlataformaRoteirizada>();
    c = std::make_unique<TCaderneta>(*plataforma);
    c->NovoNivelamento();
    pasta = std::make_unique<QTemporaryDir>();
    janela = std::make_unique<QObject>();
    nomeServidor = pasta->path() + QStringLiteral("/servidor");
    atualizacoes = 0;

    TCaderneta outro(*plataforma);
    outro.NovoNivelamento();
    outro.edit1.text = QStringLiteral("pedido de outro programa");
    outro.NomeArquivo = pasta->path() + QStringLiteral("/obra com espaço.niv");
    GravaArquivo(outro);
    livro = outro.NomeArquivo;
}

void TestOpenRequest::cleanup()
{
    janela.reset();
    c.reset();
    plataforma.reset();
    pasta.reset();
    ambiente.reset();
}

ServidorAbertura *TestOpenRequest::liga()
{
    return AtendePedidosAbertura(*c, janela.get(), [this] { ++atualizacoes; }, nomeServidor);
}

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
    QTest::newRow("nul") << QByteArray("ABRIR 0 /a\0b", 12) << false << 0u << "";
    QTest::newRow("not UTF-8") << QByteArray("ABRIR 0 /obras/\xe7\xe3o") << false << 0u << "";
    QTest::newRow("4095 bytes") << "ABRIR 0 /" + QByteArray(4095 - 9, 'a') << true << 0u
                                << "/" + QString(4095 - 9, u'a');
    QTest::newRow("4096 bytes") << "ABRIR 0 /" + QByteArray(4096 - 9, 'a') << false << 0u << "";
}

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

void TestOpenRequest::outroProcessoAbreOLivro()
{
    QVERIFY(liga());
    c->edit1.text = QStringLiteral("alterado");
    c->Salvo = false;
    plataforma->respostas = {Plataforma::Resposta::Nao};

    QProcess remetente;
    remetente.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--send"), nomeServidor, QStringLiteral("0"), livro});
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
    QVERIFY(EnviaPedidoAbertura(pasta->path() + QStringLiteral("/falta.niv"), 0, nomeServidor));
    QTRY_COMPARE(atendidos.size(), 2);
    QCOMPARE(plataforma->errosAplicacao().size(), 1);
    QCOMPARE(atualizacoes, 2);
}

void TestOpenRequest::mensagensRecusadas_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("motivo");

    QTest::newRow("too long") << "ABRIR 0 /" + QByteArray(5000, 'a') + '\n' << "line too long";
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
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Open request ignored: " + motivo));

    QLocalSocket conexao;
    conexao.connectToServer(nomeServidor);
    QVERIFY(conexao.waitForConnected(5000));
    conexao.write(bytes);
    // The server may cut a line that is too long before it is all written.
    conexao.waitForBytesWritten(5000);
    if (!bytes.endsWith('\n') && bytes.size() < ServidorAbertura::TamanhoMaximo)
        conexao.disconnectFromServer();

    QTRY_COMPARE(recusados.size(), 1);
    QCOMPARE(recusados.first().at(0).toString(), motivo);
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
    QCOMPARE(AtendePedidosAbertura(*c, janela.get(), {}, nomeServidor), nullptr);
    // The first window keeps the name and took the check for no request.
    QVERIFY(EnviaPedidoAbertura(livro, 0, nomeServidor));
    QTRY_COMPARE(c->NomeArquivo, livro);
    QCOMPARE(recusados.size(), 0);

    // A name left behind by a window that ended is taken over.
    delete primeiro;
    QLocalServer::removeServer(nomeServidor);
    QFile sobra(nomeServidor);
    QVERIFY(sobra.open(QIODevice::WriteOnly));
    sobra.close();
    QVERIFY(liga());
    QVERIFY(NomeServidorAbertura().contains(QLatin1String("nivelamento-")));
}

int main(int argc, char **argv)
{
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
    QCoreApplication app(argc, argv);
    TestOpenRequest teste;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_open_request.moc"
