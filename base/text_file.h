#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QIODevice>

#include <memory>

class QFile;
class QFileDevice;
class QSaveFile;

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

// A file written whole or not at all, for a writer that gives its bytes as
// it goes (a PDF): they go to a new file beside the target, which takes the
// target's place only in Conclui; a write left unconcluded (a failure, a
// cancel) drops the new file and leaves the former one as it was. Only a
// regular file, or a name that does not exist yet, is written: a pipe, a
// device or a folder is refused before anything is opened on it, so that
// none can block the window.
class GravacaoArquivo
{
public:
    // Where the user may change the file but not make one beside it:
    // whether it is then written in place, where a failure may leave it cut.
    enum class NoLugar { Permitido, Recusado };
    // Throws ErroEntradaSaida naming the file when it cannot be written.
    explicit GravacaoArquivo(const QString &caminho, NoLugar noLugar = NoLugar::Permitido);
    ~GravacaoArquivo();
    GravacaoArquivo(const GravacaoArquivo &) = delete;
    GravacaoArquivo &operator=(const GravacaoArquivo &) = delete;

    // For a writer that writes as it goes and does not look at what each
    // write returned: the bytes are gathered and written in large pieces,
    // and the first write that fails, even in part, fails every one after
    // it and is what Conclui reports.
    QIODevice &Saida();
    // Whether a write through Saida has failed already: there is no use
    // going on.
    bool Falhou() const;
    // The file itself, unbuffered, for a writer that checks every write.
    QFileDevice &Arquivo() { return *m_destino; }
    // Puts every byte on the disk and the file in its place; throws
    // ErroEntradaSaida with the system's cause of the first failure,
    // leaving the former file as it was.
    void Conclui();

private:
    class SaidaJuntada;
    QString m_caminho;
    std::unique_ptr<QSaveFile> m_novo;
    std::unique_ptr<QFile> m_noLugar;
    QFileDevice *m_destino = nullptr;
    std::unique_ptr<SaidaJuntada> m_saida;
};

// Writes the lines, each ended by CR LF, replacing the file only once the
// whole text is on disk; throws ErroEntradaSaida on failure and leaves the
// former file as it was. Where a file may be written but no new file made
// beside it, it is written in place: then a failure may leave it cut, and
// is still reported. Anything but a regular file is refused, as
// GravacaoArquivo says.
void GravaArquivoTexto(const QString &caminho, const QStringList &linhas);
// The same for text already encoded, line ends included.
void GravaBytesArquivo(const QString &caminho, const QByteArray &bytes);
// What the writer does with the file it has opened: writes every byte,
// empties the device's buffer and has the system put the data on the disk.
// The first failure throws ErroEntradaSaida naming `caminho` and the
// system's cause ("No space left on device").
void EscreveDispositivo(QFileDevice &destino, const QByteArray &bytes, const QString &caminho);

} // namespace niv
