#include "reports/output/report_devices.h"

#include "base/errors.h"
#include "reports/output/pdf_output.h"
#include "reports/output/qt_text_measurer.h"
#include "reports/output/report_pages.h"
#include "reports/output/report_progress.h"
#include "reports/paginated_report.h"
#include "reports/report.h"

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

void visualiza(Relatorio &relatorio, const RelatorioPaginado &paginado, CaixaAndamento &andamento, QWidget *pai)
{
    QPrinter impressora(QPrinter::HighResolution);
    ConfiguraImpressora(impressora, relatorio.Layout());
    QPrintPreviewDialog dialogo(&impressora, pai);
    dialogo.setObjectName(QStringLiteral("Visualizacao"));
    dialogo.setWindowTitle(relatorio.Layout().pagina.nomeDocumento);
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
