/*
 * Collects the lines found by ParaCadaLinha, as views into the caller's text or as separate
 * strings.
 */
#include "base/line_splitter.h"

namespace niv {

QList<QStringView> LinhasDoTexto(QStringView texto)
{
    QList<QStringView> linhas;
    // An empty text gives no lines; a final line end adds no empty line.
    ParaCadaLinha(texto.data(), texto.size(),
                  [&](qsizetype inicio, qsizetype tamanho) { linhas.append(texto.mid(inicio, tamanho)); });
    return linhas;
}

QStringList SeparaLinhas(const QString &texto)
{
    QStringList linhas;
    ParaCadaLinha(texto.constData(), texto.size(),
                  [&](qsizetype inicio, qsizetype tamanho) { linhas.append(texto.mid(inicio, tamanho)); });
    return linhas;
}

} // namespace niv
