#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

// Reading a digital level's download file into lines.
namespace niv {

// The lines of a download file: UTF-16 when it opens with the byte-order
// mark FF FE or FE FF, Windows-1252 otherwise. Lines split at CR LF, CR or
// LF. The path form throws ErroEntradaSaida when the file cannot be read,
// and refuses what is not a regular file of at most 512 MB before reading.
QStringList CarregaDescarga(QIODevice &origem);
QStringList CarregaDescarga(const QString &caminho);

// The lines of an 8-bit text, each decoded from Windows-1252 on its own so
// that the whole text never exists twice.
QStringList LinhasWindows1252(const QByteArray &bytes);

} // namespace niv
