#pragma once

#include <QString>

#include <string>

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

// A reading as a whole count of hundredths of a millimetre (0.00001 m),
// rounded to five decimals as TextoFixo writes it, so that comparisons of
// readings are exact in decimal. False when the text is not a number or the
// count does not fit in 64 bits.
bool CentesimosDeMilimetro(const QString &texto, qint64 &centesimos);

// TextoFixo of the number that TextoGeral writes, without the text in
// between. Throws ErroConversao for an infinite or undefined value, as reading
// that text back would.
QString TextoFixoDoGeral(long double valor, int decimais);

// The shortest text with up to 15 significant digits; exponent form only
// below 0.00001 or beyond 15 digits before the point.
QString TextoGeral(long double valor);

// Removes blanks and control characters (anything up to code 32) at both ends.
QString Apara(const QString &texto);

// The 18 significant digits of a positive value and the position of the
// point, by the fast integer route (false outside its range) and by the
// standard library; kept apart so that tests can hold one against the other.
namespace detalhe {
bool Digitos18Rapido(long double absoluto, std::string &digitos, int &ponto);
void Digitos18Biblioteca(long double absoluto, std::string &digitos, int &ponto);
} // namespace detalhe

} // namespace niv
