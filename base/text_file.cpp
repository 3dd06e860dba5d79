#include "base/text_file.h"

#include "base/dictionary.h"
#include "base/errors.h"
#include "base/line_splitter.h"
#include "base/text_helpers.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace niv {

namespace {

// Bytes 0x80 to 0x9F of Windows-1252; 0 marks the five unused codes, which
// pass through as the control characters of the same value.
constexpr char16_t faixa80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

QString DecodificaWindows1252(const QByteArray &bytes)
{
    QString texto(bytes.size(), Qt::Uninitialized);
    QChar *saida = texto.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        char16_t c = b;
        if (b >= 0x80 && b <= 0x9F && faixa80[b - 0x80] != 0)
            c = faixa80[b - 0x80];
        saida[i] = QChar(c);
    }
    return texto;
}

QByteArray CodificaWindows1252(const QString &texto)
{
    QByteArray bytes(texto.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        char b = '?';
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            b = char(c);
        } else if (c >= 0x80 && c <= 0x9F) {
            if (faixa80[c - 0x80] == 0)
                b = char(c);
        } else {
            for (int k = 0; k < 32; ++k)
                if (faixa80[k] == c) {
                    b = char(0x80 + k);
                    break;
                }
        }
        bytes[i] = b;
    }
    return bytes;
}

namespace {

QString absoluto(const QString &caminho)
{
    return QFileInfo(caminho).absoluteFilePath();
}

QString causaSistema(int erro)
{
    return QString::fromLocal8Bit(std::strerror(erro));
}

[[noreturn]] void naoAbre(const QString &caminho, const QString &causa)
{
    throw ErroEntradaSaida(QStringLiteral("Cannot open file \"%1\". %2").arg(absoluto(caminho), causa));
}

[[noreturn]] void recusaLeitura(const QString &caminho, bool grande)
{
    const QString formato =
        grande ? Traduz(QStringLiteral("O arquivo %s passa de 512 MB e não foi aberto."))
               : Traduz(QStringLiteral("O arquivo %s não é um arquivo comum e não foi aberto."));
    throw ErroEntradaSaida(FormataMensagem(formato, u'"' + absoluto(caminho) + u'"'));
}

} // namespace

void AbreArquivoLeitura(QFile &arquivo, const QString &caminho)
{
#ifdef Q_OS_UNIX
    // Opened without waiting, so that a pipe with no writer cannot hold the
    // window; what was opened is then asked, not the name, which another
    // program could change in between.
    const QByteArray nome = QFile::encodeName(caminho);
    const int fd = ::open(nome.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        naoAbre(caminho, causaSistema(errno));
    struct stat estado{};
    if (::fstat(fd, &estado) != 0) {
        const int erro = errno;
        ::close(fd);
        naoAbre(caminho, causaSistema(erro));
    }
    if (!S_ISREG(estado.st_mode)) {
        ::close(fd);
        recusaLeitura(caminho, false);
    }
    if (estado.st_size > TamanhoMaximoLeitura) {
        ::close(fd);
        recusaLeitura(caminho, true);
    }
    const int modos = ::fcntl(fd, F_GETFL);
    if (modos != -1)
        ::fcntl(fd, F_SETFL, modos & ~O_NONBLOCK);
    if (!arquivo.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        naoAbre(caminho, arquivo.errorString());
    }
#else
    const QFileInfo info(caminho);
    if (info.exists() && !info.isFile())
        recusaLeitura(caminho, false);
    if (info.size() > TamanhoMaximoLeitura)
        recusaLeitura(caminho, true);
    arquivo.setFileName(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        naoAbre(caminho, arquivo.errorString());
#endif
}

QByteArray LeBytesArquivo(const QString &caminho)
{
    QFile arquivo;
    AbreArquivoLeitura(arquivo, caminho);
    // The size the system gave, and one byte more to see whether the file
    // goes on: one that grew after it was opened is still read only up to
    // the limit.
    QByteArray bytes = arquivo.read(std::min(arquivo.size(), TamanhoMaximoLeitura) + 1);
    while (arquivo.error() == QFileDevice::NoError && bytes.size() <= TamanhoMaximoLeitura) {
        const QByteArray mais = arquivo.read(64 * 1024);
        if (mais.isEmpty())
            break;
        bytes += mais;
    }
    if (arquivo.error() != QFileDevice::NoError)
        throw ErroEntradaSaida(QStringLiteral("Cannot read file \"%1\". %2")
                                   .arg(absoluto(caminho), arquivo.errorString()));
    if (bytes.size() > TamanhoMaximoLeitura)
        recusaLeitura(caminho, true);
    return bytes;
}

LinhasIniciais LeLinhasIniciais(const QString &caminho, int quantas, qsizetype maximo)
{
    // A pipe named like a settings file must not hold up the start.
    QFile arquivo;
    AbreArquivoLeitura(arquivo, caminho);
    // Enough for `quantas` lines of `maximo` characters and their ends: a
    // line cut by this budget is longer than `maximo` anyway.
    const QByteArray bytes = arquivo.read(qint64(quantas) * (maximo + 2));
    if (arquivo.error() != QFileDevice::NoError)
        throw ErroEntradaSaida(QStringLiteral("Cannot read file \"%1\". %2")
                                   .arg(absoluto(caminho), arquivo.errorString()));
    LinhasIniciais lidas;
    const char *dados = bytes.constData();
    ParaCadaLinha(dados, bytes.size(), [&](qsizetype inicio, qsizetype tamanho) {
        if (lidas.linhaLonga != 0 || lidas.linhas.size() >= quantas)
            return;
        if (tamanho > maximo) {
            tamanho = maximo;
            lidas.linhaLonga = int(lidas.linhas.size()) + 1;
        }
        lidas.linhas.append(DecodificaWindows1252(QByteArray::fromRawData(dados + inicio, tamanho)));
    });
    return lidas;
}

QString AvisoLinhaLonga(const QString &caminho, int linha)
{
    return Traduz(QStringLiteral("A linha %1 de %2 é longa demais: foi cortada, e as linhas "
                                 "seguintes não foram lidas."))
        .arg(QString::number(linha), absoluto(caminho));
}

QStringList LeArquivoTexto(const QString &caminho)
{
    return SeparaLinhas(DecodificaWindows1252(LeBytesArquivo(caminho)));
}

QString SemControles(const QString &texto)
{
    const auto controle = [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; };
    if (std::none_of(texto.cbegin(), texto.cend(), controle))
        return texto;
    QString limpo = texto;
    std::replace_if(limpo.begin(), limpo.end(), controle, QChar(u' '));
    return limpo;
}

void GravaArquivoTexto(const QString &caminho, const QStringList &linhas)
{
    QByteArray bytes;
    for (const QString &linha : linhas) {
        bytes += CodificaWindows1252(SemControles(linha));
        bytes += "\r\n";
    }
    GravaBytesArquivo(caminho, bytes);
}

namespace {

[[noreturn]] void falhaEscrita(const QString &caminho, const QString &causa)
{
    throw ErroEntradaSaida(QStringLiteral("Cannot write file \"%1\". %2").arg(absoluto(caminho), causa));
}

void escreveTudo(QFileDevice &destino, const QByteArray &bytes, const QString &caminho)
{
    // A write may take only part of the bytes; the next one then reports
    // why it could take no more.
    qsizetype escritos = 0;
    while (escritos < bytes.size()) {
        const qint64 n = destino.write(bytes.constData() + escritos, bytes.size() - escritos);
        if (n <= 0)
            falhaEscrita(caminho, destino.errorString());
        escritos += n;
    }
}

void poeNoDisco(QFileDevice &destino, const QString &caminho)
{
    if (!destino.flush())
        falhaEscrita(caminho, destino.errorString());
#ifdef Q_OS_UNIX
    // Some file systems report a full disk only when the data goes out to
    // it; a device that cannot be synchronised has nothing to report.
    const int fd = destino.handle();
    if (fd >= 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP)
        falhaEscrita(caminho, causaSistema(errno));
#endif
}

} // namespace

void EscreveDispositivo(QFileDevice &destino, const QByteArray &bytes, const QString &caminho)
{
    escreveTudo(destino, bytes, caminho);
    poeNoDisco(destino, caminho);
}

namespace {

[[noreturn]] void naoCria(const QString &caminho, const QString &causa)
{
    throw ErroEntradaSaida(QStringLiteral("Cannot create file \"%1\". %2").arg(absoluto(caminho), causa));
}

[[noreturn]] void mudou(const QString &caminho)
{
    throw ErroEntradaSaida(FormataMensagem(
        Traduz(QStringLiteral("O arquivo %s mudou enquanto era gravado e não foi substituído.")),
        u'"' + absoluto(caminho) + u'"'));
}

#ifdef Q_OS_UNIX
bool mesmoArquivo(const DestinoGravacao &alvo, const struct stat &estado)
{
    return S_ISREG(estado.st_mode) && quint64(estado.st_dev) == alvo.dispositivo
           && quint64(estado.st_ino) == alvo.inode;
}

#ifdef O_PATH
constexpr int AbreSoOLugar = O_PATH;
#else
constexpr int AbreSoOLugar = O_RDONLY | O_NONBLOCK;
#endif

// The file found, held open while it is written, so that the system cannot
// give its inode to a file put at its name in the meantime, which would then
// pass for it.
int fixaArquivo(const DestinoGravacao &alvo)
{
    const int fd = ::open(QFile::encodeName(alvo.arquivo).constData(), AbreSoOLugar | O_NOFOLLOW | O_CLOEXEC);
    struct stat estado{};
    if (fd < 0 || ::fstat(fd, &estado) != 0 || !mesmoArquivo(alvo, estado)) {
        if (fd >= 0)
            ::close(fd);
        mudou(alvo.caminho);
    }
    return fd;
}

// A new file beside the target, under a name no file has. It has the
// permissions a new file gets (those the user's mask leaves of 0666), or
// those of the file it will replace, so that replacing a file changes
// nobody's access to it. -1 with errno set when it cannot be made.
int criaAoLado(const DestinoGravacao &alvo, QByteArray &nome)
{
    const QByteArray pasta = QFile::encodeName(QFileInfo(alvo.arquivo).path());
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        nome = pasta + "/.niv" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              alvo.existe ? 0600 : 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd >= 0 && alvo.existe)
            ::fchmod(fd, mode_t(alvo.permissoes));
        return fd;
    }
    return -1;
}

// Puts the new file in the target's place, while the target is still what
// was found when the write began: the file it was (not a pipe or a link
// put there since, nor another file), or still no file at all.
void substitui(const DestinoGravacao &alvo, const QByteArray &novo)
{
    const QByteArray arquivo = QFile::encodeName(alvo.arquivo);
    struct stat estado{};
    if (::lstat(arquivo.constData(), &estado) == 0) {
        if (!alvo.existe || !mesmoArquivo(alvo, estado))
            mudou(alvo.caminho);
    } else if (errno != ENOENT) {
        falhaEscrita(alvo.caminho, causaSistema(errno));
    } else if (alvo.existe) {
        mudou(alvo.caminho);
    }
    int feito = -1;
#ifdef Q_OS_LINUX
    if (!alvo.existe) {
        // Nothing that appears in the last instant is replaced either.
        feito = ::renameat2(AT_FDCWD, novo.constData(), AT_FDCWD, arquivo.constData(), RENAME_NOREPLACE);
        if (feito != 0 && errno == EEXIST)
            mudou(alvo.caminho);
        if (feito != 0 && errno != EINVAL && errno != ENOSYS)
            falhaEscrita(alvo.caminho, causaSistema(errno));
    }
#endif
    if (feito != 0)
        feito = ::rename(novo.constData(), arquivo.constData());
    if (feito != 0)
        falhaEscrita(alvo.caminho, causaSistema(errno));
    // The new name itself on the disk, as its bytes are.
    const int pasta = ::open(QFile::encodeName(QFileInfo(alvo.arquivo).path()).constData(),
                             O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (pasta >= 0) {
        ::fsync(pasta);
        ::close(pasta);
    }
}

// Takes on the disk the room for `tamanho` bytes of the file before any of
// it changes: 0, or the system's cause why the write could not be whole.
int reservaEspaco(int fd, qint64 tamanhoAtual, qint64 tamanho)
{
    // The room kept below takes no account of the user's limit on the size
    // of a file, which a write past it would meet half-way.
    rlimit limite{};
    if (::getrlimit(RLIMIT_FSIZE, &limite) == 0 && limite.rlim_cur != RLIM_INFINITY
        && rlim_t(tamanho) > limite.rlim_cur)
        return EFBIG;
    if (tamanho <= 0)
        return 0;
#ifdef Q_OS_LINUX
    // Kept past the file's end, the room changes nothing that a reader of
    // the file sees.
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, tamanho) == 0)
        return 0;
    if (errno != EOPNOTSUPP && errno != ENOSYS)
        return errno;
#endif
#ifndef Q_OS_DARWIN
    // A file system that keeps no room past the end: the file grows to the
    // new size with its former bytes, and goes back to its size on failure.
    const int erro = ::posix_fallocate(fd, 0, tamanho);
    if (erro == 0)
        return 0;
    if (::ftruncate(fd, tamanhoAtual) != 0)
        return erro;
    // Where no room can be taken at all, the write goes on as it may.
    return erro == EOPNOTSUPP || erro == ENOSYS || erro == EINVAL ? 0 : erro;
#else
    Q_UNUSED(fd);
    Q_UNUSED(tamanhoAtual);
    return 0;
#endif
}

// The existing file opened to be written over in place, once the room for
// the new bytes is taken. Opened without waiting and without following a
// link, and written only when what was opened is the file found before.
std::unique_ptr<QFile> abreNoLugar(const DestinoGravacao &alvo, qint64 tamanho, QIODevice::OpenMode modo)
{
    const int fd = ::open(QFile::encodeName(alvo.arquivo).constData(),
                          O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP || errno == ENXIO)
            mudou(alvo.caminho);
        naoCria(alvo.caminho, causaSistema(errno));
    }
    auto fecha = qScopeGuard([fd] { ::close(fd); });
    struct stat estado{};
    if (::fstat(fd, &estado) != 0)
        naoCria(alvo.caminho, causaSistema(errno));
    if (!mesmoArquivo(alvo, estado))
        mudou(alvo.caminho);
    const int modos = ::fcntl(fd, F_GETFL);
    if (modos != -1)
        ::fcntl(fd, F_SETFL, modos & ~O_NONBLOCK);
    if (const int erro = reservaEspaco(fd, qint64(estado.st_size), tamanho); erro != 0)
        falhaEscrita(alvo.caminho, causaSistema(erro));
    auto arquivo = std::make_unique<QFile>(alvo.arquivo);
    if (!arquivo->open(fd, modo, QFileDevice::AutoCloseHandle))
        naoCria(alvo.caminho, arquivo->errorString());
    fecha.dismiss();
    return arquivo;
}
#endif

} // namespace

GravacaoArquivo::GravacaoArquivo(const QString &caminho, std::optional<qint64> tamanhoNoLugar)
    : m_caminho(caminho), m_alvo(ConfereDestino(caminho))
{
    try {
        abre(tamanhoNoLugar);
    } catch (...) {
        descarta();
        throw;
    }
}

void GravacaoArquivo::abre(std::optional<qint64> tamanhoNoLugar)
{
    // Unbuffered, every write reaches the system at once and its failure is
    // seen with its cause, instead of being lost at the end.
    const QIODevice::OpenMode modo = QIODevice::WriteOnly | QIODevice::Unbuffered;
#ifdef Q_OS_UNIX
    if (m_alvo.existe)
        m_fixo = fixaArquivo(m_alvo);
    // Written beside the target and renamed onto the file found, rather
    // than through Qt's own way, which follows whatever link stands at the
    // name when it opens and when it renames.
    const int fd = criaAoLado(m_alvo, m_novoNome);
    if (fd >= 0) {
        m_arquivo = std::make_unique<QFile>(m_alvo.arquivo);
        if (!m_arquivo->open(fd, modo, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            naoCria(m_caminho, m_arquivo->errorString());
        }
        m_destino = m_arquivo.get();
        return;
    }
    const int erro = errno;
    m_novoNome.clear();
    // A shared folder may let the user change a file but not make one
    // beside it: the file is then written in place.
    if (tamanhoNoLugar && m_alvo.existe && (erro == EACCES || erro == EPERM)) {
        m_arquivo = abreNoLugar(m_alvo, *tamanhoNoLugar, modo);
        m_noLugar = true;
        m_destino = m_arquivo.get();
        return;
    }
    naoCria(m_caminho, causaSistema(erro));
#else
    m_novo = std::make_unique<QSaveFile>(m_caminho);
    m_novo->setDirectWriteFallback(tamanhoNoLugar.has_value());
    if (!m_novo->open(modo))
        naoCria(m_caminho, m_novo->errorString());
    m_destino = m_novo.get();
#endif
}

class GravacaoArquivo::SaidaJuntada : public QIODevice
{
public:
    explicit SaidaJuntada(QFileDevice &arquivo) : m_arquivo(arquivo) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

    bool Falhou() const { return !m_erro.isEmpty(); }
    const QString &Erro() const { return m_erro; }
    // Writes what is gathered; false once a write has failed.
    bool Descarrega()
    {
        qsizetype escritos = 0;
        while (!Falhou() && escritos < m_juntos.size()) {
            const qint64 n = m_arquivo.write(m_juntos.constData() + escritos, m_juntos.size() - escritos);
            if (n <= 0)
                m_erro = m_arquivo.errorString();
            else
                escritos += n;
        }
        m_juntos.clear();
        return !Falhou();
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *dados, qint64 tamanho) override
    {
        if (Falhou())
            return -1;
        m_juntos.append(dados, tamanho);
        if (m_juntos.size() >= Peca && !Descarrega())
            return -1;
        return tamanho;
    }

private:
    static constexpr qsizetype Peca = 256 * 1024;
    QFileDevice &m_arquivo;
    QByteArray m_juntos;
    QString m_erro;
};

// Unconcluded, the new file is dropped; a file written in place is closed
// as it stands, never removed.
GravacaoArquivo::~GravacaoArquivo()
{
    descarta();
}

void GravacaoArquivo::descarta()
{
    m_saida.reset();
    if (m_arquivo)
        m_arquivo->close();
#ifdef Q_OS_UNIX
    if (!m_novoNome.isEmpty())
        ::unlink(m_novoNome.constData());
    m_novoNome.clear();
    if (m_fixo >= 0)
        ::close(m_fixo);
    m_fixo = -1;
#endif
}

QIODevice &GravacaoArquivo::Saida()
{
    if (!m_saida)
        m_saida = std::make_unique<SaidaJuntada>(*m_destino);
    return *m_saida;
}

bool GravacaoArquivo::Falhou() const
{
    return m_saida && m_saida->Falhou();
}

void GravacaoArquivo::Conclui()
{
    const auto falha = [&](const QString &causa) { falhaEscrita(m_caminho, causa); };
    if (m_saida && !m_saida->Descarrega())
        falha(m_saida->Erro());
    if (m_destino->error() != QFileDevice::NoError)
        falha(m_destino->errorString());
#ifdef Q_OS_UNIX
    // In place, the file ends where the new bytes end.
    if (m_noLugar && ::ftruncate(m_arquivo->handle(), off_t(m_arquivo->pos())) != 0)
        falha(causaSistema(errno));
#endif
    poeNoDisco(*m_destino, m_caminho);
    if (m_novo) {
        if (!m_novo->commit())
            falha(m_novo->errorString());
        return;
    }
    m_arquivo->close();
    if (m_arquivo->error() != QFileDevice::NoError)
        falha(m_arquivo->errorString());
#ifdef Q_OS_UNIX
    if (!m_noLugar) {
        substitui(m_alvo, m_novoNome);
        m_novoNome.clear();
    }
#endif
}

void GravaBytesArquivo(const QString &caminho, const QByteArray &bytes)
{
    GravacaoArquivo gravacao(caminho, bytes.size());
    escreveTudo(gravacao.Arquivo(), bytes, caminho);
    gravacao.Conclui();
}

} // namespace niv
