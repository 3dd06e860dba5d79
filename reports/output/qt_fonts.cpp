/*
 * Turns a layout's font and colour into Qt's, swapping a few common families for metric-compatible
 * faces before size, weight and slant are set.
 */
#include "reports/output/qt_fonts.h"

#include <QHash>

namespace niv {

QFont FonteQt(const Fonte &fonte)
{
    static const QHash<QString, QString> metricas = {
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("helvetica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
    };
    // The lookup uses the trimmed, lowercased name, so " Arial " matches; any other family is used
    // exactly as written.
    QFont f(metricas.value(fonte.familia.trimmed().toLower(), fonte.familia));
    f.setPointSizeF(fonte.tamanho);
    f.setBold(fonte.negrito);
    f.setItalic(fonte.italico);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QColor CorQt(const Cor &cor)
{
    return QColor(cor.r, cor.g, cor.b);
}

} // namespace niv
