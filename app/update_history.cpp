/*
 * Opens the history window through the field book's platform, and reads the embedded version
 * history as UTF-8.
 */
#include "app/update_history.h"

#include "fieldbook/field_book.h"
#include "fieldbook/platform.h"

#include <QFile>

namespace niv {

void Histrico1Click(TCaderneta &c)
{
    TaLog aLog;
    c.plataforma().MostraJanela(aLog);
}

QString DocumentoHistorico()
{
    QFile recurso(QStringLiteral(":/version_history.md"));
    // An unreadable resource gives empty text.
    if (!recurso.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(recurso.readAll());
}

} // namespace niv
