/*
 * Decides whether two paths name one file: on Unix by device and inode from stat, elsewhere by
 * QFileInfo equality, and by cleaned absolute paths when either cannot be examined.
 */
#include "base/file_identity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace niv {

namespace {

QString caminhoLimpo(const QString &caminho)
{
    return QDir::cleanPath(QFileInfo(caminho).absoluteFilePath());
}

} // namespace

bool MesmoArquivo(const QString &a, const QString &b)
{
    // An empty path matches nothing, itself included.
    if (a.isEmpty() || b.isEmpty())
        return false;
#ifdef Q_OS_UNIX
    struct stat ea{};
    struct stat eb{};
    if (::stat(QFile::encodeName(a).constData(), &ea) == 0 && ::stat(QFile::encodeName(b).constData(), &eb) == 0)
        return ea.st_dev == eb.st_dev && ea.st_ino == eb.st_ino;
    return caminhoLimpo(a) == caminhoLimpo(b);
#else
    const QFileInfo ia(a);
    const QFileInfo ib(b);
    if (ia.exists() && ib.exists())
        return ia == ib;
    // Off Unix the fallback ignores letter case.
    return caminhoLimpo(a).compare(caminhoLimpo(b), Qt::CaseInsensitive) == 0;
#endif
}

} // namespace niv
