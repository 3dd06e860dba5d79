/*
 * Guards that bring about file system faults for tests and undo them in their destructors: a cap
 * on the size of files the process writes, root's file-permission capabilities put aside, and
 * mounts. Each constructor records whether its change took effect, and each destructor undoes only
 * a change that did. Mounts are made in a private mount namespace that the first Montagem enters
 * and every later one reuses, so they stay out of the system's namespace.
 */
#include "support/file_faults.h"

#include <QFile>

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#endif
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace niv {

LimiteGravacao::LimiteGravacao(qint64 bytes)
{
#ifdef Q_OS_UNIX
    // Without this the system ends the process instead of failing the write.
    std::signal(SIGXFSZ, SIG_IGN);
    // If the limits cannot be read, nothing changes and m_ativo stays false.
    rlimit limite{};
    if (::getrlimit(RLIMIT_FSIZE, &limite) != 0)
        return;
    // Only the soft limit changes and the hard limit is kept; setrlimit fails, leaving m_ativo
    // false, when `bytes` is above the hard limit.
    m_anterior = limite.rlim_cur;
    limite.rlim_cur = rlim_t(bytes);
    m_ativo = ::setrlimit(RLIMIT_FSIZE, &limite) == 0;
#else
    Q_UNUSED(bytes);
#endif
}

LimiteGravacao::~LimiteGravacao()
{
#ifdef Q_OS_UNIX
    if (!m_ativo)
        return;
    // Reads the limits again so that the hard limit written back is the one in force now, and only
    // the soft limit returns to its earlier value.
    rlimit limite{};
    ::getrlimit(RLIMIT_FSIZE, &limite);
    limite.rlim_cur = rlim_t(m_anterior);
    ::setrlimit(RLIMIT_FSIZE, &limite);
#endif
}

#ifdef Q_OS_LINUX
namespace {

// The powers that let root pass over the permissions of files and folders.
constexpr quint32 poderesSobreArquivos =
    (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

// Clears the `retirar` bits from the effective set, or with `devolver` sets them again, but only
// those also in the permitted set, and then writes the sets back. It returns false when either
// call fails. Pid 0 in the header names the calling thread. Only the first data word is changed;
// it holds capabilities 0 to 31, where these three lie.
bool efetivos(quint32 retirar, bool devolver)
{
    __user_cap_header_struct cabecalho{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct dados[2]{};
    if (::syscall(SYS_capget, &cabecalho, dados) != 0)
        return false;
    if (devolver)
        dados[0].effective |= retirar & dados[0].permitted;
    else
        dados[0].effective &= ~retirar;
    return ::syscall(SYS_capset, &cabecalho, dados) == 0;
}

} // namespace
#endif

ComoUsuarioComum::ComoUsuarioComum()
{
#ifdef Q_OS_UNIX
    // A process not running as root has no such powers to put aside, so the guard counts as active
    // at once.
    if (::geteuid() != 0) {
        m_ativo = true;
        return;
    }
#endif
#ifdef Q_OS_LINUX
    // On Unix systems other than Linux, root leaves m_ativo false.
    m_retirou = efetivos(poderesSobreArquivos, false);
    m_ativo = m_retirou;
#endif
}

ComoUsuarioComum::~ComoUsuarioComum()
{
#ifdef Q_OS_LINUX
    if (m_retirou)
        efetivos(poderesSobreArquivos, true);
#endif
}

namespace {

#ifdef Q_OS_LINUX
// The calling thread's own mount namespace, once for the process, in which
// nothing mounted reaches the system's.
QString namespacePrivado()
{
    // The lambda runs only on the first call, so the namespace is entered once and every later
    // Montagem gets the same reason, which is empty on success.
    static const QString motivo = []() -> QString {
        if (::unshare(CLONE_NEWNS) != 0)
            return QStringLiteral("no mount namespace of its own: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        // Makes every mount under / private, recursively, so mounts made afterwards do not
        // propagate out of this namespace.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return QStringLiteral("mounts cannot be made private: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return QString();
    }();
    return motivo;
}
#endif

} // namespace

Montagem::Montagem(const QString &pasta, const char *origem, const char *tipo, unsigned long opcoes,
                   const QByteArray &dados)
    : m_pasta(pasta)
{
#ifdef Q_OS_LINUX
    m_motivo = namespacePrivado();
    if (!m_motivo.isEmpty())
        return;
    // Empty `dados` passes no option string to mount.
    m_ativa = ::mount(origem, QFile::encodeName(pasta).constData(), tipo, opcoes,
                      dados.isEmpty() ? nullptr : dados.constData()) == 0;
    if (!m_ativa)
        m_motivo = QStringLiteral("cannot mount: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
#else
    Q_UNUSED(origem);
    Q_UNUSED(tipo);
    Q_UNUSED(opcoes);
    Q_UNUSED(dados);
    m_motivo = QStringLiteral("mounting is tried on Linux only");
#endif
}

std::unique_ptr<Montagem> Montagem::Memoria(const QString &pasta, qint64 bytes)
{
    // tmpfs takes its size as the option size=<bytes> and ignores the source name.
    return std::unique_ptr<Montagem>(
        new Montagem(pasta, "none", "tmpfs", 0, "size=" + QByteArray::number(bytes)));
}

std::unique_ptr<Montagem> Montagem::Ligacao(const QString &origem, const QString &pasta)
{
#ifdef Q_OS_LINUX
    // Off Linux the constructor mounts nothing, so no flag is needed.
    constexpr unsigned long ligacao = MS_BIND;
#else
    constexpr unsigned long ligacao = 0;
#endif
    return std::unique_ptr<Montagem>(
        new Montagem(pasta, QFile::encodeName(origem).constData(), nullptr, ligacao, QByteArray()));
}

Montagem::~Montagem()
{
#ifdef Q_OS_LINUX
    // MNT_DETACH unmounts lazily, so a file still open under the folder does not make the unmount
    // fail.
    if (m_ativa)
        ::umount2(QFile::encodeName(m_pasta).constData(), MNT_DETACH);
#endif
}

} // namespace niv
