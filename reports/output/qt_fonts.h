#pragma once

#include "reports/report_layout.h"

#include <QColor>
#include <QFont>

namespace niv {

// The Qt font that prints a layout's font. Arial, Times New Roman and Courier
// New print in their metric-compatible Liberation faces, so that text measures
// the same on every machine; hinting is off, so widths do not depend on the
// device's resolution.
QFont FonteQt(const Fonte &fonte);

QColor CorQt(const Cor &cor);

} // namespace niv
