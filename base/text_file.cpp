#include "base/text_file.h"

#include "base/dictionary.h"
#include "base/errors.h"
#include "base/line_splitter.h"
#include "base/text_helpers.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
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

[[noreturn]] void recusaGravacao(const QString &caminho)
{
    throw ErroEntradaSaida(FormataMensagem(Traduz(QStringLiteral("O arquivo %s não é um arquivo comum e não foi gravado.")),
                                           u'"' + absoluto(caminho) + u'"'));
}

[[noreturn]] void naoCria(const QString &caminho, const QString &causa)
{
    throw ErroEntradaSaida(QStringLiteral("Cannot create file \"%1\". %2").arg(absoluto(caminho), causa));
}

#ifdef Q_OS_UNIX
// Whether the folder forbids making a new file in it, as a shared folder
// may while its files can be changed.
bool pastaSemArquivosNovos(const QString &pasta)
{
    QByteArray modelo = QFile::encodeName(pasta + QStringLiteral("/.nivXXXXXX"));
    const int fd = ::mkostemp(modelo.data(), O_CLOEXEC);
    if (fd < 0)
        return errno == EACCES || errno == EPERM;
    ::close(fd);
    ::unlink(modelo.constData());
    return false;
}

// The existing file opened to be written over in place. Opened without
// waiting, so that a pipe put there in the meantime cannot hold the window,
// and written only when what was opened is a regular file.
std::unique_ptr<QFile> abreNoLugar(const QString &caminho, QIODevice::OpenMode modo)
{
    const QByteArray nome = QFile::encodeName(caminho);
    const int fd = ::open(nome.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        naoCria(caminho, causaSistema(errno));
    struct stat estado{};
    if (::fstat(fd, &estado) != 0 || !S_ISREG(estado.st_mode)) {
        ::close(fd);
        recusaGravacao(caminho);
    }
    const int modos = ::fcntl(fd, F_GETFL);
    if (modos != -1)
        ::fcntl(fd, F_SETFL, modos & ~O_NONBLOCK);
    if (::ftruncate(fd, 0) != 0) {
        const int erro = errno;
        ::close(fd);
        naoCria(caminho, causaSistema(erro));
    }
    auto arquivo = std::make_unique<QFile>(caminho);
    if (!arquivo->open(fd, modo, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        naoCria(caminho, arquivo->errorString());
    }
    return arquivo;
}
#endif

} // namespace

GravacaoArquivo::GravacaoArquivo(const QString &caminho, NoLugar noLugar)
    : m_caminho(caminho)
{
    // A pipe or a device in the target's place would be opened and waited
    // on, or replaced by a regular file: neither is wanted.
#ifdef Q_OS_UNIX
    struct stat estado{};
    const bool existe = ::stat(QFile::encodeName(caminho).constData(), &estado) == 0;
    if (existe && !S_ISREG(estado.st_mode))
        recusaGravacao(caminho);
#else
    const QFileInfo info(caminho);
    if (info.exists() && !info.isFile())
        recusaGravacao(caminho);
#endif
    // Unbuffered, every write reaches the system at once and its failure is
    // seen with its cause, instead of being lost at the end.
    const QIODevice::OpenMode modo = QIODevice::WriteOnly | QIODevice::Unbuffered;
    m_novo = std::make_unique<QSaveFile>(caminho);
#ifndef Q_OS_UNIX
    m_novo->setDirectWriteFallback(noLugar == NoLugar::Permitido);
#endif
    if (m_novo->open(modo)) {
        m_destino = m_novo.get();
        return;
    }
    const QString causa = m_novo->errorString();
#ifdef Q_OS_UNIX
    // A shared folder may let the user change a file but not make one
    // beside it: the file is then written in place. Qt's own way of doing
    // so would open whatever stands there and wait on a pipe.
    if (noLugar == NoLugar::Permitido && existe
        && pastaSemArquivosNovos(QFileInfo(QFileInfo(caminho).canonicalFilePath()).path())) {
        m_novo.reset();
        m_noLugar = abreNoLugar(caminho, modo);
        m_destino = m_noLugar.get();
        return;
    }
#endif
    naoCria(caminho, causa);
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
GravacaoArquivo::~GravacaoArquivo() = default;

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
    poeNoDisco(*m_destino, m_caminho);
    if (m_novo) {
        if (!m_novo->commit())
            falha(m_novo->errorString());
    } else {
        m_noLugar->close();
        if (m_noLugar->error() != QFileDevice::NoError)
            falha(m_noLugar->errorString());
    }
}

void GravaBytesArquivo(const QString &caminho, const QByteArray &bytes)
{
    GravacaoArquivo gravacao(caminho);
    escreveTudo(gravacao.Arquivo(), bytes, caminho);
    gravacao.Conclui();
}

} // namespace niv
