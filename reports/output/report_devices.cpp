#include "reports/output/report_devices.h"

#include "base/errors.h"
#include "reports/output/pdf_output.h"
#include "reports/output/qt_text_measurer.h"
#include "reports/output/report_pages.h"
#include "reports/output/report_progress.h"
#include "reports/paginated_report.h"
#include "reports/report.h"
#include "reports/report_memory.h"

#include <QPrintDialog>
#include <QPrinter>

#include <utility>

namespace niv {

namespace {

ExibicaoModal &exibicao()
{
    static ExibicaoModal atual = [](QDialog &dialogo) { return dialogo.exec(); };
    return atual;
}

// Printed into a file (from the print dialog or the preview): written as a
// PDF through the whole-or-nothing writer, never into the open book, never
// onto anything but a regular file.
void gravaArquivo(Relatorio &relatorio, const RelatorioPaginado &paginado, const QPrinter &impressora, int de, int ate)
{
    const QString arquivo = impressora.outputFileName();
    relatorio.ConfirmaArquivoSaida(arquivo);
    SemMemoriaComoErro(
        [&] {
            GravaPaginasPdf(paginado, relatorio.Layout().pagina.nomeDocumento, impressora.pageLayout(), arquivo, de,
                            ate);
        },
        arquivo);
}

} // namespace

ExibicaoModal DefineExibicaoModal(ExibicaoModal nova)
{
    return std::exchange(exibicao(), std::move(nova));
}

int ExibeModal(QDialog &dialogo)
{
    return exibicao()(dialogo);
}

bool ImprimePaginas(Relatorio &relatorio, const RelatorioPaginado &paginado, CaixaAndamento &andamento, QWidget *pai)
{
    QPrinter impressora(QPrinter::HighResolution);
    ConfiguraImpressora(impressora, relatorio.Layout());
    QPrintDialog dialogo(&impressora, pai);
    dialogo.setObjectName(QStringLiteral("DialogoImpressao"));
    dialogo.setOption(QAbstractPrintDialog::PrintToFile, relatorio.Layout().permiteArquivo);
    dialogo.setMinMax(1, paginado.NumeroPaginas());
    if (ExibeModal(dialogo) != QDialog::Accepted)
        return false;
    int de = 1;
    int ate = paginado.NumeroPaginas();
    if (impressora.printRange() == QPrinter::PageRange && impressora.fromPage() > 0) {
        de = impressora.fromPage();
        ate = std::max(de, impressora.toPage());
    }
    andamento.Inicia();
    if (!impressora.outputFileName().isEmpty()) {
        gravaArquivo(relatorio, paginado, impressora, de, ate);
        return true;
    }
    bool impresso = false;
    SemMemoriaComoErro([&] { impresso = DesenhaPaginas(paginado, impressora, de, ate); });
    if (!impresso)
        throw ErroEntradaSaida(QStringLiteral("Cannot print \"%1\" on \"%2\"")
                                   .arg(relatorio.Layout().pagina.nomeDocumento, impressora.printerName()));
    return true;
}

void ComRelatorioPaginado(Relatorio &relatorio, QWidget *pai,
                          const std::function<void(const RelatorioPaginado &, CaixaAndamento &)> &trabalho)
{
    try {
        SemMemoriaComoErro([&] {
            const MedidorQt medidor;
            CaixaAndamento andamento(pai, relatorio.Layout().pagina.nomeDocumento);
            const RelatorioPaginado paginado(relatorio, medidor, &andamento);
            andamento.Termina();
            trabalho(paginado, andamento);
        });
    } catch (const RelatorioCancelado &) {
        // Stopped by the user, who has nothing more to hear of it.
    }
}

void ImprimeRelatorio(Relatorio &relatorio, QWidget *pai)
{
    if (relatorio.DeviceType != u"Printer")
        throw Erro(QStringLiteral("Unknown report device \"%1\"").arg(relatorio.DeviceType));
    ComRelatorioPaginado(relatorio, pai, [&](const RelatorioPaginado &paginado, CaixaAndamento &andamento) {
        ImprimePaginas(relatorio, paginado, andamento, pai);
    });
}

} // namespace niv
