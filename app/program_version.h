#pragma once

#include <QString>

// The program's version, set once in the build, as the about box shows it.
namespace niv {

// A dotted version in four decimal numbers, as a program file's version
// reads: missing numbers count as 0 and numbers past the fourth are dropped
// ("1.2" gives "1.2.0.0"); a part that is not a number counts as 0.
QString VersaoQuatroNumeros(const QString &versao);

// The version of this build in four numbers.
QString VersaoPrograma();

} // namespace niv
