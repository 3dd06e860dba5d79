#include "reports/output/preview_pages.h"

#include "reports/output/page_painter.h"
#include "reports/paginated_report.h"

#include <QPainter>

#include <algorithm>
#include <new>

namespace niv {

namespace {

// The resolution pages are drawn at before they are scaled to the screen:
// the printer's and the measurer's, so that text lies on the screen as it
// was measured for the paper.
constexpr double PontosPorPolegada = 1200;

} // namespace

PaginasVisualizacao::PaginasVisualizacao(const RelatorioPaginado &paginado, QSizeF papel)
    : m_paginado(paginado), m_papel(papel)
{
}

int PaginasVisualizacao::NumeroPaginas() const
{
    return m_paginado.NumeroPaginas();
}

const PaginaMontada *PaginasVisualizacao::Guardada(int indice) const
{
    const auto achada = std::find_if(m_guardadas.cbegin(), m_guardadas.cend(),
                                     [indice](const PaginaMontada &p) { return p.numero == indice + 1; });
    return achada == m_guardadas.cend() ? nullptr : &*achada;
}

const PaginaMontada &PaginasVisualizacao::Pagina(int indice)
{
    auto achada = std::find_if(m_guardadas.begin(), m_guardadas.end(),
                               [indice](const PaginaMontada &p) { return p.numero == indice + 1; });
    if (achada != m_guardadas.end()) {
        m_guardadas.splice(m_guardadas.end(), m_guardadas, achada);
        return m_guardadas.back();
    }
    PaginaMontada pagina = m_paginado.Pagina(indice);
    if (m_guardadas.size() >= size_t(Guardadas))
        m_guardadas.pop_front();
    m_guardadas.push_back(std::move(pagina));
    return m_guardadas.back();
}

QImage ImagemDaPagina(const PaginaMontada &pagina, const QRect &parte, double pixelsPorMm, qreal razaoPixels)
{
    QImage imagem(parte.size() * razaoPixels, QImage::Format_RGB32);
    if (imagem.isNull())
        throw std::bad_alloc();
    imagem.setDevicePixelRatio(razaoPixels);
    // The painter of the page sees a device of the printer's resolution.
    const int pontosPorMetro = qRound(PontosPorPolegada / 0.0254);
    imagem.setDotsPerMeterX(pontosPorMetro);
    imagem.setDotsPerMeterY(pontosPorMetro);
    imagem.fill(Qt::white);
    QPainter painter(&imagem);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(-parte.topLeft());
    const double escala = pixelsPorMm / (PontosPorPolegada / 25.4);
    painter.scale(escala, escala);
    PintorPagina(painter).Desenha(pagina);
    return imagem;
}

} // namespace niv
