#include "reports/visible_text.h"

#include "reports/text_measurer.h"

#include <algorithm>

namespace niv {

namespace {

// The first piece measured: a box rarely holds more characters.
constexpr qsizetype PrimeiroTrecho = 256;
// How many times the width that can show a text is kept of it: enough that
// no glyph that shows is left out, whatever kerning, overhang or
// right-to-left runs do near the cut.
constexpr double Folga = 4;

QString umaLinha(QStringView texto)
{
    QString linha = texto.toString();
    linha.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar &c : linha)
        if (c == u'\r' || c == u'\n' || c == u'\t')
            c = u' ';
    return linha;
}

} // namespace

double LarguraVisivel(const Elemento &e, double margemEsquerda, double larguraPapel)
{
    if (!e.ajustaLargura)
        return e.largura;
    const double esquerda = margemEsquerda + e.esquerda;
    const double direita = esquerda + e.largura;
    double largura = e.largura;
    switch (e.alinhamento) {
    case Alinhamento::Esquerda:
        largura = larguraPapel - esquerda;
        break;
    case Alinhamento::Direita:
        largura = direita;
        break;
    case Alinhamento::Centro: {
        const double centro = (esquerda + direita) / 2;
        largura = 2 * std::max(centro, larguraPapel - centro);
        break;
    }
    }
    return std::max(largura, e.largura);
}

QString TrechoVisivel(const QString &texto, const Fonte &fonte, double largura, Alinhamento alinhamento,
                      const MedidorTexto &medidor)
{
    const QStringView v(texto);
    const qsizetype n = v.size();
    if (n <= PrimeiroTrecho)
        return umaLinha(v);
    // An em of room on each side covers a glyph that reaches past its advance.
    const double limite = Folga * (largura + 2 * fonte.tamanho * 25.4 / 72);
    // How many characters from `ancora`, forward or back, run past `alvo` mm:
    // measured in pieces that double, all the way when none does.
    const auto alcance = [&](qsizetype ancora, bool frente, double alvo) {
        const qsizetype maximo = frente ? n - ancora : ancora;
        for (qsizetype k = std::min(PrimeiroTrecho, maximo);; k = std::min(2 * k, maximo)) {
            if (k == maximo)
                return k;
            const QStringView trecho = frente ? v.sliced(ancora, k) : v.sliced(ancora - k, k);
            if (medidor.Largura(umaLinha(trecho), fonte) > alvo)
                return k;
        }
    };
    // The piece from `de` to `ate`, never starting or ending inside a
    // surrogate pair.
    const auto trecho = [&](qsizetype de, qsizetype ate) {
        if (de > 0 && v[de].isLowSurrogate())
            ++de;
        if (ate < n && v[ate].isLowSurrogate())
            ++ate;
        return umaLinha(v.sliced(de, ate - de));
    };

    const qsizetype inicio = alcance(0, true, limite);
    if (inicio == n)
        return umaLinha(v);
    switch (alinhamento) {
    case Alinhamento::Esquerda:
        break;
    case Alinhamento::Direita:
        return trecho(n - alcance(n, false, limite), n);
    case Alinhamento::Centro: {
        const qsizetype meio = n / 2;
        return trecho(meio - alcance(meio, false, limite / 2), meio + alcance(meio, true, limite / 2));
    }
    }
    return trecho(0, inicio);
}

} // namespace niv
