#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

// Download files that the level's software wrote as UTF-16 text.
namespace niv {

// True when the file starts with the bytes FF FE or FE FF that open a UTF-16
// text; false for a file that does not exist, cannot be read or is no
// regular file.
bool ArquivoUnicode(const QString &caminho);
// The same test on the first two bytes of a device, which are not consumed.
bool ArquivoUnicode(QIODevice &origem);

// Swaps the two bytes of every 16-bit unit in place, from the first unit up
// to the first zero unit (left alone) or, at most, `limite` units.
void InverteBytes(char16_t *texto, qsizetype limite);

// Loads a UTF-16 text into lines: FF FE opens little-endian text, FE FF
// big-endian. The text ends at its first zero unit; a byte left over at the
// end of an odd-length file is not a whole unit and is dropped. Every
// character is one unit, as in an 8-bit line: one beyond 16 bits (a
// surrogate pair) becomes the replacement character. Characters that
// Windows-1252 lacks stay: what reaches the book is brought to its rules
// there, and the user told. Lines split at CR LF, CR or LF. Throws
// ErroEntradaSaida when the file cannot be read.
void CarregaUnicode(const QString &caminho, QStringList &linhas);
void CarregaUnicode(QIODevice &origem, QStringList &linhas);
// The same from the file's bytes, which the loader may reuse as its buffer.
QStringList CarregaUnicode(QByteArray bytes);

} // namespace niv
