/*
 * Runs report work from the main window's menus under a cap on allocations, then checks that the
 * work stops with exactly one message and leaves the book and its files untouched. init routes
 * message boxes through roteirizaCaixas and makes any unexpected report dialog fatal. Each row
 * then installs its own modal hook, which sends print dialogs into a PDF and drives the preview.
 * The cap comes either from a scoped SemMemoriaAcimaDe or from setting limiteAlocacao, and setting
 * it to 0 lifts it. After the failing pass the book lines, the unsaved flag and the folder listing
 * are compared. The imprimir rows then repeat the work with no cap, and it must succeed.
 */
#include "base/dictionary.h"
#include "base/text_file.h"
#include "exchange/niv_file.h"
#include "fieldbook/field_book.h"
#include "reports/output/report_devices.h"
#include "reports/report_designer.h"
#include "reports/ui/designer_window.h"
#include "reports/ui/report_preview.h"
#include "support/book_builder.h"
#include "support/refused_allocation.h"
#include "ui/support/modal_wait.h"
#include "ui/support/window_fixture.h"

#include <QAction>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

using namespace niv;

namespace {

// Far above what the program asks for at a time while it waits on the
// user, far below what a report asks for to lay out or draw a page of
// this book (or, for the report's work from its start, its layout).
constexpr std::size_t PoucaMemoria = 8 * 1024;
// imprimeEmPdf sets this cap only once the print dialog has its output file, so the dialog
// handling itself runs uncapped. The same cap is also used for the jump to the last page and for
// opening the enlarged template.
constexpr std::size_t MemoriaDeUmaPagina = 64 * 1024;

} // namespace

// Report work from the main window's menus that runs out of memory: the
// work ends with a message in the interface language, naming the file it
// was writing, and the book, with its unsaved change, is as it was.
class TestReportMemory : public QObject, public JanelaTeste, public CaixasRoteirizadas
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void semMemoriaORelatorioParaComAviso_data();
    void semMemoriaORelatorioParaComAviso();

private:
    // Holds the book path and the stale PDF. At the end its file list must be exactly
    // relatorio.pdf, so any file the failed work leaves behind fails the row.
    QTemporaryDir pasta;
    // The enlarged template lives in a separate folder so that it stays out of that listing.
    QTemporaryDir modelos;
    // The modal display in effect before init, put back in cleanup.
    ExibicaoModal anterior;
};

void TestReportMemory::init()
{
    criaJanela();
    roteirizaCaixas(janela->plataforma());
    // An unhandled report dialog ends the run at once instead of waiting for input. The test body
    // replaces this hook with its own.
    anterior = DefineExibicaoModal([](QDialog &) -> int {
        qFatal("a report dialog opened that the test did not expect");
    });
    mostraJanela();
}

void TestReportMemory::cleanup()
{
    // The cap is lifted before closing the window, so a row that failed part way through does not
    // leave the close short of memory.
    limiteAlocacao = 0;
    DefineExibicaoModal(anterior);
    fechaJanela();
}

void TestReportMemory::semMemoriaORelatorioParaComAviso_data()
{
    QTest::addColumn<QString>("trabalho");
    QTest::addColumn<bool>("espanhol");
    QTest::addColumn<QString>("mensagem");
    // relatorio is the message for work stopped while laying out. pdf is the message for writing
    // into a file, and its %1 is filled with the PDF path when compared.
    const QString relatorio = QStringLiteral("Não há memória para gerar o relatório: ele foi interrompido, e o livro "
                                             "continua como estava.");
    const QString pdf = QStringLiteral("Não há memória para gravar o relatório no arquivo \"%1\": nada foi gravado "
                                       "nele, e o livro continua como estava.");
    QTest::newRow("Visualizar, from its start") << "visualizar" << false << relatorio;
    QTest::newRow("Visualizar, going to the last page") << "folhear" << false << relatorio;
    QTest::newRow("Visualizar, Imprimir into a PDF") << "imprimir da visualizacao" << false << pdf;
    QTest::newRow("Imprimir into a PDF") << "imprimir" << false << pdf;
    QTest::newRow("Imprimir into a PDF, in Spanish")
        << "imprimir" << true
        << "No hay memoria para guardar el informe en el archivo \"%1\": no se guardó nada en él, y la libreta "
           "sigue como estaba.";
    QTest::newRow("the designer's Visualizar") << "designer" << false << relatorio;
    // Opening the designer gives the generic command message, which names no file.
    QTest::newRow("opening the designer") << "abrir designer" << false
                                          << "Não há memória para concluir o comando: ele foi interrompido.";
    QTest::newRow("opening the designer, in Spanish")
        << "abrir designer" << true << "No hay memoria para completar el comando: se interrumpió.";
}

void TestReportMemory::semMemoriaORelatorioParaComAviso()
{
    QFETCH(QString, trabalho);
    QFETCH(bool, espanhol);
    QFETCH(QString, mensagem);
    if (espanhol)
        Dicionario::global().DefineIdioma(Dicionario::Espanhol);
    const QString livro = pasta.filePath(QStringLiteral("livro.niv"));
    const QString pdf = pasta.filePath(QStringLiteral("relatorio.pdf"));
    // The stale PDF has known bytes. They must be unchanged after the failure and different after
    // the uncapped print.
    const QByteArray pdfAnterior("%PDF-1.4 anterior");
    GravaBytesArquivo(pdf, pdfAnterior);
    // The book gets a file name that does not exist on disk and an unsaved change. A later check
    // proves that no save wrote that file.
    janela->Executa([&] {
        PreencheLongo(c(), 600);
        c().NomeArquivo = livro;
        c().edit1.text = QStringLiteral("alterado e não salvo");
        c().Salvo = false;
    });
    // This snapshot of the book's lines is compared after the failure.
    const QStringList antes = LinhasDoLivro(c());

    // The print dialog prints into the PDF; the preview goes to its last
    // page or prints, as the case asks.
    bool previaFechouSozinha = false;
    // True for the failing pass. It is cleared before the second pass so that pass prints with no
    // cap.
    bool semMemoria = true;
    const auto imprimeEmPdf = [&](QDialog &dialogo) {
        auto *impressao = qobject_cast<QPrintDialog *>(&dialogo);
        if (!impressao)
            return false;
        // Output goes to the PDF, and the cap goes on only after this.
        impressao->printer()->setOutputFileName(pdf);
        if (semMemoria)
            limiteAlocacao = MemoriaDeUmaPagina;
        return true;
    };
    // Print dialogs are accepted into the PDF and the preview is shown and driven. Any other
    // dialog is rejected.
    DefineExibicaoModal([&](QDialog &dialogo) {
        if (imprimeEmPdf(dialogo))
            return int(QDialog::Accepted);
        if (!qobject_cast<JanelaPrevia *>(&dialogo))
            return int(QDialog::Rejected);
        // The preview is shown before its actions are triggered, so they act on a visible window
        // before exec starts.
        dialogo.show();
        if (trabalho == u"folhear") {
            // limite lives only for the trigger of acaoUltima.
            const SemMemoriaAcimaDe limite(MemoriaDeUmaPagina);
            dialogo.findChild<QAction *>(QStringLiteral("acaoUltima"))->trigger();
        } else {
            // Printing from the preview opens the print dialog through this same hook, which sets
            // the cap. The cap is lifted as soon as the trigger returns.
            dialogo.findChild<QAction *>(QStringLiteral("acaoImprimir"))->trigger();
            limiteAlocacao = 0;
        }
        // What failed closes the preview.
        QTimer::singleShot(10000, &dialogo, [] { qFatal("the preview stayed open"); });
        // exec returns once the failed work has closed the preview.
        const int resultado = dialogo.exec();
        previaFechouSozinha = true;
        return resultado;
    });

    bool designerAberto = false, designerFicou = false, layoutFicou = false;
    // The preview is capped from its very start with the small cap, so its layout runs short.
    if (trabalho == u"visualizar") {
        const SemMemoriaAcimaDe limite(PoucaMemoria);
        w<QAction>("imprimir2")->trigger();
    } else if (trabalho == u"imprimir") {
        // imprimir1 prints directly, and the print-dialog hook sets the cap. The cap is lifted
        // again once the trigger returns.
        w<QAction>("imprimir1")->trigger();
        limiteAlocacao = 0;
    } else if (trabalho == u"designer") {
        // The layout is copied before Visualizar runs under the small cap. After the failure the
        // designer must still be visible and its layout unchanged.
        QuandoModal<JanelaDesigner>(
            [&](JanelaDesigner &d) {
                const LayoutRelatorio layout = d.Designer().Layout();
                {
                    const SemMemoriaAcimaDe limite(PoucaMemoria);
                    d.findChild<QAction *>(QStringLiteral("acaoVisualizar"))->trigger();
                }
                designerFicou = d.isVisible();
                layoutFicou = d.Designer().Layout() == layout;
            },
            &designerAberto);
        w<QAction>("nivelamento1")->trigger();
        QVERIFY(designerAberto);
        QVERIFY(designerFicou);
        QVERIFY(layoutFicou);
    } else if (trabalho == u"abrir designer") {
        // A template of many labels, whose elements the reading keeps
        // together in more memory than there is.
        QFile embutido(QStringLiteral(":/reports/levelling_report.rtm"));
        QVERIFY(embutido.open(QIODevice::ReadOnly));
        QByteArray modelo = embutido.readAll();
        // The labels go right after the '>' that closes the first "<detail" tag. detalhe > 0 fails
        // both when the tag is absent (-1) and when it sits at index 0. For example, if the tag
        // starts at 100 and its '>' is at 130, depois is 131.
        const qsizetype detalhe = modelo.indexOf("<detail");
        QVERIFY(detalhe > 0);
        const qsizetype depois = modelo.indexOf('>', detalhe) + 1;
        QByteArray rotulos;
        // Each of the 1000 labels gets a distinct name, extra0 to extra999.
        for (int i = 0; i < 1000; ++i)
            rotulos += "<label name=\"extra" + QByteArray::number(i)
                       + "\" left=\"1\" top=\"0\" width=\"5\" height=\"3\" font=\"Arial\" size=\"8\"/>\n";
        modelo.insert(depois, rotulos);
        const QString caminho = modelos.filePath(QStringLiteral("grande.rtm"));
        GravaBytesArquivo(caminho, modelo);
        // The levelling template now points at the enlarged file, so nivelamento1 reads it.
        janela->Executa([&] { c().ModeloNivelamento = caminho; });
        // The empty callback only records whether the designer opened. It must never open.
        QuandoModal<JanelaDesigner>([&](JanelaDesigner &) {}, &designerAberto);
        {
            const SemMemoriaAcimaDe limite(MemoriaDeUmaPagina);
            w<QAction>("nivelamento1")->trigger();
        }
        QVERIFY(!designerAberto);
    } else {
        w<QAction>("imprimir2")->trigger();
    }
    // The cap is lifted for every row before the checks, so the comparisons and file reads run
    // uncapped.
    limiteAlocacao = 0;

    if (trabalho == u"folhear" || trabalho == u"imprimir da visualizacao")
        QVERIFY(previaFechouSozinha);
    // Exactly one message is expected. For the %1 rows it must carry the PDF path.
    QCOMPARE(mensagens, QStringList{mensagem.contains(u"%1") ? mensagem.arg(pdf) : mensagem});
    // The book and its unsaved change as they were; no file written.
    QCOMPARE(LinhasDoLivro(c()), antes);
    QVERIFY(!c().Salvo);
    QVERIFY(!QFile::exists(livro));
    QCOMPARE(LeBytesArquivo(pdf), pdfAnterior);
    // Only the stale PDF may be in pasta: no save of the book and no leftover file from writing
    // the PDF.
    QCOMPARE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"relatorio.pdf"});

    // With memory, the same work goes on as ever.
    mensagens.clear();
    // The second pass runs only for imprimir. With no cap it must show no message and rewrite the
    // PDF.
    semMemoria = false;
    if (trabalho == u"imprimir") {
        w<QAction>("imprimir1")->trigger();
        QCOMPARE(mensagens, QStringList());
        QVERIFY(LeBytesArquivo(pdf).startsWith("%PDF"));
        QVERIFY(LeBytesArquivo(pdf) != pdfAnterior);
    }
}

QTEST_MAIN(TestReportMemory)
#include "tst_report_memory.moc"
