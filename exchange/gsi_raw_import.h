#pragma once

#include <QStringList>

namespace niv {

class TCaderneta;

// The lines of a GSI raw download's stretch into sg1: the start line gives
// row 1 its point and altitude; every reading line of a known code (back,
// fore, intermediate, and the double method's second readings) one row. A
// number that cannot be read raises ErroConversao at its line; the rows
// written before it stay.
void ImportaGSIBruto(TCaderneta &caderneta, const QStringList &linhas);

} // namespace niv
