#pragma once

#include <QString>

namespace niv {

// Prints a number by a layout's display format. A format has up to three
// sections, "positive;negative;zero", each made of "0" (a digit always
// printed), "#" (a digit printed when needed), "." (the decimal point, always
// the program's "."), "," (the integer digits grouped in thousands with
// `separadorMilhar`; nothing groups when it is empty) and literal text, quoted
// with ' or " or as any other character before or after the digits. The
// negative section prints its own sign; a format of one section puts "-"
// before a negative number. The negative section is taken only when the value
// still reads negative at its decimals, so "-0" never prints; the zero
// section, when there is one, prints whatever rounds to zero. An empty format
// prints the shortest general text of the number.
QString FormataExibicao(long double valor, const QString &formato, const QString &separadorMilhar);

} // namespace niv
