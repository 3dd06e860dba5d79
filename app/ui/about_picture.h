#pragma once

#include <QPixmap>

namespace niv {

// The about box's picture, drawn here rather than shipped as an image: a
// level on its tripod sighting a levelling staff across a field, 383 × 326.
QPixmap FiguraSobre();

} // namespace niv
