/*
 * Draws a report layout's three bands one under another at m_escala pixels per millimetre, and
 * turns mouse and key input into selection changes and undo commands. A left press picks the kind
 * of drag: a handle resizes, an element moves, and empty space draws a selection rectangle. While
 * the mouse moves, previewed copies of the dragged elements are kept in m_provisorios, and
 * painting and hit boxes read them through comoMostrado. On release the previews are dropped and
 * altera pushes one command comparing m_originais with the final result. Arrow keys go through the
 * same movidos and redimensionados limits, and Atualiza must follow any outside change to the
 * layout.
 */
#include "reports/ui/designer_canvas.h"

#include "base/dictionary.h"
#include "reports/laid_out_page.h"
#include "reports/output/page_painter.h"
#include "reports/paginated_report.h"
#include "reports/report.h"
#include "reports/report_designer.h"
#include "reports/text_measurer.h"
#include "reports/ui/layout_commands.h"

#include <QDate>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QUndoStack>

#include <utility>

#include <algorithm>
#include <cmath>

namespace niv {

namespace {

constexpr double MargemTela = 12;  // around the page, in pixels
constexpr double FaixaBanda = 18;  // the strip naming a band, in pixels
// Side of each square handle, in pixels; alcas centres one on each corner and edge midpoint of the
// box.
constexpr double TamanhoAlca = 7;
constexpr double Tolerancia = 3;   // a click this close hits a thin line
// The top-to-bottom order of the bands on the canvas, used by topoBanda, bandaEm and the painting
// and hit-test loops alike.
constexpr TipoBanda Bandas[] = {TipoBanda::Cabecalho, TipoBanda::Detalhe, TipoBanda::Rodape};

// The label drawn in a band's strip; a value outside the three cases gives an empty string.
QString nomeBanda(TipoBanda banda)
{
    switch (banda) {
    case TipoBanda::Cabecalho:
        return Traduz(QStringLiteral("Cabeçalho"));
    case TipoBanda::Detalhe:
        return Traduz(QStringLiteral("Detalhe"));
    case TipoBanda::Rodape:
        return Traduz(QStringLiteral("Rodapé"));
    }
    return {};
}

// A step of the mouse, in millimetres, rounded to the tenth that the arrow
// keys move by.
double passoDoMouse(double pixels, double escala)
{
    return std::round(pixels / escala * 10) / 10;
}

} // namespace

// Mouse tracking is off, so mouseMoveEvent only arrives while a button is held. The widget starts
// at the size sizeHint gives for the current scale.
CanvasDesigner::CanvasDesigner(DesignerRelatorio &designer, QUndoStack &pilha,
                               const MedidorTexto &medidor, QWidget *parent)
    : QWidget(parent), m_designer(designer), m_pilha(pilha), m_medidor(medidor)
{
    setObjectName(QStringLiteral("pagina"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
    setMouseTracking(false);
    resize(sizeHint());
}

LayoutRelatorio &CanvasDesigner::layout() const
{
    return m_designer.Layout();
}

// Clamped to 1..12 pixels per millimetre, then Atualiza resizes the widget and drops any drag
// preview.
void CanvasDesigner::DefineEscala(double escala)
{
    m_escala = std::clamp(escala, 1.0, 12.0);
    Atualiza();
}

// Width is the printed page plus a margin on each side. Height is the footer band's bottom plus
// the bottom margin. Example: a 210 mm page at scale 3 gives 24 + 630 = 654 pixels.
QSize CanvasDesigner::sizeHint() const
{
    const LayoutRelatorio &l = layout();
    const double largura = 2 * MargemTela + l.pagina.LarguraImpressa() * m_escala;
    const double altura = topoBanda(TipoBanda::Rodape) + l.BandaDo(TipoBanda::Rodape).altura * m_escala + MargemTela;
    return QSize(int(std::ceil(largura)), int(std::ceil(altura)));
}

// Adds a strip, and then the whole band, for each band above the one asked for, adding only its
// strip for that band itself. Example with heights 20, 30 and 15 mm at scale 3: header 12 + 18 =
// 30, detail 30 + 60 + 18 = 108, footer 108 + 90 + 18 = 216.
double CanvasDesigner::topoBanda(TipoBanda banda) const
{
    double y = MargemTela;
    for (TipoBanda b : Bandas) {
        y += FaixaBanda;
        if (b == banda)
            break;
        y += layout().BandaDo(b).altura * m_escala;
    }
    return y;
}

// Takes millimetres from the page's left edge, not from the margin; callers add margemEsquerda
// themselves.
double CanvasDesigner::xPagina(double mm) const
{
    return MargemTela + mm * m_escala;
}

// Each band's range includes its strip above it, so a click on a strip counts as that band. The
// grey margin above the first strip and below the last band gives no band.
std::optional<TipoBanda> CanvasDesigner::bandaEm(double y) const
{
    for (TipoBanda b : Bandas) {
        const double topo = topoBanda(b);
        if (y >= topo - FaixaBanda && y < topo + layout().BandaDo(b).altura * m_escala)
            return b;
    }
    return std::nullopt;
}

std::optional<TipoBanda> CanvasDesigner::bandaDo(const QString &nome) const
{
    if (const auto posicao = layout().Localiza(nome))
        return posicao->banda;
    return std::nullopt;
}

// Element coordinates are millimetres from the left margin and from the band's top. An element
// with alturaDaBanda takes the band's height instead of its own.
QRectF CanvasDesigner::retangulo(const Elemento &e, TipoBanda banda) const
{
    const double altura = e.alturaDaBanda ? layout().BandaDo(banda).altura : e.altura;
    return QRectF(xPagina(layout().pagina.margemEsquerda + e.esquerda), topoBanda(banda) + e.topo * m_escala,
                  e.largura * m_escala, altura * m_escala);
}

// Goes through comoMostrado, so during a drag it gives the previewed box. An unknown name gives a
// null QRectF, which alcaEm tests for.
QRectF CanvasDesigner::RetanguloElemento(const QString &nome) const
{
    const auto banda = bandaDo(nome);
    const Elemento *e = layout().Procura(nome);
    if (!banda || !e)
        return {};
    return retangulo(comoMostrado(*e), *banda);
}

// The returned reference may point into m_provisorios, so it lasts only until that hash is next
// cleared or filled.
const Elemento &CanvasDesigner::comoMostrado(const Elemento &e) const
{
    const auto provisorio = m_provisorios.constFind(e.nome);
    return provisorio == m_provisorios.cend() ? e : *provisorio;
}

// Searches bands and elements from last to first, so of overlapping elements the one later in its
// band's list wins. Boxes are widened by Tolerancia pixels on every side, so a line of zero width
// can still be clicked.
QString CanvasDesigner::elementoEm(const QPointF &ponto) const
{
    for (auto b = std::rbegin(Bandas); b != std::rend(Bandas); ++b) {
        const auto &elementos = layout().BandaDo(*b).Elementos();
        for (auto e = elementos.rbegin(); e != elementos.rend(); ++e)
            if (retangulo(*e, *b).adjusted(-Tolerancia, -Tolerancia, Tolerancia, Tolerancia).contains(ponto))
                return e->nome;
    }
    return {};
}

// Handle order is 0 top left, 1 top middle, 2 top right, 3 right middle, 4 bottom right, 5 bottom
// middle, 6 bottom left and 7 left middle. redimensionados depends on this numbering.
std::vector<QRectF> CanvasDesigner::alcas(const QRectF &caixa) const
{
    const double m = TamanhoAlca / 2;
    const QPointF centros[] = {caixa.topLeft(),
                               {caixa.center().x(), caixa.top()},
                               caixa.topRight(),
                               {caixa.right(), caixa.center().y()},
                               caixa.bottomRight(),
                               {caixa.center().x(), caixa.bottom()},
                               caixa.bottomLeft(),
                               {caixa.left(), caixa.center().y()}};
    std::vector<QRectF> retangulos;
    for (const QPointF &c : centros)
        retangulos.emplace_back(c.x() - m, c.y() - m, TamanhoAlca, TamanhoAlca);
    return retangulos;
}

// Handles exist only when exactly one element is selected, and each one's hit area is one pixel
// wider than its drawn square.
int CanvasDesigner::alcaEm(const QPointF &ponto) const
{
    if (m_selecao.size() != 1)
        return -1;
    const QRectF caixa = RetanguloElemento(m_selecao.constFirst());
    if (caixa.isNull())
        return -1;
    const std::vector<QRectF> retangulos = alcas(caixa);
    for (size_t i = 0; i < retangulos.size(); ++i)
        if (retangulos[i].adjusted(-1, -1, 1, 1).contains(ponto))
            return int(i);
    return -1;
}

// Keeps the given order, dropping names the layout lacks and repeated names. Nothing is repainted
// or signalled when the filtered list equals the current selection, so Atualiza's call stays quiet
// unless an element has gone.
void CanvasDesigner::Seleciona(const QStringList &nomes)
{
    QStringList selecao;
    for (const QString &nome : nomes)
        if (layout().Procura(nome) && !selecao.contains(nome))
            selecao.append(nome);
    if (selecao == m_selecao)
        return;
    m_selecao = selecao;
    update();
    emit selecaoMudou();
}

// Previews are cleared first, so the new size and the repaint come from the layout itself.
// Reselecting the same names prunes those that no longer exist.
void CanvasDesigner::Atualiza()
{
    m_provisorios.clear();
    resize(sizeHint());
    updateGeometry();
    Seleciona(m_selecao);
    update();
}

// Copies follow selection order. altera pairs before and after by index, so both lists must come
// from the same copy.
std::vector<Elemento> CanvasDesigner::selecionados() const
{
    std::vector<Elemento> elementos;
    for (const QString &nome : m_selecao)
        if (const Elemento *e = layout().Procura(nome))
            elementos.push_back(*e);
    return elementos;
}

std::vector<Elemento> CanvasDesigner::movidos(const std::vector<Elemento> &originais, double dx,
                                              double dy) const
{
    // The selection moves as one, as far as its elements stay in their
    // bands; one already outside may only come back in.
    const double util = LarguraUtil(layout());
    // Example on a usable width of 180 mm: elements at left 5 and 50, each 20 wide, give xMin =
    // max(−5, −50) = −5 and xMax = min(155, 110) = 110, so a dx of −8 becomes −5. Elements of
    // unknown band are measured against the detail band.
    double xMin = -1e9, xMax = 1e9, yMin = -1e9, yMax = 1e9;
    for (const Elemento &e : originais) {
        const double banda = layout().BandaDo(bandaDo(e.nome).value_or(TipoBanda::Detalhe)).altura;
        xMin = std::max(xMin, -e.esquerda);
        xMax = std::min(xMax, util - e.esquerda - e.largura);
        yMin = std::max(yMin, -e.topo);
        yMax = std::min(yMax, banda - e.topo - (e.alturaDaBanda ? 0 : e.altura));
    }
    // Zero is kept inside both bounds, so lo never exceeds hi for std::clamp even when an element
    // outside makes xMin positive.
    dx = std::clamp(dx, std::min(xMin, 0.0), std::max(xMax, 0.0));
    dy = std::clamp(dy, std::min(yMin, 0.0), std::max(yMax, 0.0));
    std::vector<Elemento> novos = originais;
    for (Elemento &e : novos) {
        e.esquerda = ArredondaMedida(e.esquerda + dx);
        e.topo = ArredondaMedida(e.topo + dy);
    }
    return novos;
}

// Each selected element is resized on its own. Corner handles move two edges and middle handles
// move one, and each edge is clamped separately. Example with handle 3 (right middle), x1 = 10, x2
// = 40, a usable width of 180 and dx = 150: x2 = clamp(190, 10, 180) = 180, so the width becomes
// 170.
std::vector<Elemento> CanvasDesigner::redimensionados(const std::vector<Elemento> &originais, double dx,
                                                      double dy, int alca) const
{
    const double util = LarguraUtil(layout());
    std::vector<Elemento> novos = originais;
    for (Elemento &e : novos) {
        const double banda = layout().BandaDo(bandaDo(e.nome).value_or(TipoBanda::Detalhe)).altura;
        double x1 = e.esquerda, x2 = e.esquerda + e.largura;
        double y1 = e.topo, y2 = e.topo + e.altura;
        const bool esquerda = alca == 0 || alca == 6 || alca == 7;
        const bool direita = alca == 2 || alca == 3 || alca == 4;
        const bool cima = alca == 0 || alca == 1 || alca == 2;
        const bool baixo = alca == 4 || alca == 5 || alca == 6;
        // The edge the handle holds moves, never past the opposite one nor
        // out of the band.
        if (esquerda)
            x1 = std::clamp(x1 + dx, std::min(0.0, x1), x2);
        if (direita)
            x2 = std::clamp(x2 + dx, x1, std::max(util, x2));
        if (cima)
            y1 = std::clamp(y1 + dy, std::min(0.0, y1), y2);
        if (baixo)
            y2 = std::clamp(y2 + dy, y1, std::max(banda, y2));
        e.esquerda = ArredondaMedida(x1);
        e.largura = ArredondaMedida(x2 - x1);
        e.topo = ArredondaMedida(y1);
        e.altura = ArredondaMedida(y2 - y1);
    }
    return novos;
}

// Only pairs that differ become changes. A click with no movement therefore pushes nothing onto
// the stack. fusao goes to ComandoAlteraElementos unchanged, with −1 by default.
void CanvasDesigner::altera(const std::vector<Elemento> &antes, const std::vector<Elemento> &depois,
                            const QString &texto, int fusao)
{
    std::vector<ComandoAlteraElementos::Mudanca> mudancas;
    for (size_t i = 0; i < antes.size() && i < depois.size(); ++i)
        if (!(antes[i] == depois[i]))
            mudancas.emplace_back(antes[i], depois[i]);
    if (mudancas.empty())
        return;
    m_pilha.push(new ComandoAlteraElementos(layout(), std::move(mudancas), texto, fusao));
}

// m_selecao is not cleared here; the next Atualiza drops the names that are gone.
void CanvasDesigner::ExcluiSelecao()
{
    if (m_selecao.isEmpty())
        return;
    m_pilha.push(new ComandoRemoveElementos(layout(), m_selecao, QStringLiteral("Excluir")));
}

void CanvasDesigner::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const QPointF p = event->position();
    // Any click inside a band, element or not, becomes the insertion point. Its x is taken from
    // the left margin and its y from the band's top, both floored at 0, so a click in the strip
    // gives a y of 0.
    if (const auto banda = bandaEm(p.y())) {
        m_bandaInsercao = *banda;
        m_pontoInsercao = QPointF(std::max(0.0, (p.x() - xPagina(layout().pagina.margemEsquerda)) / m_escala),
                                  std::max(0.0, (p.y() - topoBanda(*banda)) / m_escala));
    }
    m_inicio = m_atual = p;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // Handles are tested before elements, so a handle overlapping its own element resizes. Ctrl
    // skips handles so that the click can toggle selection.
    if (!ctrl && alcaEm(p) >= 0) {
        m_alca = alcaEm(p);
        m_arrasto = Arrasto::Redimensiona;
        m_originais = selecionados();
        return;
    }
    const QString nome = elementoEm(p);
    if (!nome.isEmpty()) {
        // Ctrl on an element adds it to the selection, or takes it out, and starts no drag.
        if (ctrl) {
            QStringList selecao = m_selecao;
            if (!selecao.removeOne(nome))
                selecao.append(nome);
            Seleciona(selecao);
            m_arrasto = Arrasto::Nenhum;
            return;
        }
        // A click on an element already selected keeps the rest of the selection, so the whole
        // selection moves together.
        if (!m_selecao.contains(nome))
            Seleciona({nome});
        m_arrasto = Arrasto::Move;
        m_originais = selecionados();
        return;
    }
    m_arrasto = Arrasto::Retangulo;
    // With Ctrl the rectangle adds to the current selection; without it the selection is emptied
    // first.
    m_selecaoInicial = ctrl ? m_selecao : QStringList();
    if (!ctrl)
        Seleciona({});
}

void CanvasDesigner::mouseMoveEvent(QMouseEvent *event)
{
    if (m_arrasto == Arrasto::Nenhum || !(event->buttons() & Qt::LeftButton))
        return;
    m_atual = event->position();
    // Offsets are always measured from the press point and applied to m_originais, never added up
    // step by step. An element held at a band edge therefore follows the mouse back as soon as the
    // mouse returns.
    const double dx = passoDoMouse(m_atual.x() - m_inicio.x(), m_escala);
    const double dy = passoDoMouse(m_atual.y() - m_inicio.y(), m_escala);
    if (m_arrasto == Arrasto::Move || m_arrasto == Arrasto::Redimensiona) {
        const std::vector<Elemento> novos = m_arrasto == Arrasto::Move
                                              ? movidos(m_originais, dx, dy)
                                              : redimensionados(m_originais, dx, dy, m_alca);
        m_provisorios.clear();
        for (const Elemento &e : novos)
            m_provisorios.insert(e.nome, e);
    }
    update();
}

void CanvasDesigner::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_arrasto == Arrasto::Nenhum) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // The drag state is reset before anything else, so the repaint no longer draws the rectangle
    // and the arrow keys are accepted again.
    const Arrasto arrasto = std::exchange(m_arrasto, Arrasto::Nenhum);
    m_atual = event->position();
    const double dx = passoDoMouse(m_atual.x() - m_inicio.x(), m_escala);
    const double dy = passoDoMouse(m_atual.y() - m_inicio.y(), m_escala);
    // Previews are dropped before the command goes on the stack, so nothing afterwards shows the
    // drag's copies.
    m_provisorios.clear();
    if (arrasto == Arrasto::Move) {
        altera(m_originais, movidos(m_originais, dx, dy), QStringLiteral("Mover"));
    } else if (arrasto == Arrasto::Redimensiona) {
        altera(m_originais, redimensionados(m_originais, dx, dy, m_alca), QStringLiteral("Redimensionar"));
    } else {
        const QRectF area = QRectF(m_inicio, m_atual).normalized();
        QStringList selecao = m_selecaoInicial;
        // A rectangle under 2 pixels both ways counts as a click on empty space, leaving only the
        // starting selection. Boxes are widened by half a pixel so that lines of zero width can be
        // caught.
        if (area.width() >= 2 || area.height() >= 2) {
            for (TipoBanda b : Bandas)
                for (const Elemento &e : layout().BandaDo(b).Elementos())
                    if (area.intersects(retangulo(e, b).adjusted(-0.5, -0.5, 0.5, 0.5)) && !selecao.contains(e.nome))
                        selecao.append(e.nome);
        }
        Seleciona(selecao);
    }
    m_originais.clear();
    update();
}

void CanvasDesigner::keyPressEvent(QKeyEvent *event)
{
    double dx = 0, dy = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        dx = -1;
        break;
    case Qt::Key_Right:
        dx = 1;
        break;
    case Qt::Key_Up:
        dy = -1;
        break;
    case Qt::Key_Down:
        dy = 1;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // Arrow keys are accepted even with no selection or during a drag; they are then used up
    // without any change.
    event->accept();
    if (m_selecao.isEmpty() || m_arrasto != Arrasto::Nenhum)
        return;
    // A step is 0.1 mm, or 1 mm with Ctrl. Shift resizes through handle 4 (bottom right), so left
    // and right change the width and up and down change the height.
    const double passo = event->modifiers() & Qt::ControlModifier ? 1 : 0.1;
    const std::vector<Elemento> antes = selecionados();
    // A run of arrow keys is one step of the undo history.
    if (event->modifiers() & Qt::ShiftModifier)
        altera(antes, redimensionados(antes, dx * passo, dy * passo, 4), QStringLiteral("Redimensionar"), 2);
    else
        altera(antes, movidos(antes, dx * passo, dy * passo), QStringLiteral("Mover"), 1);
}

void CanvasDesigner::desenhaBanda(QPainter &painter, TipoBanda banda) const
{
    const LayoutRelatorio &l = layout();
    const double topo = topoBanda(banda);
    const double largura = l.pagina.LarguraImpressa() * m_escala;
    const double altura = l.BandaDo(banda).altura * m_escala;

    // The strip sits above the band's area, across the full printed width of the page.
    const QRectF faixa(xPagina(0), topo - FaixaBanda, largura, FaixaBanda);
    painter.fillRect(faixa, QColor(225, 228, 235));
    painter.setPen(QColor(60, 60, 60));
    painter.drawText(faixa.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, nomeBanda(banda));
    const QRectF area(xPagina(0), topo, largura, altura);
    painter.fillRect(area, Qt::white);

    // The elements as they print, on a page of this band alone.
    PaginaMontada pagina;
    for (const Elemento &original : l.BandaDo(banda).Elementos()) {
        const Elemento &e = comoMostrado(original);
        ItemPagina item;
        item.tipo = e.tipo;
        item.nome = e.nome;
        item.banda = banda;
        // Item areas are in millimetres, with x from the page's left edge and y from the band's
        // top. Elements come through comoMostrado, so a drag preview is drawn at its previewed
        // position and size.
        item.area = QRectF(l.pagina.margemEsquerda + e.esquerda, e.topo, e.largura,
                           e.alturaDaBanda ? l.BandaDo(banda).altura : e.altura);
        if (ElementoDeTexto(e.tipo)) {
            switch (e.tipo) {
            case TipoElemento::Campo:
                // A field shows its field name in place of data. The print date uses today's date,
                // and the page number shows the first page of one.
                item.texto = e.campo;
                break;
            case TipoElemento::DataImpressao:
                item.texto = DataImpressa(QDate::currentDate(), QLocale::system(), e, m_medidor);
                break;
            case TipoElemento::NumeroPagina:
                item.texto = l.duasPassagens ? QStringLiteral("Página 1 de 1") : QStringLiteral("Página 1");
                break;
            default:
                item.texto = e.texto;
                break;
            }
            item.fonte = e.fonte;
            item.alinhamento = e.alinhamento;
            item.alturaLinha = m_medidor.AlturaLinha(e.fonte);
            // Wrapping uses the element's width. Without wrapping, line feeds become spaces so the
            // text stays on one line.
            item.linhas = e.quebraLinhas ? QuebraLinhas(item.texto, e.fonte, e.largura, m_medidor)
                                         : QStringList{QString(item.texto).replace(u'\n', u' ')};
            item.recorta = !e.ajustaLargura;
        } else {
            item.corCaneta = e.corCaneta;
            item.corPincel = e.corPincel;
            item.espessuraCaneta = e.espessuraCaneta;
            item.linhaDupla = e.linhaDupla;
            item.vertical = e.vertical;
        }
        pagina.itens.push_back(std::move(item));
    }
    painter.save();
    // Clipping to the band's area keeps an element that reaches past the band from drawing over
    // the next strip.
    painter.setClipRect(area);
    painter.translate(xPagina(0), topo);
    const double pontosPorMm = painter.device()->logicalDpiX() / 25.4;
    // The factor divides out the device's logical pixels per millimetre. At 96 DPI that is 96 /
    // 25.4 ≈ 3.78, so scale 3 gives about 0.79.
    painter.scale(m_escala / pontosPorMm, m_escala / pontosPorMm);
    PintorPagina(painter).Desenha(pagina);
    painter.restore();

    // The margins, and a faint outline of every element, so that an empty
    // or white one can still be found.
    painter.save();
    painter.setPen(QPen(QColor(170, 190, 220), 1, Qt::DotLine));
    painter.drawLine(QPointF(xPagina(l.pagina.margemEsquerda), topo), QPointF(xPagina(l.pagina.margemEsquerda), topo + altura));
    const double direita = l.pagina.LarguraImpressa() - l.pagina.margemDireita;
    painter.drawLine(QPointF(xPagina(direita), topo), QPointF(xPagina(direita), topo + altura));
    painter.setPen(QPen(QColor(200, 200, 200), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // Drawn after restore, in canvas pixels, from the same boxes used for hit tests.
    for (const Elemento &e : l.BandaDo(banda).Elementos())
        painter.drawRect(retangulo(comoMostrado(e), banda));
    painter.restore();
}

// Bands are painted first and the selection marks last, so dashed outlines, handles and the
// selection rectangle lie on top of the elements.
void CanvasDesigner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(150, 150, 150));
    for (TipoBanda b : Bandas)
        desenhaBanda(painter, b);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 90, 200), 1, Qt::DashLine));
    for (const QString &nome : m_selecao)
        painter.drawRect(RetanguloElemento(nome));
    if (m_selecao.size() == 1) {
        painter.setPen(QColor(0, 90, 200));
        painter.setBrush(Qt::white);
        for (const QRectF &alca : alcas(RetanguloElemento(m_selecao.constFirst())))
            painter.drawRect(alca);
    }
    if (m_arrasto == Arrasto::Retangulo) {
        painter.setBrush(QColor(0, 90, 200, 30));
        painter.setPen(QPen(QColor(0, 90, 200), 1, Qt::DotLine));
        painter.drawRect(QRectF(m_inicio, m_atual).normalized());
    }
}

} // namespace niv
