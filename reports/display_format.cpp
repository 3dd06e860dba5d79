/*
 * Prints a number by a display format. separaSecoes splits the format, analisa turns each section
 * into literal prefix and suffix and digit counts, and digitos prints a non-negative value by one
 * section. FormataExibicao picks the section: negative only while the value still reads nonzero at
 * that section's decimals, zero only when a non-empty third section exists.
 */
#include "reports/display_format.h"

#include "base/number_text.h"

#include <QList>

#include <cmath>

namespace niv {

namespace {

// Counts from the digit marks: zeros before the point give minInteiros; marks after it give
// maxDecimais; the position of the last '0' after it gives minDecimais.
struct Secao
{
    QString prefixo;
    QString sufixo;
    int minInteiros = 0;
    int minDecimais = 0;
    int maxDecimais = 0;
    bool agrupa = false;
    bool temDigitos = false;
    bool vazia = true;
};

bool ehMarcaDigito(QChar c) { return c == u'0' || c == u'#'; }

// Splits at ";" outside quotes, at most three sections.
QStringList separaSecoes(const QString &formato)
{
    QStringList secoes{QString()};
    QChar aspa;
    for (QChar c : formato) {
        if (!aspa.isNull()) {
            if (c == aspa)
                aspa = QChar();
        } else if (c == u'\'' || c == u'"') {
            aspa = c;
        } else if (c == u';' && secoes.size() < 3) {
            secoes.append(QString());
            continue;
        }
        secoes.last() += c;
    }
    return secoes;
}

Secao analisa(const QString &texto)
{
    Secao s;
    s.vazia = texto.isEmpty();
    // The digits run from the first to the last digit mark outside quotes;
    // literal text lies before or after it.
    qsizetype primeiro = -1, ultimo = -1;
    {
        QChar aspa;
        for (qsizetype i = 0; i < texto.size(); ++i) {
            const QChar c = texto[i];
            if (!aspa.isNull()) {
                if (c == aspa)
                    aspa = QChar();
            } else if (c == u'\'' || c == u'"') {
                aspa = c;
            } else if (ehMarcaDigito(c)) {
                if (primeiro < 0)
                    primeiro = i;
                ultimo = i;
            }
        }
    }
    s.temDigitos = primeiro >= 0;
    bool ponto = false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        // Literal text before the first digit mark is the prefix; quoted text after it is the
        // suffix, even inside the digit run.
        QString &literal = (s.temDigitos && i > primeiro) ? s.sufixo : s.prefixo;
        if (c == u'\'' || c == u'"') {
            const qsizetype fim = texto.indexOf(c, i + 1);
            const qsizetype ate = fim < 0 ? texto.size() : fim;
            literal += texto.mid(i + 1, ate - i - 1);
            i = ate;
            continue;
        }
        const bool dentro = s.temDigitos && i >= primeiro && i <= ultimo;
        if (!dentro) {
            literal += c;
        } else if (ehMarcaDigito(c)) {
            if (!ponto) {
                if (c == u'0')
                    ++s.minInteiros;
            } else {
                ++s.maxDecimais;
                // Example "0.0#": maxDecimais 2, minDecimais 1.
                if (c == u'0')
                    s.minDecimais = s.maxDecimais;
            }
        } else if (c == u'.' && !ponto) {
            ponto = true;
        } else if (c == u',' && !ponto) {
            s.agrupa = true;
        } else {
            // Any other character inside the digit run, such as a second '.', joins the suffix.
            s.sufixo += c;
        }
    }
    return s;
}

struct Numero
{
    QString texto;
    bool zero = true;
};

// The digits of a non-negative value as the section prints them.
Numero digitos(long double absoluto, const Secao &s, const QString &separador)
{
    Numero n;
    if (!s.temDigitos) {
        n.texto = s.prefixo + s.sufixo;
        return n;
    }
    const QString fixo = TextoFixo(absoluto, s.maxDecimais);
    // zero holds only when the fixed text has no nonzero digit.
    for (QChar c : fixo)
        if (c.isDigit() && c != u'0')
            n.zero = false;
    const qsizetype ponto = fixo.indexOf(u'.');
    QString inteiros = ponto < 0 ? fixo : fixo.left(ponto);
    QString decimais = ponto < 0 ? QString() : fixo.mid(ponto + 1);
    // Example "0.0#" with 2.5: fixo "2.50", decimais trimmed to "5", prints "2.5".
    while (decimais.size() > s.minDecimais && decimais.endsWith(u'0'))
        decimais.chop(1);
    // With no '0' before the point, 0.5 under "#.##" prints ".5".
    if (inteiros == u"0" && s.minInteiros == 0)
        inteiros.clear();
    if (inteiros.size() < s.minInteiros)
        inteiros.prepend(QString(s.minInteiros - inteiros.size(), u'0'));
    // Inserts from the right every three digits: "1234567" with "," gives "1,234,567".
    if (s.agrupa && !separador.isEmpty())
        for (qsizetype i = inteiros.size() - 3; i > 0; i -= 3)
            inteiros.insert(i, separador);
    n.texto = s.prefixo + inteiros;
    if (!decimais.isEmpty())
        n.texto += u'.' + decimais;
    n.texto += s.sufixo;
    return n;
}

} // namespace

QString FormataExibicao(long double valor, const QString &formato, const QString &separadorMilhar)
{
    // NaN and infinities also take the general text.
    if (formato.isEmpty() || !std::isfinite(valor))
        return TextoGeral(valor);
    QList<Secao> secoes;
    for (const QString &texto : separaSecoes(formato))
        secoes.append(analisa(texto));

    if (valor < 0) {
        // An empty second section, as in "0;", falls back to the first with a '-' in front.
        const bool propria = secoes.size() > 1 && !secoes[1].vazia;
        const Secao &s = propria ? secoes[1] : secoes[0];
        const Numero n = digitos(-valor, s, separadorMilhar);
        if (!s.temDigitos)
            return n.texto;
        if (!n.zero)
            return propria ? n.texto : u'-' + n.texto;
        // Negative values that round to zero continue as 0, so "-0" never prints: -0.004 under
        // "0.00" prints "0.00".
        valor = 0;
    }
    const Numero n = digitos(valor, secoes[0], separadorMilhar);
    if (n.zero && secoes.size() > 2 && !secoes[2].vazia)
        return digitos(0, secoes[2], separadorMilhar).texto;
    return n.texto;
}

} // namespace niv
