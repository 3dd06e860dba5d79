#include "app/ui/main_window.h"
#include "base/text_file.h"
#include "exchange/ui/open_request_server.h"
#include "ui/support/window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace niv;

// Requests of other programs reaching the running window while the user is
// in a dialog: each waits until the window is free, and never opens inside
// the dialog or inside another request.
class TestOpenRequestWindow : public QObject, public JanelaTeste
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pedidoEsperaODialogoFechar();
    void pedidosNaoSeEmpilhamNaPergunta();

private:
    std::unique_ptr<QTemporaryDir> pasta;
    ServidorAbertura *servidor = nullptr;
    QString nomeServidor;
    // A book file whose Cliente line is `cliente`.
    QString livro(const QString &cliente);
    static int caixasAbertas();
};

void TestOpenRequestWindow::init()
{
    pasta = std::make_unique<QTemporaryDir>();
    criaJanela();
    // Error boxes would wait for a click; none is expected.
    janela->plataforma().mostraMensagem = [](QMessageBox::Icon, const QString &, const QString &texto) {
        QFAIL(qPrintable("unexpected message: " + texto));
    };
    mostraJanela();
    nomeServidor = pasta->filePath(QStringLiteral("servidor"));
    servidor = AtendePedidosAbertura(c(), janela.get(), [this] { janela->Sincroniza(); }, nomeServidor);
    QVERIFY(servidor);
}

void TestOpenRequestWindow::cleanup()
{
    fechaJanela();
    pasta.reset();
}

QString TestOpenRequestWindow::livro(const QString &cliente)
{
    const QString arquivo = pasta->filePath(cliente + QStringLiteral(".niv"));
    GravaArquivoTexto(arquivo, {"BF", cliente, "", "", "", "", "", "FALSE FALSE FALSE 20.00                   FALSE ",
                                "", QString(167, u' ')});
    return arquivo;
}

int TestOpenRequestWindow::caixasAbertas()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        n += qobject_cast<QMessageBox *>(w) && w->isVisible();
    return n;
}

void TestOpenRequestWindow::pedidoEsperaODialogoFechar()
{
    const QString pedido = livro(QStringLiteral("pedido"));
    QSignalSpy atendidos(servidor, &ServidorAbertura::pedidoAtendido);
    QString clienteDentro;
    int atendidosDentro = -1;
    // A dialog of the window, held open for a while by the user.
    QDialog dialogo(janela.get());
    QTimer::singleShot(0, &dialogo, [&] { QVERIFY(EnviaPedidoAbertura(pedido, 0, nomeServidor)); });
    QTimer::singleShot(600, &dialogo, [&] {
        clienteDentro = c().edit1.text;
        atendidosDentro = int(atendidos.size());
        dialogo.accept();
    });
    dialogo.exec();
    QCOMPARE(atendidosDentro, 0);
    QCOMPARE(clienteDentro, QString());
    // Served once the dialog has closed.
    QTRY_COMPARE(atendidos.size(), 1);
    QCOMPARE(w<QLineEdit>("edit1")->text(), QStringLiteral("pedido"));
    QCOMPARE(janela->windowTitle(), "Nivelamento Geométrico - " + pedido);
}

void TestOpenRequestWindow::pedidosNaoSeEmpilhamNaPergunta()
{
    const int quantos = 20;
    QStringList livros;
    for (int i = 0; i <= quantos; ++i)
        livros << livro(QStringLiteral("livro%1").arg(i));
    QSignalSpy atendidos(servidor, &ServidorAbertura::pedidoAtendido);
    QSignalSpy descartados(servidor, &ServidorAbertura::pedidoDescartado);
    // The requests between the first and the last are dropped.
    for (int i = 1; i < quantos; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Open request dropped: "));
    // Unsaved changes: the first request asks "Deseja Salvar as Alterações?"
    // in a real question box.
    c().edit1.text = QStringLiteral("alterado");
    c().Salvo = false;
    janela->Sincroniza();

    // While the box is up the other requests come, one every few
    // milliseconds; the user then answers No to whatever box is in front.
    int enviados = 0;
    int maisCaixas = 0;
    int passosDepois = 0;
    QTimer roteiro;
    roteiro.setInterval(5);
    connect(&roteiro, &QTimer::timeout, this, [&] {
        maisCaixas = std::max(maisCaixas, caixasAbertas());
        if (caixasAbertas() == 0 && enviados == 0)
            return;
        if (enviados < quantos) {
            ++enviados;
            EnviaPedidoAbertura(livros[enviados], 0, nomeServidor);
            return;
        }
        if (++passosDepois < 40)
            return;
        if (auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            caixa->button(QMessageBox::No)->click();
    });
    roteiro.start();
    QVERIFY(EnviaPedidoAbertura(livros[0], 0, nomeServidor));
    QTRY_VERIFY_WITH_TIMEOUT(enviados == quantos && passosDepois >= 40 && caixasAbertas() == 0
                                 && atendidos.size() + descartados.size() == quantos + 1,
                             20000);
    roteiro.stop();

    // One box at a time; the first request, then only the latest.
    QCOMPARE(maisCaixas, 1);
    QCOMPARE(atendidos.size(), 2);
    QCOMPARE(atendidos[0].at(1).toString(), livros[0]);
    QCOMPARE(atendidos[1].at(1).toString(), livros[quantos]);
    QCOMPARE(descartados.size(), quantos - 1);
    QCOMPARE(w<QLineEdit>("edit1")->text(), QStringLiteral("livro%1").arg(quantos));
}

QTEST_MAIN(TestOpenRequestWindow)
#include "tst_open_request_window.moc"
