#pragma once

#include "base/text_limits.h"

// What the book file keeps of the texts of the book: the field of each grid
// column; texts that reach the book from elsewhere (the clipboard, a
// download, a book or settings file written by another program) brought to
// those rules, with the one message that tells the user what changed. The
// window's editors keep to the same rules as the user types, and the status
// bar says why a key was refused (TCaderneta::TextoRecusado).
namespace niv {

class Grade;
class Plataforma;
class TCaderneta;

// The field of the book file that a grid column goes to; the section grid's
// columns go to the same fields as the levelling grid's.
CampoTexto CampoDaColuna(int coluna);

// The cells of rows `topo` to `base` of one of the book's grids, hidden
// columns included.
void AjustaLinhas(const TCaderneta &caderneta, Grade &grade, int topo, int base, AjustesTexto &ajustes);

// Every text of the book: the header fields, the interval, the closing and
// axis altitudes, both grids and the station list.
void AjustaCaderneta(TCaderneta &caderneta, AjustesTexto &ajustes);

// One information box listing what was changed, when anything was.
void InformaAjustes(Plataforma &plataforma, const AjustesTexto &ajustes);

} // namespace niv
