#pragma once

#include <QByteArray>
#include <QStringList>

// The field-book file ".niv": nine header lines (mode code, Cliente, Obra,
// Trecho, the three result texts, a 46-character options line, the closing
// altitude), then one 167-character line of 13 fixed-width fields per row of
// sg1, and a last line of 167 blanks. Windows-1252, CR LF.
namespace niv {

class TCaderneta;

// The bytes of the file for the book. Throws ErroConversao when a numeric
// cell does not hold a number.
QByteArray BytesDoLivro(const TCaderneta &caderneta);
// The same as the lines of the file, without their ends.
QStringList LinhasDoLivro(const TCaderneta &caderneta);

// Everything reading does once the file's lines are in hand, on a book just
// reset: the mode, the header, the options, the rows; then the mode is
// locked, the book recomputed, in cross-section mode the station list filled
// and the first station loaded; the book counts as saved.
void CarregaLivro(TCaderneta &caderneta, const QByteArray &bytes);

} // namespace niv
