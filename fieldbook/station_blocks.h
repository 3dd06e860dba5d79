#pragma once

#include "fieldbook/grade.h"

#include <QString>

#include <utility>
#include <vector>

// The stored cross-sections inside sg1: each one a header row whose kind
// cell reads "ESTACA" (station name, axis altitude, row count), followed by
// the section's rows.
namespace niv {

// The kind of a header row, written as is in every interface language.
QString PalavraEstaca();

// Whether the row is a header: its kind cell is "ESTACA" exactly.
bool EhCabecalhoEstaca(const Grade &grade, int linha);

// One past the last row of the block whose header is `cabecalho`: every row
// up to the next header, or to the last row. The row count the header gives
// is not read: a file edited by hand may give a wrong one, or none that is a
// number, and the sort writes the true count back.
int FimDoBloco(const Grade &grade, int cabecalho);

// The first header from `inicio` down whose station name, trimmed, is
// `nome` (letter case counts); -1 when there is none.
int ProcuraBloco(const Grade &grade, const QString &nome, int inicio = 1);

// Removes the rows of every range [first, second); the ranges are in
// ascending order and do not overlap. The rows below move up.
void RemoveFaixas(Grade &grade, const std::vector<std::pair<int, int>> &faixas);

// Blanks the section grid and leaves it with two empty rows.
void EsvaziaSecao(Grade &secao);

// After a grid shrank, keeps its cursor on one of its rows. Nothing runs:
// the cell that was left no longer exists.
void LimitaCursor(Grade &grade);

} // namespace niv
