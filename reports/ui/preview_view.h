#pragma once

#include <QAbstractScrollArea>

#include <exception>
#include <functional>

namespace niv {

class PaginasVisualizacao;

// The pages of a preview one under the other, on a grey ground, to scroll
// through and zoom. Only the pages in view are laid out and drawn, and only
// the part of them that shows, so that neither time nor memory grows with
// the report. Zoom 1 is the paper's own size on the screen; the view may
// follow the width of the page or the whole page as it is resized.
class VistaPaginas : public QAbstractScrollArea
{
    Q_OBJECT

public:
    enum class Ajuste { Nenhum, Largura, Pagina };
    static constexpr double ZoomMinimo = 0.1;
    static constexpr double ZoomMaximo = 4;

    VistaPaginas(PaginasVisualizacao &paginas, QWidget *pai = nullptr);

    // How the view lays out the pages that come into view: the window does
    // it with the progress box, and ends the preview when it fails.
    std::function<void(const std::function<void()> &trabalho)> Monta;
    // What the view does when drawing a page fails (no memory for it): the
    // window ends the preview with that error.
    std::function<void(std::exception_ptr falha)> Falha;

    // While the report is at other work (printing), pages not laid out yet
    // show blank; they are laid out once it is free again.
    void DefineOcupada(bool ocupada);

    int NumeroPaginas() const;
    // The page, from 1, that takes most of the view; the one gone to last
    // while the view has not moved since.
    int PaginaAtual() const;
    // Brings the top of the page (from 1) to the top of the view.
    void IrPara(int pagina);

    double Zoom() const { return m_zoom; }
    Ajuste AjusteAtual() const { return m_ajuste; }
    // A zoom of its own, kept as the view is resized.
    void DefineZoom(double zoom);
    void DefineAjuste(Ajuste ajuste);
    // The next larger or smaller of the usual zooms.
    void Aumenta();
    void Diminui();

    // Where page `indice` (from 0) lies in the view's viewport, in pixels.
    QRect RetanguloPagina(int indice) const;

signals:
    void paginaAtualMudou(int pagina);
    void zoomMudou(double zoom);

protected:
    void paintEvent(QPaintEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent *evento) override;

private:
    PaginasVisualizacao &m_paginas;
    double m_zoom = 1;
    Ajuste m_ajuste = Ajuste::Largura;
    bool m_ocupada = false;
    bool m_pendente = false;
    int m_paginaPedida = 0;
    int m_posicaoPedida = -1;
    int m_paginaAtual = 0;
    // The view's height when the pages were last placed in it.
    int m_alturaAnterior = 0;

    double pixelsPorMm() const;
    QSize tamanhoPagina() const;
    // Pixels from the top of one page to the top of the next.
    qint64 passo() const;
    // Pixels a step of the vertical scroll bar moves, more than one only
    // where the pages would not fit the scroll bar's range otherwise.
    qint64 unidade() const;
    qint64 topo() const;
    void defineTopo(qint64 pixels);
    std::pair<int, int> visiveis() const;
    double zoomDoAjuste() const;
    // `ancora`: the fraction of the view's height whose place in the pages
    // stays where it is.
    void aplicaZoom(double zoom, double ancora);
    void atualizaBarras();
    void preparaVisiveis();
    void avisaPagina();
};

} // namespace niv
