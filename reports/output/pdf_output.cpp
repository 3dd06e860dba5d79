#include "reports/output/pdf_output.h"

#include "base/errors.h"
#include "base/text_file.h"
#include "reports/output/qt_text_measurer.h"
#include "reports/output/report_pages.h"
#include "reports/paginated_report.h"
#include "reports/report.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>

namespace niv {

void GravaPaginasPdf(const RelatorioPaginado &paginado, const QString &titulo, const QPageLayout &layout,
                     const QString &caminho, int de, int ate)
{
    // A PDF stopped half-way is worth nothing: where no new file can be
    // made beside the old one, the old one is not cut either.
    GravacaoArquivo arquivo(caminho);
    bool desenhou = false;
    {
        QPdfWriter pdf(&arquivo.Saida());
        pdf.setTitle(titulo);
        pdf.setCreator(QStringLiteral("QUELVAR"));
        pdf.setResolution(1200);
        pdf.setPageLayout(layout);
        // A disk that is full stops the work at the page where it was met.
        desenhou = DesenhaPaginas(paginado, pdf, de, ate, [&arquivo] { return !arquivo.Falhou(); });
    }
    // A failed write is reported with its cause; a PDF that could not be
    // drawn replaces nothing.
    if (!desenhou && !arquivo.Falhou())
        throw ErroEntradaSaida(QStringLiteral("Cannot write file \"%1\"").arg(QFileInfo(caminho).absoluteFilePath()));
    arquivo.Conclui();
}

void GravaPdf(Relatorio &relatorio, const QString &caminho)
{
    const MedidorQt medidor;
    const RelatorioPaginado paginado(relatorio, medidor);
    const ConfiguracaoPagina &p = relatorio.Layout().pagina;
    GravaPaginasPdf(paginado, p.nomeDocumento, LayoutDaPagina(p), caminho, 1, paginado.NumeroPaginas());
}

} // namespace niv
