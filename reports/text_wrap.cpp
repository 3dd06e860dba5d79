#include "reports/text_measurer.h"

namespace niv {

namespace {

// Breaks one over-wide word between characters; the last piece is returned
// to go on the same line as what follows.
QString quebraPalavra(QString palavra, const Fonte &fonte, double largura,
                      const MedidorTexto &medidor, QStringList &linhas)
{
    while (palavra.size() > 1 && medidor.Largura(palavra, fonte) > largura) {
        qsizetype cabe = 1;
        while (cabe < palavra.size() && medidor.Largura(palavra.left(cabe + 1), fonte) <= largura)
            ++cabe;
        // Never split a surrogate pair.
        if (palavra[cabe - 1].isHighSurrogate() && cabe < palavra.size())
            ++cabe;
        linhas.append(palavra.left(cabe));
        palavra.remove(0, cabe);
    }
    return palavra;
}

void quebraParagrafo(const QString &paragrafo, const Fonte &fonte, double largura,
                     const MedidorTexto &medidor, QStringList &linhas)
{
    // A paragraph that fits prints as it stands, its blanks included.
    if (medidor.Largura(paragrafo, fonte) <= largura) {
        linhas.append(paragrafo);
        return;
    }
    const QStringList palavras = paragrafo.split(u' ', Qt::SkipEmptyParts);
    QString linha;
    for (const QString &palavra : palavras) {
        if (!linha.isEmpty()) {
            const QString junta = linha + u' ' + palavra;
            if (medidor.Largura(junta, fonte) <= largura) {
                linha = junta;
                continue;
            }
            linhas.append(linha);
        }
        linha = quebraPalavra(palavra, fonte, largura, medidor, linhas);
    }
    linhas.append(linha);
}

} // namespace

QStringList QuebraLinhas(const QString &texto, const Fonte &fonte, double largura,
                         const MedidorTexto &medidor)
{
    QString normal = texto;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(u'\r', u'\n');
    normal.replace(u'\t', u' ');
    QStringList linhas;
    const QStringList paragrafos = normal.split(u'\n');
    for (const QString &paragrafo : paragrafos)
        quebraParagrafo(paragrafo, fonte, largura, medidor, linhas);
    // A text that ends in a line break does not print an empty last line.
    while (linhas.size() > 1 && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

} // namespace niv
