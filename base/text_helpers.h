#pragma once

#include <QString>

namespace niv {

// Turns the text of a number or a field into the fixed-point, fixed-width
// text that the grids, the book file and the exports hold. Tipo 0 leaves the
// result unpadded, Tipo 1 pads it with blanks to exactly Largura characters;
// Decimais 0 keeps the text as text. A text that is not a number where
// decimals are asked raises ErroConversao.
QString FormataCampo(const QString &texto, int largura, int tipo, int decimais);

// A computed value as the grids hold it: the same text as
// FormataCampo(TextoGeral(valor), largura, 0, decimais), written directly.
QString FormataValor(long double valor, int largura, int decimais);

// The progressive of a station name N or N+d: N * intervalo (+ d), as general
// text; empty when the name is not a station name.
QString EstacaParaProgressiva(const QString &nome, long double intervalo);

// The two cell formats that recur: readings and altitudes are 10
// characters with 5 decimals, distances and progressives 10 characters with
// 2 decimals.
QString FormataLeitura(const QString &texto);
QString FormataDistancia(const QString &texto);
QString LeituraDoValor(long double valor);
QString DistanciaDoValor(long double valor);

} // namespace niv

namespace niv {

// Puts `argumento` in place of the "%s" of a message format ("Linha: %s").
QString FormataMensagem(const QString &formato, const QString &argumento);

} // namespace niv
