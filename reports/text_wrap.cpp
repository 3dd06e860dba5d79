#include "reports/text_measurer.h"

#include <algorithm>

namespace niv {

namespace {

// The first piece of a paragraph measured to tell whether it fits its box:
// a box rarely holds more, and a paragraph of any length is then not
// measured whole.
constexpr qsizetype PrimeiroTrecho = 256;

bool ehBranco(QChar c)
{
    return c == u' ' || c == u'\t';
}

// The lines as they are made, up to a limit. Empty lines are held back
// until a line with text follows them, since a text does not print empty
// lines at its end: a text of blank lines costs no memory for them.
class Linhas
{
public:
    explicit Linhas(qsizetype limite) : m_limite(limite) {}

    void Acrescenta(QString linha)
    {
        if (linha.isEmpty()) {
            ++m_vazias;
            return;
        }
        for (; m_vazias > 0 && !Cheia(); --m_vazias)
            m_linhas.append(QString());
        if (!Cheia())
            m_linhas.append(std::move(linha));
    }

    // More lines than the limit: the caller knows the text runs on, and the
    // rest of it is not needed.
    bool Cheia() const { return m_limite >= 0 && m_linhas.size() > m_limite; }

    QStringList Fim()
    {
        if (m_linhas.isEmpty())
            m_linhas.append(QString());
        return std::move(m_linhas);
    }

private:
    qsizetype m_limite;
    qsizetype m_vazias = 0;
    QStringList m_linhas;
};

// A paragraph's text as it prints: tabs are blanks.
QString comBrancos(QStringView texto)
{
    QString s = texto.toString();
    s.replace(u'\t', u' ');
    return s;
}

// Whether the paragraph fits the width as it stands, measured in pieces that
// double from its start, so that one far wider than its box is measured no
// further than twice what the box holds.
bool cabeInteiro(QStringView paragrafo, const Fonte &fonte, double largura, const MedidorTexto &medidor)
{
    for (qsizetype n = std::min(PrimeiroTrecho, paragrafo.size());; n = std::min(2 * n, paragrafo.size())) {
        if (medidor.Largura(comBrancos(paragrafo.first(n)), fonte) > largura)
            return false;
        if (n == paragrafo.size())
            return true;
    }
}

// Breaks one over-wide word between characters; the last piece is returned
// to go on the same line as what follows. Each piece is measured as it
// grows and no further, so a word of any length costs in proportion to its
// length: a template's narrow box can hold a very long word.
QString quebraPalavra(QStringView palavra, const Fonte &fonte, double largura, const MedidorTexto &medidor,
                      Linhas &linhas)
{
    qsizetype inicio = 0;
    while (palavra.size() - inicio > 1 && !linhas.Cheia()) {
        const qsizetype resta = palavra.size() - inicio;
        qsizetype cabe = 1;
        while (cabe < resta && medidor.Largura(palavra.sliced(inicio, cabe + 1).toString(), fonte) <= largura)
            ++cabe;
        if (cabe == resta)
            break;
        // Never split a surrogate pair.
        if (palavra[inicio + cabe - 1].isHighSurrogate())
            ++cabe;
        linhas.Acrescenta(palavra.sliced(inicio, cabe).toString());
        inicio += cabe;
    }
    return palavra.sliced(inicio).toString();
}

void quebraParagrafo(QStringView paragrafo, const Fonte &fonte, double largura, const MedidorTexto &medidor,
                     Linhas &linhas)
{
    // A paragraph that fits prints as it stands, its blanks included.
    if (paragrafo.isEmpty() || cabeInteiro(paragrafo, fonte, largura, medidor)) {
        linhas.Acrescenta(comBrancos(paragrafo));
        return;
    }
    QString linha;
    qsizetype i = 0;
    while (!linhas.Cheia()) {
        while (i < paragrafo.size() && ehBranco(paragrafo[i]))
            ++i;
        if (i == paragrafo.size())
            break;
        qsizetype fim = i;
        while (fim < paragrafo.size() && !ehBranco(paragrafo[fim]))
            ++fim;
        const QStringView palavra = paragrafo.sliced(i, fim - i);
        i = fim;
        if (!linha.isEmpty()) {
            const QString junta = linha + u' ' + palavra.toString();
            if (medidor.Largura(junta, fonte) <= largura) {
                linha = junta;
                continue;
            }
            linhas.Acrescenta(linha);
        }
        linha = quebraPalavra(palavra, fonte, largura, medidor, linhas);
    }
    linhas.Acrescenta(linha);
}

} // namespace

QStringList QuebraLinhas(const QString &texto, const Fonte &fonte, double largura, const MedidorTexto &medidor,
                         qsizetype limite)
{
    // Paragraphs end at line breaks of every kind: CR LF, CR or LF.
    const QStringView v(texto);
    Linhas linhas(limite);
    qsizetype inicio = 0;
    for (;;) {
        qsizetype fim = inicio;
        while (fim < v.size() && v[fim] != u'\r' && v[fim] != u'\n')
            ++fim;
        quebraParagrafo(v.sliced(inicio, fim - inicio), fonte, largura, medidor, linhas);
        if (fim == v.size() || linhas.Cheia())
            break;
        inicio = fim + (v.sliced(fim).startsWith(u"\r\n") ? 2 : 1);
    }
    return linhas.Fim();
}

} // namespace niv
