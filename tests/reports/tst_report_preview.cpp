#include "reports/levelling_report.h"
#include "reports/output/qt_text_measurer.h"
#include "reports/output/report_devices.h"
#include "reports/support/report_books.h"
#include "reports/ui/preview_view.h"
#include "reports/ui/report_preview.h"
#include "support/book_builder.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QtTest>

#include <set>

using namespace niv;

// The preview of a long book: only the pages in view are laid out and
// drawn, and the user goes from page to page, zooms and scrolls.
class TestReportPreview : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void mostraSoAsPaginasVistas();
    void navegaAmpliaERola();

private:
    std::unique_ptr<LivroRelatorio> livro;
    std::unique_ptr<Tform5> janela;
    ExibicaoModal anterior;
    // Every page as the report lays it out, to know the records of each.
    std::vector<PaginaMontada> paginas;
    // The detail records the report asks for once `contando` is set.
    std::set<int> pedidos;
    bool contando = false;

    void preparaLivro(int linhas);
    void navega(JanelaPrevia &previa);
    // Whether every record of the page (from 1) has been asked for.
    bool pedida(int pagina) const;
};

void TestReportPreview::init()
{
    livro = std::make_unique<LivroRelatorio>();
    anterior = DefineExibicaoModal([](QDialog &) -> int {
        qFatal("a report dialog opened that the test did not expect");
    });
    pedidos.clear();
    contando = false;
}

void TestReportPreview::cleanup()
{
    DefineExibicaoModal(anterior);
    janela.reset();
    livro.reset();
}

void TestReportPreview::preparaLivro(int linhas)
{
    PreencheLongo(livro->c, linhas);
    janela = std::make_unique<Tform5>(livro->c);
    PreparaRegistros(*janela, livro->c);
    const MedidorQt medidor;
    paginas = MontaPaginas(janela->r1, medidor);
    const PipelineDados::Manipulador valor = janela->Detalhes.OnGetFieldValue;
    janela->Detalhes.OnGetFieldValue = [this, valor](const QString &campo) {
        if (contando)
            pedidos.insert(janela->Detalhes.RecordIndex());
        return valor(campo);
    };
}

bool TestReportPreview::pedida(int pagina) const
{
    const std::vector<int> registros = paginas[size_t(pagina - 1)].Registros();
    return std::all_of(registros.cbegin(), registros.cend(), [this](int r) { return pedidos.count(r) > 0; });
}

// Once laid out, the report is asked for the records of the first pages
// alone to show the first page: the others are not drawn before they come
// into view, and memory does not grow with them.
void TestReportPreview::mostraSoAsPaginasVistas()
{
    preparaLivro(3000);
    QVERIFY(paginas.size() > 40);
    bool mostrada = false;
    DefineExibicaoModal([&](QDialog &dialogo) {
        contando = true;
        dialogo.show();
        // What the screen shows, drawn now.
        dialogo.grab();
        mostrada = true;
        return int(QDialog::Rejected);
    });
    VisualizaRelatorio(janela->r1);
    QVERIFY(mostrada);
    QVERIFY(pedida(1));
    const int ultimoDaSegunda = paginas[1].Registros().back();
    QVERIFY2(*pedidos.rbegin() <= ultimoDaSegunda,
             qPrintable(QStringLiteral("records up to %1 asked for, of %2 pages")
                            .arg(*pedidos.rbegin())
                            .arg(paginas.size())));
}

void TestReportPreview::navega(JanelaPrevia &previa)
{
    VistaPaginas *vista = previa.Vista();
    const auto acao = [&previa](const char *nome) {
        auto *a = previa.findChild<QAction *>(QString::fromLatin1(nome));
        if (!a)
            qFatal("no action %s", nome);
        return a;
    };
    auto *pagina = previa.findChild<QSpinBox *>(QStringLiteral("pagina"));
    auto *zoom = previa.findChild<QComboBox *>(QStringLiteral("zoom"));
    QVERIFY(pagina && zoom);
    const int n = vista->NumeroPaginas();
    QCOMPARE(n, int(paginas.size()));
    QCOMPARE(previa.findChild<QLabel *>(QStringLiteral("totalPaginas"))->text(), QStringLiteral("de %1").arg(n));
    const QRect vista0 = vista->viewport()->rect();

    // The page shown, its number in the box, the moves that make sense, and
    // its records laid out; a page gone to has its top at the top.
    const auto mostra = [&](int esperada, bool noTopo) {
        QCOMPARE(vista->PaginaAtual(), esperada);
        QCOMPARE(pagina->value(), esperada);
        QCOMPARE(acao("acaoPrimeira")->isEnabled(), esperada > 1);
        QCOMPARE(acao("acaoAnterior")->isEnabled(), esperada > 1);
        QCOMPARE(acao("acaoProxima")->isEnabled(), esperada < n);
        QCOMPARE(acao("acaoUltima")->isEnabled(), esperada < n);
        QVERIFY2(pedida(esperada), qPrintable(QStringLiteral("page %1 not laid out").arg(esperada)));
        const QRect r = vista->RetanguloPagina(esperada - 1);
        QVERIFY(r.intersects(vista->viewport()->rect()));
        if (noTopo)
            QVERIFY2(r.top() >= 0 && r.top() < 20, qPrintable(QStringLiteral("page top at %1").arg(r.top())));
    };

    // At first, page 1 as wide as the view.
    mostra(1, true);
    QVERIFY(acao("acaoLargura")->isChecked());
    QRect r = vista->RetanguloPagina(0);
    QVERIFY(r.left() > 0 && r.right() < vista0.right() && r.width() > vista0.width() * 9 / 10);
    QApplication::processEvents();
    QVERIFY(!vista->horizontalScrollBar()->isVisible());

    acao("acaoProxima")->trigger();
    mostra(2, true);
    pagina->setFocus();
    pagina->selectAll();
    QTest::keyClicks(pagina, QString::number(n - 2));
    QTest::keyClick(pagina, Qt::Key_Return);
    mostra(n - 2, true);
    acao("acaoUltima")->trigger();
    mostra(n, false);
    acao("acaoAnterior")->trigger();
    mostra(n - 1, true);
    acao("acaoPrimeira")->trigger();
    mostra(1, true);
    QTest::keySequence(vista, QKeySequence::MoveToEndOfDocument);
    mostra(n, false);
    QTest::keySequence(vista, QKeySequence::MoveToStartOfDocument);
    mostra(1, true);

    // The whole page in view, and the page gone to stays at the top.
    acao("acaoProxima")->trigger();
    acao("acaoPaginaInteira")->trigger();
    mostra(2, true);
    QVERIFY(acao("acaoPaginaInteira")->isChecked());
    QVERIFY(!acao("acaoLargura")->isChecked());
    QVERIFY(vista->viewport()->rect().contains(vista->RetanguloPagina(1)));
    QCOMPARE(zoom->currentText(), QStringLiteral("%1%").arg(std::lround(vista->Zoom() * 100)));

    // A step larger and one smaller, off the fitting zooms.
    const double inteira = vista->Zoom();
    acao("acaoAumentar")->trigger();
    QVERIFY(vista->Zoom() > inteira);
    QVERIFY(!acao("acaoPaginaInteira")->isChecked() && !acao("acaoLargura")->isChecked());
    acao("acaoDiminuir")->trigger();
    QVERIFY(vista->Zoom() < inteira);

    // A percentage typed: 200% is twice the paper's size on the screen.
    zoom->lineEdit()->selectAll();
    QTest::keyClicks(zoom->lineEdit(), QStringLiteral("200"));
    QTest::keyClick(zoom->lineEdit(), Qt::Key_Return);
    QCOMPARE(vista->Zoom(), 2.0);
    QCOMPARE(zoom->currentText(), QStringLiteral("200%"));
    QVERIFY(qAbs(vista->RetanguloPagina(0).width() - 2 * 210 / 25.4 * vista->logicalDpiX()) <= 1);
    // The scroll bars show or hide once the events of the moment are done.
    QApplication::processEvents();
    QVERIFY(vista->horizontalScrollBar()->isVisible());

    // Scrolled to the middle of the report, the page in view is laid out,
    // drawn, and its number shows.
    acao("acaoLargura")->trigger();
    QScrollBar *barra = vista->verticalScrollBar();
    barra->setValue(barra->maximum() / 2);
    const int meio = vista->PaginaAtual();
    QVERIFY(meio > 1 && meio < n);
    mostra(meio, false);
    const QImage tela = vista->viewport()->grab().toImage();
    const QRect visivel = vista->RetanguloPagina(meio - 1) & vista->viewport()->rect();
    int escuros = 0;
    for (int y = visivel.top(); y <= visivel.bottom(); ++y)
        for (int x = visivel.left(); x <= visivel.right(); ++x)
            escuros += qGray(tela.pixel(x, y)) < 100;
    QVERIFY2(escuros > 500, qPrintable(QStringLiteral("%1 dark pixels").arg(escuros)));

    // Wider, the page follows the view's width.
    previa.resize(previa.width() + 200, previa.height());
    QApplication::processEvents();
    r = vista->RetanguloPagina(meio - 1);
    QVERIFY(r.width() > vista->viewport()->width() * 9 / 10 && r.right() < vista->viewport()->width());
}

void TestReportPreview::navegaAmpliaERola()
{
    preparaLivro(600);
    QVERIFY(paginas.size() >= 8);
    bool vista = false;
    DefineExibicaoModal([&](QDialog &dialogo) {
        auto *previa = qobject_cast<JanelaPrevia *>(&dialogo);
        if (!previa)
            return int(QDialog::Rejected);
        contando = true;
        dialogo.resize(600, 700);
        dialogo.show();
        if (QTest::qWaitForWindowExposed(&dialogo)) {
            navega(*previa);
            vista = true;
        }
        return int(QDialog::Rejected);
    });
    VisualizaRelatorio(janela->r1);
    QVERIFY(vista);
}

QTEST_MAIN(TestReportPreview)
#include "tst_report_preview.moc"
