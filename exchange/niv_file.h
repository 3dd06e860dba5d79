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
// and the first station loaded; the book counts as saved. The bytes are let
// go once the rows are read, before the computation: a caller that hands
// them over (std::move) keeps the file's text out of the peak memory.
void CarregaLivro(TCaderneta &caderneta, QByteArray bytes);

// The most rows a book opened from a file may hold. Each row read costs a
// few hundred bytes to a kilobyte, so a book of this size opens in about
// 1 GB at most, beside the book already open, which a machine of 4 GB
// holds; a real book has some thousands of rows.
inline constexpr int MaximoLinhasLivro = 1'000'000;

// Whether the bytes of a file are a field book, before they replace the
// open book: line 1 must be a mode code of one of the program's languages,
// the text must hold no NUL or other binary byte and at most
// MaximoLinhasLivro rows; otherwise throws ErroEntradaSaida naming
// `caminho`. Returns false when the line of blanks that closes every book
// is missing, as in a file cut short.
bool ConfereLivro(const QByteArray &bytes, const QString &caminho);

// A file's name as a path (a book's, an export's): a relative one lies in the
// current folder.
QString CaminhoArquivo(TCaderneta &caderneta, const QString &nome);

// Writes the book to NomeArquivo (relative to the current folder) through a
// temporary file that replaces the old one only when complete; then records
// the folder in the last-folder file, whose failure is reported on its own.
// Throws ErroConversao or ErroEntradaSaida; a failed book write leaves the
// old file as it was.
void GravaArquivo(TCaderneta &caderneta);
// Reads the book named in od1.fileName into the window, replacing the one
// there. The file is read, checked and its rows built apart first: when it
// cannot be read, is no regular file of at most 512 MB, is no book
// (ConfereLivro) or there is not memory enough for its rows, it throws
// ErroEntradaSaida and the open book keeps its rows, name and caption. A
// book that may be incomplete opens with a warning; texts that a save would
// not keep as they are (control characters) are brought to the rules, the
// user told, and the book is then unsaved.
void LeArquivo(TCaderneta &caderneta);

} // namespace niv
