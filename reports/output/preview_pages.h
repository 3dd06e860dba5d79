#pragma once

#include "reports/laid_out_page.h"

#include <QImage>
#include <QRect>
#include <QSizeF>

#include <list>

namespace niv {

class RelatorioPaginado;

// The pages of a report as its preview shows them: each laid out from the
// report's first pass when it comes into view, and kept only while it is
// among the last few shown, so that the preview's memory does not grow with
// the report.
class PaginasVisualizacao
{
public:
    // As many pages as a screen shows at the smallest zoom, and a few more.
    static constexpr int Guardadas = 32;

    // `papel`: the size of every page, in millimetres.
    PaginasVisualizacao(const RelatorioPaginado &paginado, QSizeF papel);

    int NumeroPaginas() const;
    QSizeF Papel() const { return m_papel; }
    // The page `indice` (from 0) when it is kept, or null.
    const PaginaMontada *Guardada(int indice) const;
    // The page `indice` laid out, kept from now on in place of the one shown
    // longest ago. Throws what laying out a page throws.
    const PaginaMontada &Pagina(int indice);

private:
    const RelatorioPaginado &m_paginado;
    QSizeF m_papel;
    std::list<PaginaMontada> m_guardadas; // the one shown last at the end
};

// The part `parte` of a page drawn at `pixelsPorMm`, `parte` in pixels from
// the page's top-left corner, as an image for a screen of that device pixel
// ratio. Text is measured and placed as on paper. Throws std::bad_alloc when
// there is no memory for the image.
QImage ImagemDaPagina(const PaginaMontada &pagina, const QRect &parte, double pixelsPorMm, qreal razaoPixels);

} // namespace niv
