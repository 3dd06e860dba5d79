#include "support/file_faults.h"

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#endif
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
    rlimit limite{};
    if (::getrlimit(RLIMIT_FSIZE, &limite) != 0)
        return;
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
    if (::geteuid() != 0) {
        m_ativo = true;
        return;
    }
#endif
#ifdef Q_OS_LINUX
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

} // namespace niv
