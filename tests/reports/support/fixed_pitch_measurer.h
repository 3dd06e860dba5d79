#pragma once

#include "reports/text_measurer.h"

namespace niv {

// Every character half an em wide and lines 1.15 em apart: widths a test can
// count on its fingers, close to those of the real sans-serif face.
class MedidorFixo : public MedidorTexto
{
public:
    static double Em(const Fonte &fonte) { return fonte.tamanho * 25.4 / 72; }
    double Largura(const QString &texto, const Fonte &fonte) const override
    {
        return double(texto.size()) * Em(fonte) / 2;
    }
    double AlturaLinha(const Fonte &fonte) const override { return Em(fonte) * 1.15; }
};

// The fixed-pitch measure, counting the characters it is asked to measure:
// what a text costs to lay out, without timing it.
class MedidorContado : public MedidorFixo
{
public:
    double Largura(const QString &texto, const Fonte &fonte) const override
    {
        medidos += texto.size();
        return MedidorFixo::Largura(texto, fonte);
    }
    mutable qint64 medidos = 0;
};

} // namespace niv
