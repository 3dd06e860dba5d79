#pragma once

#include "fieldbook/field_book.h"

#include <QString>

namespace niv {

// The field books the export tests write out, each computed as the user
// would leave it.

// The Ré-Vante worked example (A, B, C over 250 m, closing at 500.51),
// with the header filled in; `distribui` checks "Distribuir Erro".
void LivroReVante(TCaderneta &c, bool distribui);

// A double-method book: back, intermediate, fore, second fore and second
// back sight, with a point name longer than the spreadsheet's 10 characters.
void LivroMetodoDuplo(TCaderneta &c);

// A levelling run whose fore points are named as stations: 5, 5+10 and E1,
// at progressives 100, 110 and 130.
void LivroEstacas(TCaderneta &c);

// A cross-section book with the stations 0 (three section points), A (no
// section point) and 12+5.3 (two section points), stored out of station
// order; 12+5.3 is the one being edited, in sg2 and not stored.
void LivroSecoes(TCaderneta &c);

} // namespace niv
