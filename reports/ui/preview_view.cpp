/*
 * Lays out the report's pages down a scroll area, scaled from the paper's millimetres by the zoom
 * and the screen's logical DPI. Positions are kept in qint64 pixels, and the vertical bar counts
 * in steps of `unidade()` pixels so a very long report still fits an int. Pages are laid out on
 * demand through `Monta`, only for the visible range. `m_ocupada` blocks re-entry while a layout
 * runs, and painting shows pages not yet laid out as blank and schedules their layout. `IrPara`
 * records the page and the bar value it set, so the current page and zoom changes keep that page
 * until the user scrolls.
 */
#include "reports/ui/preview_view.h"

#include "reports/output/preview_pages.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <limits>

namespace niv {

namespace {

// Pixels around the pages and between them.
constexpr int Margem = 12;
constexpr int Sombra = 3;
// The usual zooms, that Aumentar and Diminuir step through.
constexpr std::array<double, 10> Passos{0.1, 0.25, 0.5, 0.75, 1, 1.25, 1.5, 2, 3, 4};
// The largest range given to the vertical scroll bar, well within an int.
constexpr qint64 LimiteBarra = std::numeric_limits<int>::max() / 2;

} // namespace

VistaPaginas::VistaPaginas(PaginasVisualizacao &paginas, QWidget *pai)
    : QAbstractScrollArea(pai), m_paginas(paginas)
{
    // Until the owner replaces them, `Monta` runs the work directly and `Falha` drops the error.
    Monta = [](const std::function<void()> &trabalho) { trabalho(); };
    Falha = [](std::exception_ptr) {};
    setObjectName(QStringLiteral("paginas"));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // paintEvent fills its whole area, so Qt need not clear the background first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void VistaPaginas::DefineOcupada(bool ocupada)
{
    m_ocupada = ocupada;
    // Drawn again, what is missing is laid out then.
    if (!ocupada)
        viewport()->update();
}

int VistaPaginas::NumeroPaginas() const
{
    return m_paginas.NumeroPaginas();
}

double VistaPaginas::pixelsPorMm() const
{
    // There are 25.4 mm to the inch: at zoom 1 and 96 dpi that is about 3.78 px/mm, so 210 mm of
    // paper is drawn about 794 px wide.
    return m_zoom * logicalDpiX() / 25.4;
}

QSize VistaPaginas::tamanhoPagina() const
{
    const QSizeF papel = m_paginas.Papel() * pixelsPorMm();
    // At least 1 px each way, so the steps and divisions built on it never see zero.
    return QSize(std::max(1, qRound(papel.width())), std::max(1, qRound(papel.height())));
}

qint64 VistaPaginas::passo() const
{
    // The top of page i is at Margem + i * passo().
    return qint64(tamanhoPagina().height()) + Margem;
}

qint64 VistaPaginas::unidade() const
{
    const qint64 excesso = std::max<qint64>(0, Margem + qint64(NumeroPaginas()) * passo() - viewport()->height());
    // Ceiling division. For example, 2,000,000 pages of 1135 px give about 2.27e9 px of excess,
    // and 2.27e9 / 1073741823 rounds up to 3 px per bar step. A shorter report gives 1.
    return std::max<qint64>(1, (excesso + LimiteBarra - 1) / LimiteBarra);
}

qint64 VistaPaginas::topo() const
{
    return qint64(verticalScrollBar()->value()) * unidade();
}

void VistaPaginas::defineTopo(qint64 pixels)
{
    // Truncates pixels to whole bar steps, kept within the bar's range.
    verticalScrollBar()->setValue(int(std::clamp<qint64>(pixels / unidade(), 0, verticalScrollBar()->maximum())));
}

QRect VistaPaginas::RetanguloPagina(int indice) const
{
    const QSize t = tamanhoPagina();
    const int largura = viewport()->width();
    // A page that fits with its margins is centred: in a 1000 px view, a 794 px page gets x = 103.
    // A wider page starts at Margem and follows the horizontal bar.
    const int x = t.width() + 2 * Margem > largura ? Margem - horizontalScrollBar()->value() : (largura - t.width()) / 2;
    const qint64 y = Margem + qint64(indice) * passo() - topo();
    // Pages far off screen are clamped to ±int max/4, so the int QRect never overflows.
    constexpr qint64 longe = std::numeric_limits<int>::max() / 4;
    return QRect(QPoint(x, int(std::clamp(y, -longe, longe))), t);
}

std::pair<int, int> VistaPaginas::visiveis() const
{
    const int n = NumeroPaginas();
    // With no pages, the range is empty and loops from first to last run zero times.
    if (n == 0)
        return {0, -1};
    const qint64 t = topo();
    const qint64 p = passo();
    // For example, at topo 2000 with a 1135 px step, (2000 - 12) / 1135 gives index 1. In an 800
    // px view, the last visible page is (2800 - 12) / 1135, which is 2.
    const int primeira = int(std::clamp<qint64>((t - Margem) / p, 0, n - 1));
    const int ultima = int(std::clamp<qint64>((t + viewport()->height() - Margem) / p, 0, n - 1));
    return {primeira, ultima};
}

int VistaPaginas::PaginaAtual() const
{
    if (NumeroPaginas() == 0)
        return 0;
    // While the bar still holds the value IrPara set, the page that was asked for is reported,
    // even if clamping at the end left another page more visible.
    if (m_posicaoPedida == verticalScrollBar()->value())
        return m_paginaPedida;
    const auto [primeira, ultima] = visiveis();
    const QRect vista = viewport()->rect();
    int atual = primeira;
    int maior = -1;
    for (int i = primeira; i <= ultima; ++i) {
        const int visto = (RetanguloPagina(i) & vista).height();
        // The strict comparison gives ties to the earlier page. The result is 1-based.
        if (visto > maior) {
            maior = visto;
            atual = i;
        }
    }
    return atual + 1;
}

void VistaPaginas::IrPara(int pagina)
{
    if (NumeroPaginas() == 0)
        return;
    pagina = std::clamp(pagina, 1, NumeroPaginas());
    const int valor =
        int(std::clamp<qint64>(qint64(pagina - 1) * passo() / unidade(), 0, verticalScrollBar()->maximum()));
    m_paginaPedida = pagina;
    m_posicaoPedida = valor;
    verticalScrollBar()->setValue(valor);
    avisaPagina();
}

void VistaPaginas::avisaPagina()
{
    const int atual = PaginaAtual();
    if (atual != m_paginaAtual) {
        m_paginaAtual = atual;
        emit paginaAtualMudou(atual);
    }
}

double VistaPaginas::zoomDoAjuste() const
{
    const double mm = logicalDpiX() / 25.4;
    const QSizeF papel = m_paginas.Papel() * mm;
    // For example, in a 1000 px view at 96 dpi: (1000 - 24 - 3) / 793.7 ≈ 1.23. Fitting the whole
    // page also takes the height ratio if it is smaller.
    const double largura = (viewport()->width() - 2 * Margem - Sombra) / papel.width();
    if (m_ajuste == Ajuste::Largura)
        return largura;
    return std::min(largura, (viewport()->height() - 2 * Margem - Sombra) / papel.height());
}

void VistaPaginas::DefineZoom(double zoom)
{
    // An explicit zoom ends fitting, so later resizes leave the zoom alone.
    m_ajuste = Ajuste::Nenhum;
    aplicaZoom(zoom, 0.5);
}

void VistaPaginas::DefineAjuste(Ajuste ajuste)
{
    m_ajuste = ajuste;
    aplicaZoom(ajuste == Ajuste::Nenhum ? m_zoom : zoomDoAjuste(), 0.5);
}

void VistaPaginas::Aumenta()
{
    // The 1.001 tolerance skips a step the zoom already sits on up to rounding. Zoom 1.1 goes to
    // 1.25, and zoom 4 finds none, which gives ZoomMaximo.
    const auto proximo = std::find_if(Passos.cbegin(), Passos.cend(), [this](double z) { return z > m_zoom * 1.001; });
    DefineZoom(proximo == Passos.cend() ? ZoomMaximo : *proximo);
}

void VistaPaginas::Diminui()
{
    const auto anterior = std::find_if(Passos.crbegin(), Passos.crend(), [this](double z) { return z < m_zoom / 1.001; });
    DefineZoom(anterior == Passos.crend() ? ZoomMinimo : *anterior);
}

void VistaPaginas::aplicaZoom(double zoom, double ancora)
{
    zoom = std::clamp(zoom, ZoomMinimo, ZoomMaximo);
    // The page gone to stays at the top; otherwise what is at the anchor
    // stays there.
    const bool naPedida = m_posicaoPedida == verticalScrollBar()->value();
    // The anchor's place in pages, measured with the height the view had last time: topo 2000,
    // height 800 and anchor 0.5 give (2000 + 400 - 12) / 1135 ≈ 2.10 pages.
    const double fixo = double(topo() + qint64(ancora * m_alturaAnterior) - Margem) / double(passo());
    const int largura = tamanhoPagina().width() + 2 * Margem;
    // The view's horizontal centre as a fraction of the content width, restored after the zoom
    // changes that width.
    const double meioX = double(horizontalScrollBar()->value() + viewport()->width() / 2) / largura;
    const bool mudou = zoom != m_zoom;
    m_zoom = zoom;
    // The bar ranges are set for the new zoom first, since the setValue calls that follow are
    // clamped to them.
    atualizaBarras();
    if (naPedida) {
        IrPara(m_paginaPedida);
    } else {
        defineTopo(qint64(fixo * double(passo())) + Margem - qint64(ancora * viewport()->height()));
        // The anchor move is no page request, so PaginaAtual goes back to choosing the page most
        // in view.
        m_posicaoPedida = -1;
    }
    horizontalScrollBar()->setValue(int(meioX * (tamanhoPagina().width() + 2 * Margem)) - viewport()->width() / 2);
    m_alturaAnterior = viewport()->height();
    if (mudou)
        emit zoomMudou(m_zoom);
    viewport()->update();
    preparaVisiveis();
    avisaPagina();
}

void VistaPaginas::atualizaBarras()
{
    const QSize t = tamanhoPagina();
    const QSize vista = viewport()->size();
    QScrollBar *h = horizontalScrollBar();
    // The horizontal range includes the shadow strip to the right of the page.
    h->setRange(0, std::max(0, t.width() + 2 * Margem + Sombra - vista.width()));
    h->setPageStep(vista.width());
    h->setSingleStep(20);
    const qint64 u = unidade();
    const qint64 excesso = std::max<qint64>(0, Margem + qint64(NumeroPaginas()) * passo() - vista.height());
    QScrollBar *v = verticalScrollBar();
    v->setRange(0, int((excesso + u - 1) / u));
    // The steps are scaled to bar units and kept at least 1: a single step is 40 px, a page step
    // is one view height.
    v->setPageStep(int(std::max<qint64>(1, vista.height() / u)));
    v->setSingleStep(int(std::max<qint64>(1, 40 / u)));
}

void VistaPaginas::preparaVisiveis()
{
    // When the view is busy or hidden, nothing is done; showEvent calls this again.
    if (m_ocupada || !isVisible())
        return;
    const auto [primeira, ultima] = visiveis();
    bool falta = false;
    for (int i = primeira; i <= ultima && !falta; ++i)
        falta = !m_paginas.Guardada(i);
    if (!falta)
        return;
    // Laying out may show the progress box, which lets the windows repaint:
    // meanwhile the pages not laid out yet show blank.
    m_ocupada = true;
    // Clears `m_ocupada` on every exit, even if `Monta` throws.
    const auto livre = qScopeGuard([this] { m_ocupada = false; });
    Monta([this, primeira, ultima] {
        for (int i = primeira; i <= ultima; ++i)
            m_paginas.Pagina(i);
    });
    // Repaints so the pages just laid out are drawn.
    viewport()->update();
}

void VistaPaginas::paintEvent(QPaintEvent *evento)
{
    QPainter painter(viewport());
    const QRect area = evento->rect();
    painter.fillRect(area, palette().color(QPalette::Dark));
    const auto [primeira, ultima] = visiveis();
    bool falta = false;
    for (int i = primeira; i <= ultima; ++i) {
        const QRect pagina = RetanguloPagina(i);
        // The shadow is painted first, offset by Sombra, so the page then covers all of it except
        // strips at the right and bottom.
        painter.fillRect(pagina.translated(Sombra, Sombra) & area, palette().color(QPalette::Shadow));
        const QRect exposta = pagina & area;
        if (exposta.isEmpty())
            continue;
        const PaginaMontada *montada = m_paginas.Guardada(i);
        if (!montada) {
            painter.fillRect(exposta, Qt::white);
            falta = true;
            continue;
        }
        try {
            // Only the exposed part is rendered, from page coordinates, at the screen's device
            // pixel ratio.
            painter.drawImage(exposta.topLeft(), ImagemDaPagina(*montada, exposta.translated(-pagina.topLeft()),
                                                                pixelsPorMm(), devicePixelRatioF()));
        } catch (...) {
            // Nothing may be thrown through the window's event loop.
            Falha(std::current_exception());
            return;
        }
    }
    // Layout is kept out of the paint event: a zero timer runs it afterwards. `m_pendente` keeps
    // more than one run from being queued.
    if (falta && !m_ocupada && !m_pendente) {
        m_pendente = true;
        QTimer::singleShot(0, this, [this] {
            m_pendente = false;
            preparaVisiveis();
        });
    }
}

void VistaPaginas::resizeEvent(QResizeEvent *evento)
{
    QAbstractScrollArea::resizeEvent(evento);
    // What is at the top of the view stays there.
    if (m_ajuste != Ajuste::Nenhum) {
        // A fit zoom is anchored at 0, so the top row of the view stays fixed.
        aplicaZoom(zoomDoAjuste(), 0);
        return;
    }
    // Records the height for the next zoom's anchor.
    m_alturaAnterior = viewport()->height();
    atualizaBarras();
    preparaVisiveis();
    avisaPagina();
}

void VistaPaginas::showEvent(QShowEvent *evento)
{
    QAbstractScrollArea::showEvent(evento);
    preparaVisiveis();
    avisaPagina();
}

void VistaPaginas::scrollContentsBy(int dx, int dy)
{
    // `dy` is in bar steps: with 3 px steps, dy 1 moves 3 px. A move shorter than the view shifts
    // the drawn pixels, and anything longer repaints everything.
    const qint64 pixels = qint64(dy) * unidade();
    if (std::abs(pixels) < viewport()->height())
        viewport()->scroll(dx, int(pixels));
    else
        viewport()->update();
    preparaVisiveis();
    avisaPagina();
}

void VistaPaginas::wheelEvent(QWheelEvent *evento)
{
    // Ctrl with the wheel zooms one step; a plain wheel scrolls. A Ctrl wheel with no vertical
    // delta is accepted and does nothing.
    if (!(evento->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(evento);
        return;
    }
    if (evento->angleDelta().y() > 0)
        Aumenta();
    else if (evento->angleDelta().y() < 0)
        Diminui();
    evento->accept();
}

} // namespace niv
