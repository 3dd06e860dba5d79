/*
 * Normalises the build's version string to four dotted numbers for display.
 */
#include "app/program_version.h"

#include <QStringList>

#ifndef NIV_VERSAO_PROGRAMA
#error "the build gives the program's version as NIV_VERSAO_PROGRAMA"
#endif

namespace niv {

QString VersaoQuatroNumeros(const QString &versao)
{
    const QStringList partes = versao.trimmed().split(u'.');
    QStringList numeros;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const qulonglong numero = i < partes.size() ? partes[i].trimmed().toULongLong(&ok) : 0;
        numeros.append(QString::number(ok ? numero : 0));
    }
    return numeros.join(u'.');
}

QString VersaoPrograma()
{
    // NIV_VERSAO_PROGRAMA must expand to a string literal for QStringLiteral.
    return VersaoQuatroNumeros(QStringLiteral(NIV_VERSAO_PROGRAMA));
}

} // namespace niv
