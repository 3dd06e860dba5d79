/*
 * Drives the Info menu from the main-window fixture: the about box, the update-history window and
 * the F1 help key. init creates the window, scripts its dialogs and replaces two platform hooks.
 * Help requests are flattened into file|command|data strings in pedidosAjuda, and opened URLs are
 * recorded in enderecos and reported as opened. Each test arms QuandoModal with checks for the
 * expected window type, triggers the menu action that opens it, and then asserts through visto
 * that the checks ran.
 */
#include "app/program_version.h"
#include "app/ui/about_box_widget.h"
#include "app/ui/history_window.h"
#include "base/dictionary.h"
#include "ui/support/modal_wait.h"
#include "ui/support/window_fixture.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextEdit>
#include <QtTest>

using namespace niv;

// The Info menu's windows (the about box and the update history) and the
// help key, from the main window.
class TestInfoMenu : public QObject, public JanelaTeste, public CaixasRoteirizadas
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sobreAbreEFecha_data();
    void sobreAbreEFecha();
    void linkDoSobreAbreONavegador();
    void historicoGuardaOQueFoiEscrito();
    void historicoNaoAceitaArquivos();
    void f1NaJanela_data();
    void f1NaJanela();
    void f1ComMenuAberto();
    void f1NumDialogoNaoPedeNada();
    void f1AbreOArquivoNoDesktop();

private:
    // The requests that reach the help viewer: "file|command|data".
    QStringList pedidosAjuda;
    // Every URL the platform was asked to open, in order.
    QList<QUrl> enderecos;
};

void TestInfoMenu::init()
{
    criaJanela();
    roteirizaCaixas(janela->plataforma());
    pedidosAjuda.clear();
    enderecos.clear();
    janela->ajuda().HtmlHelp = [this](const QString &arquivo, const PedidoHtmlHelp &pedido) {
        pedidosAjuda.append(
            QStringLiteral("%1|%2|%3").arg(arquivo).arg(pedido.comando).arg(pedido.dados.toString()));
    };
    janela->plataforma().abreEndereco = [this](const QUrl &endereco) {
        enderecos.append(endereco);
        return true;
    };
    mostraJanela();
}

void TestInfoMenu::cleanup()
{
    fechaJanela();
}

void TestInfoMenu::sobreAbreEFecha_data()
{
    QTest::addColumn<int>("idioma");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("modulo");
    QTest::addColumn<QString>("versao");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("dica");
    // Each row sets a dictionary language and the texts the about box must show in it.
    QTest::newRow("Portuguese") << int(Dicionario::Nativo) << "Nivelamento Geométrico - Caderneta de Campo"
                                << "Módulo de Nivelamento Geométrico" << "Versão" << "OK"
                                << "Visite a página do fabricante";
    QTest::newRow("Spanish") << int(Dicionario::Espanhol) << "Nivelación Geométrica - Libreta de Campo"
                             << "Módulo de Nivelación Geométrica" << "Versión" << "Aceptar"
                             << "Visite la página del fabricante";
}

void TestInfoMenu::sobreAbreEFecha()
{
    QFETCH(int, idioma);
    QFETCH(QString, titulo);
    QFETCH(QString, modulo);
    QFETCH(QString, versao);
    QFETCH(QString, ok);
    QFETCH(QString, dica);
    Dicionario::global().DefineIdioma(idioma);
    bool visto = false;
    QuandoModal<JanelaSobre>(
        [&](JanelaSobre &sobre) {
            QCOMPARE(sobre.windowTitle(), titulo);
            // Minimum and maximum are equal, so the box is fixed at 407 by 515.
            QCOMPARE(sobre.minimumSize(), QSize(407, 515));
            QCOMPARE(sobre.maximumSize(), QSize(407, 515));
            QCOMPARE(sobre.findChild<QLabel *>(QStringLiteral("Label1"))->text(), modulo);
            QCOMPARE(sobre.findChild<QLabel *>(QStringLiteral("versao"))->text(), versao);
            QCOMPARE(sobre.findChild<QLabel *>(QStringLiteral("Label7"))->text(), VersaoPrograma());
            // The size label must read a whole number followed by KB.
            QVERIFY(QRegularExpression(QStringLiteral("^\\d+ KB$"))
                        .match(sobre.findChild<QLabel *>(QStringLiteral("Label5"))->text())
                        .hasMatch());
            QCOMPARE(sobre.findChild<QLabel *>(QStringLiteral("LMDSimpleLabel2"))->toolTip(), dica);
            const QLabel *image1 = sobre.findChild<QLabel *>(QStringLiteral("Image1"));
            QCOMPARE(image1->pixmap().size(), QSize(383, 326));
            auto *button1 = sobre.findChild<QPushButton *>(QStringLiteral("Button1"));
            QCOMPARE(button1->text(), ok);
            // Clicking OK must hide the box before the callback returns.
            clica(button1);
            QVERIFY(!sobre.isVisible());
        },
        &visto);
    w<QAction>("sobre1")->trigger();
    QVERIFY(visto);
    // Made for one showing and gone once closed.
    QVERIFY(janela->findChildren<JanelaSobre *>().isEmpty());
    // No message was recorded while the box was shown.
    QVERIFY(mensagens.isEmpty());
}

void TestInfoMenu::linkDoSobreAbreONavegador()
{
    bool visto = false;
    QuandoModal<JanelaSobre>(
        [&](JanelaSobre &sobre) {
            auto *link = sobre.findChild<QLabel *>(QStringLiteral("LMDSimpleLabel2"));
            QCOMPARE(link->text(), QStringLiteral("www.example.com"));
            // Clicked 4 pixels from the left at mid-height, which lands on the link text.
            QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(4, link->height() / 2));
            // The box stays open over the browser.
            QVERIFY(sobre.isVisible());
        },
        &visto);
    w<QAction>("sobre1")->trigger();
    QVERIFY(visto);
    // The host shown without a scheme is opened with http added.
    QCOMPARE(enderecos, QList<QUrl>{QUrl(QStringLiteral("http://www.example.com"))});
}

void TestInfoMenu::historicoGuardaOQueFoiEscrito()
{
    // The history window has no translator: Portuguese in every language.
    Dicionario::global().DefineIdioma(Dicionario::Espanhol);
    JanelaHistorico *primeira = nullptr;
    int rolagem = -1;
    bool visto = false;
    QuandoModal<JanelaHistorico>(
        [&](JanelaHistorico &historico) {
            primeira = &historico;
            QCOMPARE(historico.objectName(), QStringLiteral("aLog"));
            QCOMPARE(historico.windowTitle(), QStringLiteral("Histórico de Atualizações"));
            QCOMPARE(historico.findChild<QPushButton *>(QStringLiteral("Button1"))->text(),
                     QStringLiteral("Fechar"));
            QTextEdit *texto = historico.texto();
            QVERIFY(texto->toPlainText().contains(VersaoPrograma()));
            texto->setFocus();
            texto->moveCursor(QTextCursor::Start);
            QTest::keyClicks(texto, "Nota do topografo. ");
            QScrollBar *barra = texto->verticalScrollBar();
            // Half the scroll range is set and kept, to check on reopening that it was preserved.
            rolagem = barra->maximum() / 2;
            barra->setValue(rolagem);
            clica(historico.findChild<QPushButton *>(QStringLiteral("Button1")));
        },
        &visto);
    w<QAction>("Histrico1")->trigger();
    QVERIFY(visto);
    // Closed but not deleted: the pointer stays usable for the identity check on the next opening.
    QVERIFY(!primeira->isVisible());

    // Opened again in the same run: the same window, as it was left.
    QuandoModal<JanelaHistorico>(
        [&](JanelaHistorico &historico) {
            QCOMPARE(&historico, primeira);
            QVERIFY(historico.texto()->toPlainText().startsWith(QStringLiteral("Nota do topografo. ")));
            QCOMPARE(historico.texto()->verticalScrollBar()->value(), rolagem);
            clica(historico.findChild<QPushButton *>(QStringLiteral("Button1")));
        },
        &visto);
    w<QAction>("Histrico1")->trigger();
    QVERIFY(visto);
    // Only one history window ever exists under the main window.
    QCOMPARE(janela->findChildren<JanelaHistorico *>().size(), 1);
}

void TestInfoMenu::historicoNaoAceitaArquivos()
{
    bool visto = false;
    QuandoModal<JanelaHistorico>(
        [&](JanelaHistorico &historico) {
            QTextEdit *texto = historico.texto();
            texto->moveCursor(QTextCursor::Start);
            const QPointF ponto = texto->cursorRect().center();
            // Sends a drag-enter and then a drop at the caret to the text viewport; returns true
            // if either event was accepted.
            const auto solta = [&](QMimeData &dados) {
                QDragEnterEvent entra(ponto.toPoint(), Qt::CopyAction, &dados, Qt::LeftButton, {});
                QApplication::sendEvent(texto->viewport(), &entra);
                QDropEvent soltura(ponto, Qt::CopyAction, &dados, Qt::LeftButton, {});
                QApplication::sendEvent(texto->viewport(), &soltura);
                return entra.isAccepted() || soltura.isAccepted();
            };
            const QString antes = texto->toPlainText();

            QMimeData arquivo;
            // A file drag carries both a local URL and its path as text; it must be refused
            // outright, with the text left unchanged.
            arquivo.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/livro.niv"))});
            arquivo.setText(QStringLiteral("/tmp/livro.niv"));
            QVERIFY(!solta(arquivo));
            QCOMPARE(texto->toPlainText(), antes);

            // Text dragged in from elsewhere is taken, as typed text is.
            QMimeData palavras;
            palavras.setText(QStringLiteral("arrastado "));
            QVERIFY(solta(palavras));
            QVERIFY(texto->toPlainText().contains(QStringLiteral("arrastado ")));

            clica(historico.findChild<QPushButton *>(QStringLiteral("Button1")));
        },
        &visto);
    w<QAction>("Histrico1")->trigger();
    QVERIFY(visto);
}

void TestInfoMenu::f1NaJanela_data()
{
    QTest::addColumn<QString>("controle");
    // Each control F1 is pressed in: the grid, a header field and a check box.
    QTest::newRow("in the grid") << "sg1";
    QTest::newRow("in a header field") << "edit1";
    QTest::newRow("on a check box") << "cb1";
}

void TestInfoMenu::f1NaJanela()
{
    QFETCH(QString, controle);
    foca(janela->findChild<QWidget *>(controle));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    // All three send the same context number into the help file with the HH_HELP_CONTEXT command.
    QCOMPARE(pedidosAjuda, QStringList{QStringLiteral("%1|%2|112")
                                           .arg(ambiente->arquivo(QStringLiteral("quelvar.chm")))
                                           .arg(int(HH_HELP_CONTEXT))});
}

void TestInfoMenu::f1ComMenuAberto()
{
    auto *info1 = w<QMenu>("info1");
    QMenuBar *barra = janela->menuBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(info1->menuAction()).center());
    QTRY_VERIFY(info1->isVisible());
    // F1 on the open Info menu still sends a request, with context 0, and the menu then closes.
    QTest::keyClick(info1, Qt::Key_F1);
    // No menu item carries a help context.
    QCOMPARE(pedidosAjuda, QStringList{QStringLiteral("%1|%2|0")
                                           .arg(ambiente->arquivo(QStringLiteral("quelvar.chm")))
                                           .arg(int(HH_HELP_CONTEXT))});
    QTRY_VERIFY(!info1->isVisible());
}

void TestInfoMenu::f1NumDialogoNaoPedeNada()
{
    bool visto = false;
    QuandoModal<JanelaSobre>(
        [&](JanelaSobre &sobre) {
            // F1 inside the about box or the history window sends no help request, and the box
            // stays open.
            QTest::keyClick(sobre.findChild<QPushButton *>(QStringLiteral("Button1")), Qt::Key_F1);
            QVERIFY(sobre.isVisible());
        },
        &visto);
    w<QAction>("sobre1")->trigger();
    QVERIFY(visto);
    QuandoModal<JanelaHistorico>(
        [&](JanelaHistorico &historico) { QTest::keyClick(historico.texto(), Qt::Key_F1); }, &visto);
    w<QAction>("Histrico1")->trigger();
    QVERIFY(visto);
    QVERIFY(pedidosAjuda.isEmpty());
}

void TestInfoMenu::f1AbreOArquivoNoDesktop()
{
    // The bridge as the program has it: the desktop's handler for the file.
    janela->ajuda().HtmlHelp = [this](const QString &arquivo, const PedidoHtmlHelp &pedido) {
        // Requests now go to the desktop opener instead of being recorded, so whether the file
        // exists decides the outcome.
        AbreAjudaNoDesktop(janela->plataforma(), arquivo, pedido);
    };
    const QString chm = ambiente->arquivo(QStringLiteral("quelvar.chm"));
    foca(w<QWidget>("sg1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    // With no help file present, a message names the file and nothing is opened.
    QCOMPARE(mensagens, QStringList{QStringLiteral("Arquivo de ajuda não encontrado: ") + chm});
    QVERIFY(enderecos.isEmpty());

    // An empty file is enough for the second press to open it as a local file URL.
    QFile arquivo(chm);
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    mensagens.clear();
    reativaJanela();
    foca(w<QWidget>("sg1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QCOMPARE(enderecos, QList<QUrl>{QUrl::fromLocalFile(chm)});
    QVERIFY(mensagens.isEmpty());
}

QTEST_MAIN(TestInfoMenu)
#include "tst_info_menu.moc"
