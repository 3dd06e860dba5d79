#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace niv {

class TCaderneta;

// The lines of a GSI raw download's stretch into sg1: its start line gives
// row 1 its point and altitude; every reading line of a known code (back,
// fore, intermediate, and the double method's second readings) one row.
// A stretch holds one levelling line: a start line met once rows or another
// start line came before it begins a second one, and the reading stops
// there, so that its readings never overwrite the first line's; the index of
// that line comes back. A number that cannot be read raises ErroConversao at
// its line; the rows written before it stay.
std::optional<qsizetype> ImportaGSIBruto(TCaderneta &caderneta, const QStringList &linhas);

// Whether the raw branch takes something from the line: a start line or a
// reading of a known code.
bool LinhaBrutaLegivel(const QString &linha);

} // namespace niv
