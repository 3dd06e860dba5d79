/*
 * Draws laid-out report pages onto a paged device and sets a printer to a report's paper; each
 * page is fetched from the paginated report as it is drawn, and that fetch may throw to stop the
 * work.
 */
#include "reports/output/report_pages.h"

#include "reports/output/page_painter.h"
#include "reports/paginated_report.h"
#include "reports/report_layout.h"

#include <QPainter>
#include <QPrinter>

namespace niv {

bool DesenhaPaginas(const RelatorioPaginado &paginado, QPagedPaintDevice &dispositivo, int de, int ate,
                    const std::function<bool()> &segue)
{
    QPainter painter;
    if (!painter.begin(&dispositivo))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    PintorPagina pintor(painter);
    // The range is clamped to the report's pages: de 0 and ate 99 on a 5-page report draw pages 1
    // to 5, and an empty range draws nothing and returns painter.end().
    de = std::max(de, 1);
    ate = std::min(ate, paginado.NumeroPaginas());
    try {
        for (int numero = de; numero <= ate; ++numero) {
            // A new sheet is begun before every page but the first, so no blank sheet is left at
            // the end.
            if (numero > de)
                dispositivo.newPage();
            pintor.Desenha(paginado.Pagina(numero - 1));
            if (segue && !segue()) {
                painter.end();
                return false;
            }
        }
    } catch (...) {
        // Stopped by the user or by an error: the pages drawn so far are
        // dropped, not printed.
        if (auto *impressora = dynamic_cast<QPrinter *>(&dispositivo))
            impressora->abort();
        painter.end();
        throw;
    }
    return painter.end();
}

QPageLayout LayoutDaPagina(const ConfiguracaoPagina &p)
{
    // FuzzyMatch lets a size close to a standard paper take that paper; margins are zero because
    // the whole sheet is drawn on.
    return QPageLayout(QPageSize(QSizeF(p.largura, p.altura), QPageSize::Millimeter, p.papel, QPageSize::FuzzyMatch),
                       p.paisagem ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Millimeter);
}

void ConfiguraImpressora(QPrinter &impressora, const LayoutRelatorio &layout)
{
    const ConfiguracaoPagina &p = layout.pagina;
    impressora.setDocName(p.nomeDocumento);
    // An empty name or "Default" keeps Qt's default printer.
    if (!p.impressora.isEmpty() && p.impressora != u"Default")
        impressora.setPrinterName(p.impressora);
    impressora.setFullPage(true);
    impressora.setPageLayout(LayoutDaPagina(p));
}

} // namespace niv
