#pragma once

#include "base/write_target.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QIODevice>

#include <memory>
#include <optional>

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
// cancel) drops the new file and leaves the former one as it was. What is
// written to is what ConfereDestino finds: a regular file, or a name that
// does not exist yet, reached through no link planted by another user;
// anything else is refused before anything is opened on it. On Unix,
// Conclui puts the new file in place only while the target is still what
// was found: one swapped in the meantime (a pipe, a link, another file) is
// left alone.
class GravacaoArquivo
{
public:
    // Throws ErroEntradaSaida naming the file when it cannot be written.
    // Where no new file can be made beside the target, nothing is written,
    // unless the writer knows the size it will give, `tamanhoNoLugar`: where
    // the user may change the file but not make one beside it (a shared
    // folder), the file is then written in place. On Unix the room for that
    // many bytes is taken on the disk before the file is touched, so that a
    // full disk fails with the file as it was; a failure after that (the
    // program killed, a failing disk) may leave it part old, part new, and
    // is reported.
    explicit GravacaoArquivo(const QString &caminho, std::optional<qint64> tamanhoNoLugar = std::nullopt);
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
    void abre(std::optional<qint64> tamanhoNoLugar);
    // Drops an unconcluded new file and lets go of what is open.
    void descarta();
    QString m_caminho;
    DestinoGravacao m_alvo;
    // The new file beside the target: its name and the file (Unix), or Qt's
    // (elsewhere).
    QByteArray m_novoNome;
    std::unique_ptr<QFile> m_arquivo;
    std::unique_ptr<QSaveFile> m_novo;
    bool m_noLugar = false;
    // The file being replaced, held open (Unix).
    int m_fixo = -1;
    QFileDevice *m_destino = nullptr;
    std::unique_ptr<SaidaJuntada> m_saida;
};

// Writes the lines, each ended by CR LF, replacing the file only once the
// whole text is on disk; throws ErroEntradaSaida on failure and leaves the
// former file as it was. Where a file may be written but no new file made
// beside it, it is written in place, once the room for the new text is
// taken on the disk (Unix): a full disk then fails with the file as it
// was. What is refused is what GravacaoArquivo refuses.
void GravaArquivoTexto(const QString &caminho, const QStringList &linhas);
// The same for text already encoded, line ends included.
void GravaBytesArquivo(const QString &caminho, const QByteArray &bytes);
// What the writer does with the file it has opened: writes every byte,
// empties the device's buffer and has the system put the data on the disk.
// The first failure throws ErroEntradaSaida naming `caminho` and the
// system's cause ("No space left on device").
void EscreveDispositivo(QFileDevice &destino, const QByteArray &bytes, const QString &caminho);

} // namespace niv
