/*
 * Finds the suite folder from QUELVAR_DIR or a platform default, and builds file paths inside it.
 */
#include "base/suite_folder.h"

#include <QDir>

namespace niv {

QString PastaSuite()
{
    QString pasta = qEnvironmentVariable("QUELVAR_DIR");
    if (pasta.isEmpty()) {
#ifdef Q_OS_WIN
        pasta = QStringLiteral("c:\\quelvar\\");
#else
        pasta = QDir::homePath() + QStringLiteral("/quelvar/");
#endif
    }
    // Either separator counts, so a Windows path gets no extra slash.
    if (!pasta.endsWith(u'/') && !pasta.endsWith(u'\\'))
        pasta += u'/';
    return pasta;
}

QString ArquivoSuite(const QString &nome)
{
    return PastaSuite() + nome;
}

} // namespace niv
