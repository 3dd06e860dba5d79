#include "reports/output/report_pages.h"

#include "reports/output/page_painter.h"
#include "reports/paginated_report.h"
#include "reports/report_layout.h"

#include <QPainter>
#include <QPrinter>

namespace niv {

bool DesenhaPaginas(const RelatorioPaginado &paginado, QPagedPaintDevice &dispositivo, int de, int ate)
{
    QPainter painter;
    if (!painter.begin(&dispositivo))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    PintorPagina pintor(painter);
    de = std::max(de, 1);
    ate = std::min(ate, paginado.NumeroPaginas());
    for (int numero = de; numero <= ate; ++numero) {
        if (numero > de)
            dispositivo.newPage();
        pintor.Desenha(paginado.Pagina(numero - 1));
    }
    return painter.end();
}

void ConfiguraImpressora(QPrinter &impressora, const LayoutRelatorio &layout)
{
    const ConfiguracaoPagina &p = layout.pagina;
    impressora.setDocName(p.nomeDocumento);
    if (!p.impressora.isEmpty() && p.impressora != u"Default")
        impressora.setPrinterName(p.impressora);
    impressora.setFullPage(true);
    impressora.setPageLayout(QPageLayout(QPageSize(QSizeF(p.largura, p.altura), QPageSize::Millimeter, p.papel,
                                                   QPageSize::FuzzyMatch),
                                         p.paisagem ? QPageLayout::Landscape : QPageLayout::Portrait,
                                         QMarginsF(), QPageLayout::Millimeter));
}

} // namespace niv
