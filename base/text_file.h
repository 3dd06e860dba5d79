#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Text files as the program reads and writes them: single-byte Windows-1252,
// lines ended by CR LF. Widths count characters, one byte each.
namespace niv {

QString DecodificaWindows1252(const QByteArray &bytes);
// Characters outside the code page become "?".
QByteArray CodificaWindows1252(const QString &texto);

// Reads a whole file as Windows-1252 lines; throws ErroEntradaSaida when it
// cannot be opened or read.
QStringList LeArquivoTexto(const QString &caminho);
// The same file as its bytes.
QByteArray LeBytesArquivo(const QString &caminho);

// Writes the lines, each ended by CR LF, replacing the file only once the
// whole text is on disk; throws ErroEntradaSaida on failure and leaves the
// former file as it was.
void GravaArquivoTexto(const QString &caminho, const QStringList &linhas);
// The same for text already encoded, line ends included.
void GravaBytesArquivo(const QString &caminho, const QByteArray &bytes);

} // namespace niv
