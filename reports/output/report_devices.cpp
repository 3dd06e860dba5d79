#include "reports/output/report_devices.h"

#include "base/errors.h"
#include "reports/output/qt_text_measurer.h"
#include "reports/output/report_pages.h"
#include "reports/paginated_report.h"
#include "reports/report.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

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

void visualiza(Relatorio &relatorio, const RelatorioPaginado &paginado, QWidget *pai)
{
    QPrinter impressora(QPrinter::HighResolution);
    ConfiguraImpressora(impressora, relatorio.Layout());
    QPrintPreviewDialog dialogo(&impressora, pai);
    dialogo.setObjectName(QStringLiteral("Visualizacao"));
    dialogo.setWindowTitle(relatorio.Layout().pagina.nomeDocumento);
    QObject::connect(&dialogo, &QPrintPreviewDialog::paintRequested, &dialogo, [&](QPrinter *destino) {
        DesenhaPaginas(paginado, *destino, 1, paginado.NumeroPaginas());
    });
    JanelaVisualizacaoQt janela(dialogo);
    relatorio.PreviewFormCreate(janela);
    exibicao()(dialogo);
}

void imprime(Relatorio &relatorio, const RelatorioPaginado &paginado, QWidget *pai)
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
    if (!DesenhaPaginas(paginado, impressora, de, ate))
        throw ErroEntradaSaida(QStringLiteral("Cannot print \"%1\" on \"%2\"")
                                   .arg(relatorio.Layout().pagina.nomeDocumento,
                                        impressora.outputFileName().isEmpty() ? impressora.printerName()
                                                                              : impressora.outputFileName()));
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
    const RelatorioPaginado paginado(relatorio, medidor);
    if (tela)
        visualiza(relatorio, paginado, pai);
    else
        imprime(relatorio, paginado, pai);
}

} // namespace niv
