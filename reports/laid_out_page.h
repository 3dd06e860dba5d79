#pragma once

#include "reports/report_layout.h"

#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

namespace niv {

// One element as it prints on one page: all that drawing needs, placed in
// millimetres from the paper's top-left corner.
struct ItemPagina
{
    TipoElemento tipo = TipoElemento::Rotulo;
    QString nome;
    TipoBanda banda = TipoBanda::Cabecalho;
    int registro = -1; // the detail record it prints, -1 in the header and footer
    QRectF area;

    // Texts: the whole text and the lines that print of it on this page.
    QString texto;
    QStringList linhas;
    double alturaLinha = 0;
    Fonte fonte;
    Alinhamento alinhamento = Alinhamento::Esquerda;
    bool recorta = false; // the text overruns its box, which cuts it

    // Lines and rectangles.
    Cor corCaneta;
    Cor corPincel;
    double espessuraCaneta = 0;
    bool linhaDupla = false;
    bool vertical = false;
};

struct PaginaMontada
{
    int numero = 0; // from 1
    double largura = 0;
    double altura = 0;
    std::vector<ItemPagina> itens; // in drawing order

    // The item of that element for that record (-1: header or footer), or null.
    const ItemPagina *Item(const QString &nome, int registro = -1) const;
    // Every item of that element, top to bottom.
    std::vector<const ItemPagina *> Itens(const QString &nome) const;
    // The detail records that print on this page, in order, each once.
    std::vector<int> Registros() const;
};

} // namespace niv
