#pragma once

#include "reports/report_layout.h"

#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class QUndoStack;

namespace niv {

class DesignerRelatorio;
class MedidorTexto;

// The page of the designer, to scale: the page header, detail and page
// footer bands one under the other, each under a strip that names it, and
// their elements drawn as they print (a field shows its "$" name). The user
// selects elements with a click (Ctrl adds or takes one out) or by drawing
// a rectangle over them, moves them with the mouse or the arrow keys (0.1
// mm a step, 1 mm with Ctrl), resizes one by the handles around it (or with
// Shift and the arrow keys), and deletes them with Delete. Every change goes
// to the undo stack as one command.
class CanvasDesigner : public QWidget
{
    Q_OBJECT

public:
    CanvasDesigner(DesignerRelatorio &designer, QUndoStack &pilha, const MedidorTexto &medidor,
                   QWidget *parent = nullptr);

    // Pixels per millimetre.
    double Escala() const { return m_escala; }
    void DefineEscala(double escala);

    const QStringList &Selecao() const { return m_selecao; }
    void Seleciona(const QStringList &nomes);

    // An element's box on the canvas, in pixels; empty when there is none of
    // that name.
    QRectF RetanguloElemento(const QString &nome) const;
    // The band a new element goes into, and where in it (millimetres from
    // the left margin and from the band's top): where the user last clicked.
    TipoBanda BandaInsercao() const { return m_bandaInsercao; }
    QPointF PontoInsercao() const { return m_pontoInsercao; }

    // Shows the layout as it now is: after a change, an undo or another
    // layout, the selection keeps only the elements still there.
    void Atualiza();

    // Removes the selected elements.
    void ExcluiSelecao();

    QSize sizeHint() const override;

signals:
    void selecaoMudou();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum class Arrasto { Nenhum, Move, Redimensiona, Retangulo };

    DesignerRelatorio &m_designer;
    QUndoStack &m_pilha;
    const MedidorTexto &m_medidor;
    double m_escala = 3;
    QStringList m_selecao;
    TipoBanda m_bandaInsercao = TipoBanda::Cabecalho;
    QPointF m_pontoInsercao;

    Arrasto m_arrasto = Arrasto::Nenhum;
    QPointF m_inicio;
    QPointF m_atual;
    int m_alca = -1;
    QStringList m_selecaoInicial;
    // The selected elements as they were when the drag started, and as the
    // drag now shows them.
    std::vector<Elemento> m_originais;
    QHash<QString, Elemento> m_provisorios;

    LayoutRelatorio &layout() const;
    // Where a band's area starts on the canvas (under its strip), in pixels.
    double topoBanda(TipoBanda banda) const;
    double xPagina(double mm) const;
    std::optional<TipoBanda> bandaEm(double y) const;
    std::optional<TipoBanda> bandaDo(const QString &nome) const;
    QRectF retangulo(const Elemento &e, TipoBanda banda) const;
    // The topmost element under a point.
    QString elementoEm(const QPointF &ponto) const;
    // The handle of the one selected element under a point, from 0 (top
    // left) clockwise to 7 (left); -1 when none.
    int alcaEm(const QPointF &ponto) const;
    std::vector<QRectF> alcas(const QRectF &caixa) const;

    const Elemento &comoMostrado(const Elemento &e) const;
    void desenhaBanda(QPainter &painter, TipoBanda banda) const;

    // The selected elements moved, or resized, by millimetres, kept inside
    // their bands.
    std::vector<Elemento> movidos(const std::vector<Elemento> &originais, double dx, double dy) const;
    std::vector<Elemento> redimensionados(const std::vector<Elemento> &originais, double dx, double dy,
                                          int alca) const;
    std::vector<Elemento> selecionados() const;
    void altera(const std::vector<Elemento> &antes, const std::vector<Elemento> &depois,
                const QString &texto, int fusao = -1);
};

} // namespace niv
