/*
 * Works out, before anything is opened for writing, where a path named by the user really leads.
 * On Unix, ConfereDestino calls lstat once per step along the links at the path's last name. It
 * judges each link by its owner and its folder's mode (linkSeguro), reads its target (linkLido)
 * and resolves a relative target against the link's folder (pastaDe). The walk ends at a missing
 * name, which becomes a new file, or at a regular file whose identity and permission bits are
 * recorded. Each refusal is thrown as ErroEntradaSaida.
 */
#include "base/write_target.h"

#include "base/dictionary.h"
#include "base/errors.h"
#include "base/text_helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace niv {

namespace {

QString comAspas(const QString &caminho)
{
    // Messages show the path whole, so a relative path typed by the user appears resolved against
    // the current folder.
    return u'"' + QFileInfo(caminho).absoluteFilePath() + u'"';
}

[[noreturn]] void recusaNaoComum(const QString &caminho)
{
    throw ErroEntradaSaida(FormataMensagem(
        Traduz(QStringLiteral("O arquivo %s não é um arquivo comum e não foi gravado.")), comAspas(caminho)));
}

#ifdef Q_OS_UNIX
[[noreturn]] void naoAlcanca(const QString &caminho, int erro)
{
    throw ErroEntradaSaida(QStringLiteral("Cannot create file %1. %2")
                               .arg(comAspas(caminho), QString::fromLocal8Bit(std::strerror(erro))));
}

[[noreturn]] void recusaLink(const QString &link)
{
    throw ErroEntradaSaida(FormataMensagem(
        Traduz(QStringLiteral("O arquivo %s é um link simbólico de outro usuário numa pasta compartilhada "
                              "e não foi seguido: nada foi gravado.")),
        comAspas(link)));
}

// The folder part of an absolute path, as the system reads it: what comes
// before the last separator.
QString pastaDe(const QString &caminho)
{
    // A name directly under the root, such as "/x", has its slash at index 0 and yields "/";
    // "/tmp/x" yields "/tmp".
    const qsizetype barra = caminho.lastIndexOf(u'/');
    return barra <= 0 ? QStringLiteral("/") : caminho.left(barra);
}

QString linkLido(const QString &link)
{
    const QByteArray nome = QFile::encodeName(link);
    // readlink adds no terminating null and returns at most the buffer's size, so a result that
    // fills the buffer may be cut short; the buffer doubles (256, 512, ...) until the target fits
    // with room to spare.
    QByteArray alvo(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::readlink(nome.constData(), alvo.data(), size_t(alvo.size()));
        if (n < 0)
            naoAlcanca(link, errno);
        if (n < alvo.size()) {
            alvo.truncate(n);
            return QFile::decodeName(alvo);
        }
        alvo.resize(alvo.size() * 2);
    }
}

// The system's own rule for a link met in a sticky folder that everyone may
// write to.
bool linkSeguro(const struct stat &link, const QString &pasta)
{
    struct stat dona{};
    // stat follows links, so the folder's own mode and owner are read; a folder that cannot be
    // examined makes the link count as unsafe.
    if (::stat(QFile::encodeName(pasta).constData(), &dona) != 0)
        return false;
    const bool compartilhada = (dona.st_mode & S_ISVTX) && (dona.st_mode & S_IWOTH);
    return !compartilhada || link.st_uid == ::geteuid() || link.st_uid == dona.st_uid;
}
#endif

} // namespace

DestinoGravacao ConfereDestino(const QString &caminho)
{
    DestinoGravacao destino;
    destino.caminho = caminho;
#ifdef Q_OS_UNIX
    // The links are followed here, one at a time, rather than by whatever
    // opens the file, so that each one is judged where it stands.
    QString atual = QDir::isAbsolutePath(caminho) ? caminho : QDir::currentPath() + u'/' + caminho;
    constexpr int MaximoLinks = 40;
    // The count is checked before a link is followed, so at most 40 are followed and the 41st met
    // throws ELOOP.
    for (int links = 0;; ++links) {
        struct stat estado{};
        // lstat resolves the folders along the path but not its last name, which is why each link
        // there is seen and handled in turn.
        if (::lstat(QFile::encodeName(atual).constData(), &estado) != 0) {
            // A missing name, including the target of a dangling link, is where the new file will
            // be created; any other failure stops the write.
            if (errno != ENOENT)
                naoAlcanca(caminho, errno);
            destino.arquivo = atual;
            return destino;
        }
        if (S_ISLNK(estado.st_mode)) {
            if (links == MaximoLinks)
                naoAlcanca(caminho, ELOOP);
            const QString pasta = pastaDe(atual);
            if (!linkSeguro(estado, pasta))
                recusaLink(atual);
            const QString alvo = linkLido(atual);
            // A relative target counts from the link's folder: a link /tmp/a pointing to b leads
            // to /tmp/b.
            atual = QDir::isAbsolutePath(alvo) ? alvo : pasta + u'/' + alvo;
            continue;
        }
        if (!S_ISREG(estado.st_mode))
            recusaNaoComum(caminho);
        destino.arquivo = atual;
        destino.existe = true;
        destino.dispositivo = quint64(estado.st_dev);
        destino.inode = quint64(estado.st_ino);
        // Only the read, write and execute bits are kept; setuid, setgid and sticky are dropped.
        destino.permissoes = uint(estado.st_mode & 0777);
        return destino;
    }
#else
    const QFileInfo info(caminho);
    if (info.exists() && !info.isFile())
        recusaNaoComum(caminho);
    destino.arquivo = caminho;
    destino.existe = info.exists();
    return destino;
#endif
}

} // namespace niv
