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

// A book file's name as a path: a relative one lies in the current folder.
QString CaminhoArquivo(TCaderneta &caderneta, const QString &nome);

// Writes the book to NomeArquivo (relative to the current folder) through a
// temporary file that replaces the old one only when complete; then records
// the folder in the last-folder file. Throws ErroConversao or
// ErroEntradaSaida; a failed book write leaves the old file as it was.
void GravaArquivo(TCaderneta &caderneta);
// Reads the book named in od1.fileName into the window, replacing the one
// there. Throws ErroEntradaSaida after the reset when it cannot be read.
void LeArquivo(TCaderneta &caderneta);

} // namespace niv
