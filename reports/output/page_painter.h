#pragma once

#include "reports/laid_out_page.h"

#include <QFont>
#include <QFontMetricsF>

#include <utility>
#include <vector>

class QPainter;

namespace niv {

// Draws laid-out pages on a painter whose device starts at the paper's
// top-left corner, converting millimetres to the device's dots. Text prints
// in the lines the layout broke it into, top-aligned in its box.
class PintorPagina
{
public:
    explicit PintorPagina(QPainter &painter);
    void Desenha(const PaginaMontada &pagina);

private:
    QPainter &m_painter;
    double m_pontosPorMm;
    std::vector<std::pair<Fonte, std::pair<QFont, QFontMetricsF>>> m_fontes;

    const std::pair<QFont, QFontMetricsF> &fonte(const Fonte &fonte);
    QRectF emPontos(const QRectF &mm) const;
    void texto(const ItemPagina &item);
    void linha(const ItemPagina &item);
    void retangulo(const ItemPagina &item);
};

} // namespace niv
