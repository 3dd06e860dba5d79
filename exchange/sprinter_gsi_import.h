#pragma once

#include <QStringList>

namespace niv {

class TCaderneta;

// The lines of a Sprinter ".gsi2" download's stretch into sg1: the first
// back sight's line carries the start height; back sights, intermediates and
// the fore sights that refer to the latest back sight make one row each, a
// re-measurement taking the place of the row before it. A number that
// cannot be read raises ErroConversao at its line.
void ImportaSprinterGSI(TCaderneta &caderneta, const QStringList &linhas);

// Whether the line has the shape of a Sprinter reading: a back sight, or a
// fore or intermediate sight with its back-sight reference.
bool LinhaSprinterLegivel(const QString &linha);

} // namespace niv
