#pragma once

#include <QStringList>

namespace niv {

class TCaderneta;

// The lines of a Sprinter ".txt" download's stretch into sg1: every
// "Upright" line of a back ("B"), fore ("F") or intermediate ("I") sight
// makes one row, a re-measured back or fore sight taking the place of the row
// before it; the first back sight of station 1 carries the start height.
void ImportaSprinterTexto(TCaderneta &caderneta, const QStringList &linhas);

// Whether the line is one that makes a row: an "Upright" back, fore or
// intermediate sight.
bool LinhaTextoLegivel(const QString &linha);

} // namespace niv
