#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QFile;
class QFileDevice;

// Text files as the program reads and writes them: single-byte Windows-1252,
// lines ended by CR LF. Widths count characters, one byte each.
namespace niv {

QString DecodificaWindows1252(const QByteArray &bytes);
// Characters outside the code page become "?".
QByteArray CodificaWindows1252(const QString &texto);

// The largest file the program reads whole, a book or a download: far
// beyond any real one, and still well within memory.
constexpr qint64 TamanhoMaximoLeitura = qint64(512) * 1024 * 1024;

// Opens a file to be read whole. Only a regular file of at most
// TamanhoMaximoLeitura bytes is opened: a folder, a pipe or a device is
// refused before anything is read from it, so that none can block the
// window or fill the memory. Throws ErroEntradaSaida.
void AbreArquivoLeitura(QFile &arquivo, const QString &caminho);

// Reads a whole file as Windows-1252 lines; throws ErroEntradaSaida when it
// cannot be opened or read, or is refused as AbreArquivoLeitura says.
QStringList LeArquivoTexto(const QString &caminho);
// The same file as its bytes.
QByteArray LeBytesArquivo(const QString &caminho);

// The first lines of a settings file, each cut to at most `maximo`
// characters. A line that is longer ends the reading there: it is kept cut,
// its number (from 1) is in `linhaLonga`, and nothing after it is read, so
// that a file of one endless line costs no more than `quantas` short ones.
struct LinhasIniciais
{
    QStringList linhas;
    int linhaLonga = 0;
};
// The longest line taken from a settings file: more than any path or name
// it holds.
constexpr qsizetype LinhaMaximaConfiguracao = 32 * 1024;
// Throws ErroEntradaSaida when the file cannot be opened or read.
LinhasIniciais LeLinhasIniciais(const QString &caminho, int quantas, qsizetype maximo);
// What the user reads about such a line.
QString AvisoLinhaLonga(const QString &caminho, int linha);

// The text with every control character (below the blank, and DEL) made a
// blank: what one line, or one field of a line, of the program's text files
// may hold. A line break pasted into a field would otherwise split its line
// and shift every line after it.
QString SemControles(const QString &texto);

// Writes the lines, each ended by CR LF, replacing the file only once the
// whole text is on disk; throws ErroEntradaSaida on failure and leaves the
// former file as it was. Where a file may be written but no new file made
// beside it, it is written in place: then a failure may leave it cut, and
// is still reported.
void GravaArquivoTexto(const QString &caminho, const QStringList &linhas);
// The same for text already encoded, line ends included.
void GravaBytesArquivo(const QString &caminho, const QByteArray &bytes);
// What the writer does with the file it has opened: writes every byte,
// empties the device's buffer and has the system put the data on the disk.
// The first failure throws ErroEntradaSaida naming `caminho` and the
// system's cause ("No space left on device").
void EscreveDispositivo(QFileDevice &destino, const QByteArray &bytes, const QString &caminho);

} // namespace niv
