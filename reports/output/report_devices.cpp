#include "reports/output/report_devices.h"

#include "base/errors.h"
#include "base/write_target.h"
#include "reports/output/pdf_output.h"
#include "reports/output/qt_text_measurer.h"
#include "reports/output/report_pages.h"
#include "reports/output/report_progress.h"
#include "reports/paginated_report.h"
#include "reports/report.h"

#include <QChildEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>

#include <exception>
#include <utility>

namespace niv {

namespace {

ExibicaoModal &exibicao()
{
    static ExibicaoModal atual = [](QDialog &dialogo) { return dialogo.exec(); };
    return atual;
}

// The preview window as the layout's handlers see it.
class JanelaVisualizacaoQt : public JanelaVisualizacao
{
public:
    explicit JanelaVisualizacaoQt(QWidget &janela) : m_janela(janela) {}
    void DefineEstado(Estado estado) override
    {
        m_janela.setWindowState(estado == Estado::Maximizada ? Qt::WindowMaximized : Qt::WindowNoState);
    }

private:
    QWidget &m_janela;
};

// Printed into a file (from the print dialog or the preview): written as a
// PDF through the whole-or-nothing writer, never into the open book, never
// onto anything but a regular file.
void gravaArquivo(Relatorio &relatorio, const RelatorioPaginado &paginado, const QPrinter &impressora, int de, int ate)
{
    const QString arquivo = impressora.outputFileName();
    relatorio.ConfirmaArquivoSaida(arquivo);
    GravaPaginasPdf(paginado, relatorio.Layout().pagina.nomeDocumento, impressora.pageLayout(), arquivo, de, ate);
}

// Qt's print dialog opens the output file to see that it may be written
// before it asks whether to replace it: it would wait for good on a pipe
// with no reader, and ask about a pipe, another user's link or the book's
// own file, all of which the program refuses anyway. Those are refused
// first, in a box over the dialog, which stays open for another name. Where
// Qt's dialog is not built as expected, the writer still refuses them after.
void recusaAntesDoDialogo(QPrintDialog &dialogo, const Relatorio &relatorio)
{
    auto *botoes = dialogo.findChild<QDialogButtonBox *>();
    auto *arquivo = dialogo.findChild<QLineEdit *>(QStringLiteral("filename"));
    if (!botoes || !arquivo || dialogo.metaObject()->indexOfMethod("_q_checkFields()") < 0)
        return;
    QObject::disconnect(botoes, &QDialogButtonBox::accepted, &dialogo, nullptr);
    QObject::connect(botoes, &QDialogButtonBox::accepted, &dialogo, [&dialogo, &relatorio, arquivo] {
        if (arquivo->isEnabled() && !arquivo->text().isEmpty()) {
            // A relative name is taken from the home folder, as Qt takes it.
            QString caminho = arquivo->text();
            if (QDir::isRelativePath(caminho))
                caminho = QDir::homePath() + u'/' + caminho;
            try {
                ConfereDestino(caminho);
                relatorio.ConfirmaArquivoSaida(caminho);
            } catch (const Erro &e) {
                QMessageBox::critical(&dialogo, dialogo.windowTitle(), e.mensagem());
                return;
            }
        }
        QMetaObject::invokeMethod(&dialogo, "_q_checkFields");
    });
}

// The preview's own print button opens a print dialog of Qt's on a printer
// of the system: it gets the same checks once it is built and about to show.
class ConfereImpressaoDaVisualizacao : public QObject
{
public:
    explicit ConfereImpressaoDaVisualizacao(const Relatorio &relatorio) : m_relatorio(relatorio) {}
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::ChildPolished) {
            auto *dialogo = qobject_cast<QPrintDialog *>(static_cast<QChildEvent *>(evento)->child());
            if (dialogo && !dialogo->property(conferido).toBool()) {
                dialogo->setProperty(conferido, true);
                recusaAntesDoDialogo(*dialogo, m_relatorio);
            }
        }
        return false;
    }

private:
    static constexpr const char *conferido = "nivConferido";
    const Relatorio &m_relatorio;
};

void visualiza(Relatorio &relatorio, const RelatorioPaginado &paginado, CaixaAndamento &andamento, QWidget *pai)
{
    QPrinter impressora(QPrinter::HighResolution);
    ConfiguraImpressora(impressora, relatorio.Layout());
    QPrintPreviewDialog dialogo(&impressora, pai);
    dialogo.setObjectName(QStringLiteral("Visualizacao"));
    dialogo.setWindowTitle(relatorio.Layout().pagina.nomeDocumento);
    ConfereImpressaoDaVisualizacao confere(relatorio);
    dialogo.installEventFilter(&confere);
    // What goes wrong while the preview draws is told once it has closed:
    // nothing may be thrown through its event loop.
    std::exception_ptr falha;
    QObject::connect(&dialogo, &QPrintPreviewDialog::paintRequested, &dialogo, [&](QPrinter *destino) {
        andamento.Inicia();
        try {
            if (!EhVisualizacao(*destino) && !destino->outputFileName().isEmpty())
                gravaArquivo(relatorio, paginado, *destino, 1, paginado.NumeroPaginas());
            else
                DesenhaPaginas(paginado, *destino, 1, paginado.NumeroPaginas());
        } catch (const RelatorioCancelado &) {
            // Stopped: the preview closes, showing nothing.
            QTimer::singleShot(0, &dialogo, &QDialog::reject);
        } catch (...) {
            falha = std::current_exception();
            QTimer::singleShot(0, &dialogo, &QDialog::reject);
        }
        andamento.Termina();
    });
    JanelaVisualizacaoQt janela(dialogo);
    relatorio.PreviewFormCreate(janela);
    exibicao()(dialogo);
    if (falha)
        std::rethrow_exception(falha);
}

void imprime(Relatorio &relatorio, const RelatorioPaginado &paginado, CaixaAndamento &andamento, QWidget *pai)
{
    QPrinter impressora(QPrinter::HighResolution);
    ConfiguraImpressora(impressora, relatorio.Layout());
    QPrintDialog dialogo(&impressora, pai);
    dialogo.setObjectName(QStringLiteral("DialogoImpressao"));
    recusaAntesDoDialogo(dialogo, relatorio);
    dialogo.setOption(QAbstractPrintDialog::PrintToFile, relatorio.Layout().permiteArquivo);
    dialogo.setMinMax(1, paginado.NumeroPaginas());
    if (exibicao()(dialogo) != QDialog::Accepted)
        return;
    int de = 1;
    int ate = paginado.NumeroPaginas();
    if (impressora.printRange() == QPrinter::PageRange && impressora.fromPage() > 0) {
        de = impressora.fromPage();
        ate = std::max(de, impressora.toPage());
    }
    andamento.Inicia();
    if (!impressora.outputFileName().isEmpty()) {
        gravaArquivo(relatorio, paginado, impressora, de, ate);
        return;
    }
    if (!DesenhaPaginas(paginado, impressora, de, ate))
        throw ErroEntradaSaida(QStringLiteral("Cannot print \"%1\" on \"%2\"")
                                   .arg(relatorio.Layout().pagina.nomeDocumento, impressora.printerName()));
}

} // namespace

ExibicaoModal DefineExibicaoModal(ExibicaoModal nova)
{
    return std::exchange(exibicao(), std::move(nova));
}

void ImprimeRelatorio(Relatorio &relatorio, QWidget *pai)
{
    const bool tela = relatorio.DeviceType == u"Screen";
    if (!tela && relatorio.DeviceType != u"Printer")
        throw Erro(QStringLiteral("Unknown report device \"%1\"").arg(relatorio.DeviceType));
    const MedidorQt medidor;
    CaixaAndamento andamento(pai, relatorio.Layout().pagina.nomeDocumento);
    try {
        const RelatorioPaginado paginado(relatorio, medidor, &andamento);
        andamento.Termina();
        if (tela)
            visualiza(relatorio, paginado, andamento, pai);
        else
            imprime(relatorio, paginado, andamento, pai);
    } catch (const RelatorioCancelado &) {
        // Stopped by the user, who has nothing more to hear of it.
    }
}

} // namespace niv
