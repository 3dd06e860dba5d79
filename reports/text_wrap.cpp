#include "reports/text_measurer.h"

namespace niv {

namespace {

// Breaks one over-wide word between characters; the last piece is returned
// to go on the same line as what follows. Each piece is measured as it
// grows and no further, so a word of any length costs in proportion to its
// length: a template's narrow box can hold a very long word.
QString quebraPalavra(const QString &palavra, const Fonte &fonte, double largura,
                      const MedidorTexto &medidor, QStringList &linhas)
{
    qsizetype inicio = 0;
    while (palavra.size() - inicio > 1) {
        const qsizetype resta = palavra.size() - inicio;
        qsizetype cabe = 1;
        while (cabe < resta && medidor.Largura(palavra.mid(inicio, cabe + 1), fonte) <= largura)
            ++cabe;
        if (cabe == resta)
            break;
        // Never split a surrogate pair.
        if (palavra[inicio + cabe - 1].isHighSurrogate())
            ++cabe;
        linhas.append(palavra.mid(inicio, cabe));
        inicio += cabe;
    }
    return palavra.mid(inicio);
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
