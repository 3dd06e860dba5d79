/*
 * Draws laid-out pages with a Qt painter. The millimetre-to-dot factor is the device's logical DPI
 * / 25.4: 96 dpi gives about 3.78 dots per mm. Desenha sends each item, in order, to the line,
 * rectangle or text routine. Fonts and metrics are built once per Fonte and kept in a list
 * searched linearly.
 */
#include "reports/output/page_painter.h"

#include "reports/output/qt_fonts.h"

#include <QPaintDevice>
#include <QPainter>

namespace niv {

namespace {

QPen caneta(const ItemPagina &item, double pontosPorMm)
{
    // A zero, negative or NaN width draws no outline.
    if (!(item.espessuraCaneta > 0))
        return Qt::NoPen;
    QPen pen(CorQt(item.corCaneta), item.espessuraCaneta * pontosPorMm);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

} // namespace

PintorPagina::PintorPagina(QPainter &painter)
    : m_painter(painter), m_pontosPorMm(painter.device()->logicalDpiX() / 25.4)
{
}

const std::pair<QFont, QFontMetricsF> &PintorPagina::fonte(const Fonte &f)
{
    for (const auto &[chave, qt] : m_fontes)
        if (chave == f)
            return qt;
    const QFont qfont = FonteQt(f);
    // Metrics are taken on the painter's device, so measuring for alignment matches what is drawn.
    m_fontes.emplace_back(f, std::make_pair(qfont, QFontMetricsF(qfont, m_painter.device())));
    return m_fontes.back().second;
}

QRectF PintorPagina::emPontos(const QRectF &mm) const
{
    return QRectF(mm.x() * m_pontosPorMm, mm.y() * m_pontosPorMm, mm.width() * m_pontosPorMm,
                  mm.height() * m_pontosPorMm);
}

void PintorPagina::texto(const ItemPagina &item)
{
    // A single empty line draws nothing.
    if (item.linhas.isEmpty() || (item.linhas.size() == 1 && item.linhas.constFirst().isEmpty()))
        return;
    const auto &[qfont, metricas] = fonte(item.fonte);
    const QRectF caixa = emPontos(item.area);
    const double passo = item.alturaLinha * m_pontosPorMm;
    if (item.recorta) {
        m_painter.save();
        // The clip is never shorter than all the lines together, so it only cuts text at the box's
        // sides.
        m_painter.setClipRect(QRectF(caixa.left(), caixa.top(), caixa.width(),
                                     std::max(caixa.height(), passo * double(item.linhas.size()))));
    }
    m_painter.setFont(qfont);
    m_painter.setPen(CorQt(item.fonte.cor));
    // The first baseline sits one ascent below the box top; each next one is alturaLinha lower.
    double base = caixa.top() + metricas.ascent();
    for (const QString &linha : item.linhas) {
        double x = caixa.left();
        if (item.alinhamento != Alinhamento::Esquerda) {
            // A line wider than the box gives negative room and starts left of the box.
            const double sobra = caixa.width() - metricas.horizontalAdvance(linha);
            x += item.alinhamento == Alinhamento::Direita ? sobra : sobra / 2;
        }
        m_painter.drawText(QPointF(x, base), linha);
        base += passo;
    }
    if (item.recorta)
        m_painter.restore();
}

void PintorPagina::linha(const ItemPagina &item)
{
    m_painter.setPen(caneta(item, m_pontosPorMm));
    const QRectF r = emPontos(item.area);
    // A vertical line runs down the left edge, a horizontal one along the top; the double line
    // adds the opposite edge.
    if (item.vertical) {
        m_painter.drawLine(QPointF(r.left(), r.top()), QPointF(r.left(), r.bottom()));
        if (item.linhaDupla)
            m_painter.drawLine(QPointF(r.right(), r.top()), QPointF(r.right(), r.bottom()));
    } else {
        m_painter.drawLine(QPointF(r.left(), r.top()), QPointF(r.right(), r.top()));
        if (item.linhaDupla)
            m_painter.drawLine(QPointF(r.left(), r.bottom()), QPointF(r.right(), r.bottom()));
    }
}

void PintorPagina::retangulo(const ItemPagina &item)
{
    m_painter.setPen(caneta(item, m_pontosPorMm));
    m_painter.setBrush(CorQt(item.corPincel));
    m_painter.drawRect(emPontos(item.area));
}

void PintorPagina::Desenha(const PaginaMontada &pagina)
{
    for (const ItemPagina &item : pagina.itens) {
        switch (item.tipo) {
        case TipoElemento::Linha:
            linha(item);
            break;
        case TipoElemento::Retangulo:
            retangulo(item);
            break;
        // Every other element type prints as text.
        default:
            texto(item);
            break;
        }
    }
}

} // namespace niv
