/*
 * Formats field text into fixed-width cells, builds progressive text from station names, and fills
 * message formats. FormataCampo and FormataValor both finish in terminaCampo, which cuts to the
 * width, empties a four-decimal field whose trimmed text TentaLerNumero rejects, and pads type 1
 * fields. The reading and distance helpers fix the width at 10, with 5 or 2 decimals.
 */
#include "base/text_helpers.h"

#include "base/number_text.h"

namespace niv {

namespace {

QString completa(QString texto, int largura)
{
    // Only a shorter text is padded; a longer one comes back unchanged and is cut later by
    // terminaCampo. For example, "1.5" at width 6 gains three blanks.
    if (texto.size() < largura)
        texto += QString(largura - texto.size(), u' ');
    return texto;
}

} // namespace

namespace {

// Steps that every field goes through after its text is made: the cut to the
// width, the test of four-decimal fields and the padding.
QString terminaCampo(QString resultado, int largura, int tipo, int decimais)
{
    if (resultado.size() > largura)
        resultado.truncate(largura);
    // The check runs on the already cut text, so a four-decimal field whose cut text
    // TentaLerNumero does not read ends up empty.
    if (decimais == 4) {
        long double descartado;
        if (!TentaLerNumero(Apara(resultado), descartado))
            resultado.clear();
    }
    // Padding comes after the cut, so a type 1 result is exactly largura characters long.
    if (tipo == 1)
        resultado = completa(resultado, largura);
    return resultado;
}

} // namespace

QString FormataCampo(const QString &texto, int largura, int tipo, int decimais)
{
    QString resultado;
    // The empty test comes first, so texto[0] is read only when it exists.
    if (texto.isEmpty() || texto[0] == u' ') {
        // A leading blank makes the whole field blank.
    } else if (decimais != 0) {
        resultado = TextoFixo(LeNumero(texto), decimais);
        // This padding does nothing to a text already as long as largura; terminaCampo cuts that
        // text and pads it again.
        if (tipo == 1)
            resultado = completa(resultado, largura);
    } else {
        resultado = texto;
        if (tipo == 1)
            resultado = completa(resultado, largura);
    }
    return terminaCampo(resultado, largura, tipo, decimais);
}

QString FormataValor(long double valor, int largura, int decimais)
{
    // With tipo 0 a computed value is never padded, but the cut and the four-decimal check still
    // apply.
    return terminaCampo(TextoFixoDoGeral(valor, decimais), largura, 0, decimais);
}

QString FormataLeitura(const QString &texto)
{
    return FormataCampo(texto, 10, 0, 5);
}

QString FormataDistancia(const QString &texto)
{
    return FormataCampo(texto, 10, 0, 2);
}

QString LeituraDoValor(long double valor)
{
    return FormataValor(valor, 10, 5);
}

QString DistanciaDoValor(long double valor)
{
    return FormataValor(valor, 10, 2);
}

QString EstacaParaProgressiva(const QString &nome, long double intervalo)
{
    // Example with intervalo 20: for "12+5.3", mais is 2, the parts "12" and "5.3" give 12 * 20 +
    // 5.3 = 245.3; "12" alone gives 240. If either part fails to read, the result is empty.
    const qsizetype mais = nome.indexOf(u'+');
    long double estaca = 0;
    if (mais < 0) {
        if (!TentaLerNumero(nome, estaca))
            return QString();
        return TextoGeral(estaca * intervalo);
    }
    long double metros = 0;
    if (!TentaLerNumero(nome.left(mais), estaca) || !TentaLerNumero(nome.mid(mais + 1), metros))
        return QString();
    return TextoGeral(estaca * intervalo + metros);
}


} // namespace niv

namespace niv {

// One pass: each "%s" becomes the argument, "%%" becomes "%", and any other "%" stays, even a
// trailing one. The inserted argument is not scanned again, so "a%%b %s" with "%s" gives "a%b %s".
QString FormataMensagem(const QString &formato, const QString &argumento)
{
    QString saida;
    saida.reserve(formato.size() + argumento.size());
    for (qsizetype i = 0; i < formato.size(); ++i) {
        if (formato[i] == u'%' && i + 1 < formato.size()) {
            if (formato[i + 1] == u's') {
                saida += argumento;
                ++i;
                continue;
            }
            if (formato[i + 1] == u'%') {
                saida += u'%';
                ++i;
                continue;
            }
        }
        saida += formato[i];
    }
    return saida;
}

} // namespace niv
