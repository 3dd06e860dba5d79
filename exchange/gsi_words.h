#pragma once

#include <QString>

// The words of a GSI data line as the digital-level import reads them.
namespace niv {

// The value of one 16-character GSI word as text: the sign and eight digits
// of characters 7-15, scaled by the unit digit at character 6 ("0" thousandths,
// "6" ten-thousandths, "8" hundred-thousandths; any other digit keeps the bare
// number), written with five decimals and cut to 8 characters. A word whose
// digits are not a number raises ErroConversao.
QString ValorGSI(const QString &palavra);

// The distance word of a GSI line (characters 17-32) as the grids hold a
// distance.
QString DistanciaGSI(const QString &linha);

// A point id without its leading zeros and the blanks around it.
QString LimpaIdPonto(const QString &id);

} // namespace niv
