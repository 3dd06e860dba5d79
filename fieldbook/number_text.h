#pragma once

#include <QString>

// Numbers as the field book holds them: text with "." as the decimal
// separator, read and written the same way whatever the system locale.
namespace niv {

// Reads sign, digits, decimals and exponent, blanks allowed around them, into
// 80-bit extended. Throws ErroConversao for any other text.
long double LeNumero(const QString &texto);

// The same reading without the error: false when the text is not a number.
bool TentaLerNumero(const QString &texto, long double &valor);

// Fixed point with exactly `decimais` decimals, rounded from at most 15
// significant digits, an exact half away from zero, never "-0".
QString TextoFixo(long double valor, int decimais);

// The shortest text with up to 15 significant digits; exponent form only
// below 0.00001 or beyond 15 digits before the point.
QString TextoGeral(long double valor);

// Removes blanks and control characters (anything up to code 32) at both ends.
QString Apara(const QString &texto);

} // namespace niv
