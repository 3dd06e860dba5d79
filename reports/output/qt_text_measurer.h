#pragma once

#include "reports/text_measurer.h"

#include <QFontMetricsF>
#include <QImage>

#include <utility>
#include <vector>

namespace niv {

// Measures text with the fonts that print it, at 1200 dots per inch, where
// the widths are those of the font's design and the same on every device.
class MedidorQt : public MedidorTexto
{
public:
    MedidorQt();
    double Largura(const QString &texto, const Fonte &fonte) const override;
    double AlturaLinha(const Fonte &fonte) const override;

private:
    QImage m_dispositivo;
    // A report uses a handful of fonts: a short list looked through is quickest.
    mutable std::vector<std::pair<Fonte, QFontMetricsF>> m_metricas;
    const QFontMetricsF &metricas(const Fonte &fonte) const;
};

} // namespace niv
