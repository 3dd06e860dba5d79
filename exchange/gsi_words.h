#pragma once

#include <QString>
#include <QStringView>

// The words of a GSI data line as the digital-level import reads them.
namespace niv {

// The value of one 16-character GSI word as text: the sign and eight digits
// of characters 7-15, scaled by the unit digit at character 6 ("0" thousandths,
// "6" ten-thousandths, "8" hundred-thousandths; any other digit keeps the bare
// number), written with five decimals and never shortened, so that a height
// of 1234.5678 m keeps its last digit. A word whose digits are not a number
// raises ErroConversao.
QString ValorGSI(const QString &palavra);

// The distance word of a GSI line (characters 17-32) as the grids hold a
// distance.
QString DistanciaGSI(const QString &linha);

// A point id without its leading zeros and the blanks around it.
QString LimpaIdPonto(const QString &id);

// The line that starts a levelling line in a GSI download: a point-number
// word ("11" at characters 1-2) and a height word ("83" at 17-18) and nothing
// after them but blanks, with "5" (first line of a job), "1" (height typed)
// or "0" (restarted on an earlier point, height carried over) at character 21.
// A stretch of the download runs from one such line to the next.
bool InicioDeTrecho(QStringView linha);

} // namespace niv
