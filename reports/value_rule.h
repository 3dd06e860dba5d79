#pragma once

#include "reports/data_pipeline.h"

#include <QString>

namespace niv {

// How a numeric detail field answers for its cell: an empty text gives the
// empty text, a text that reads as a number (with the program's ".") gives
// that number, any other text comes as it is.
ValorCampo RegraValor(const QString &texto);

} // namespace niv
