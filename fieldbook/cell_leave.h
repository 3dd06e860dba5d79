#pragma once

#include "base/row_kinds.h"

namespace niv {

class Grade;
class TCaderneta;

// The steps that the cell-leave rules of both grids share.

// Leaving any cell makes the book unsaved, and the status bar names the row
// the cursor goes to and drops the reason of a key refused in the cell.
void IniciaSaidaCelula(TCaderneta &caderneta, int linhaDestino);

// The cell under the cursor in its fixed-point form: `decimais` 5 for
// readings and altitudes, 2 for distances and progressives.
void FormataCelulaAtual(Grade &grade, int decimais);

// A reading typed into one of the reading columns gives the row its kind and
// empties the row's other two readings: a row holds one reading.
void FicaSoLeitura(Grade &grade, int linha, int coluna, TipoVisada tipo);

} // namespace niv
