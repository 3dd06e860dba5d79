#pragma once

#include "fieldbook/grade.h"

#include <QString>
#include <QStringList>

#include <vector>

// The station blocks of a cross-section book as a file gives them, made one
// block per station before the book is opened. The program writes one
// block per station and no row outside a block; a file edited by hand may
// hold a station in two blocks, or rows above its first station, which
// would otherwise be lost at the first save.
namespace niv {

// What was made of the odd blocks of a book.
struct BlocosUnidos
{
    // Stations found in more than one block, in file order.
    QStringList repetidas;
    // Rows above the first header that hold something, and the station they
    // became; 0 and empty when there were none.
    int linhasSoltas = 0;
    QString estacaDasSoltas;

    bool Alterou() const { return !repetidas.isEmpty() || linhasSoltas > 0; }
};

// Makes `linhas` (row 0 left for the grid's header row) one block per
// station, losing no row:
// - the rows of a station's later blocks follow the rows of its first one,
//   in file order, and their headers go: the first header's name and axis
//   altitude stand;
// - rows above the first header, when one of them holds something, become
//   the block of a station of their own, first in the book, named
//   "SEM ESTACA" (in the interface language), with a number after it when a
//   station has that name.
// A book without such blocks is left as it is. The rows move in place;
// room for one more row (`reserve`) spares a copy of them all when the
// loose rows need a header.
BlocosUnidos UneBlocosLidos(std::vector<Grade::Linha> &linhas);

// What the user is told of it, one message each, in the interface
// language, naming the file `arquivo` as given.
QStringList AvisosBlocosUnidos(const BlocosUnidos &unidos, const QString &arquivo);

} // namespace niv
