/*
 * Measures text in millimetres against a 1x1 image set to 1200 dpi, keeping one QFontMetricsF per
 * font so that repeated measures reuse it.
 */
#include "reports/output/qt_text_measurer.h"

#include "reports/output/qt_fonts.h"

namespace niv {

namespace {

constexpr int PontosPorPolegada = 1200;
constexpr double MmPorPonto = 25.4 / PontosPorPolegada;

} // namespace

MedidorQt::MedidorQt() : m_dispositivo(1, 1, QImage::Format_RGB32)
{
    // 1200 / 0.0254 rounds to 47244 dots per metre.
    const int pontosPorMetro = qRound(PontosPorPolegada / 0.0254);
    m_dispositivo.setDotsPerMeterX(pontosPorMetro);
    m_dispositivo.setDotsPerMeterY(pontosPorMetro);
}

const QFontMetricsF &MedidorQt::metricas(const Fonte &fonte) const
{
    for (const auto &[f, m] : m_metricas)
        if (f == fonte)
            return m;
    m_metricas.emplace_back(fonte, QFontMetricsF(FonteQt(fonte), &m_dispositivo));
    return m_metricas.back().second;
}

double MedidorQt::Largura(const QString &texto, const Fonte &fonte) const
{
    // Widths come back in device dots; 1200 dots make 25.4 mm, so each dot is 25.4/1200 mm.
    return metricas(fonte).horizontalAdvance(texto) * MmPorPonto;
}

double MedidorQt::AlturaLinha(const Fonte &fonte) const
{
    return metricas(fonte).lineSpacing() * MmPorPonto;
}

} // namespace niv
