#pragma once

// Before a cross-section book is saved, printed or exported, the section
// being edited is stored with the others and the stored sections are put in
// station order.
namespace niv {

class TCaderneta;

// Puts the stored sections in station order and writes the book to its
// file; a book without a file of its own (TemArquivoProprio) stays in
// memory.
void OrdenaSecoes(TCaderneta &caderneta);
// Stores the current section, lists the stations, then OrdenaSecoes.
void AtualizaSecoes(TCaderneta &caderneta);

} // namespace niv
