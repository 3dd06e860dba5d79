/*
 * Converts numbers between long double and text that uses "." as the decimal point, the same under
 * any locale. Reading first checks the text's form and rebuilds it as plain ASCII, then parses it
 * with std::from_chars; LeNumero throws on failure, while TentaLerNumero returns false. Writing
 * breaks the value into 18 rounded significant digits and a power of ten, cuts them to the digits
 * wanted, and lays them out in fixed or general form.
 */
#include "fieldbook/number_text.h"

#include "fieldbook/errors.h"

#include <charconv>
#include <cmath>
#include <string>

namespace niv {

namespace {

bool ehDigito(char16_t c) { return c >= u'0' && c <= u'9'; }

// Checks the grammar and returns the plain ASCII text of the number, without
// the blanks and without a leading "+", ready for std::from_chars.
bool textoNumerico(const QString &texto, std::string &saida)
{
    const qsizetype n = texto.size();
    qsizetype i = 0;
    // Only the space character counts as a blank here, so a tab makes the text not a number; Apara
    // strips every code up to 32.
    while (i < n && texto[i] == u' ')
        ++i;
    qsizetype fim = n;
    while (fim > i && texto[fim - 1] == u' ')
        --fim;
    if (i >= fim)
        return false;

    saida.clear();
    saida.reserve(size_t(fim - i));
    // A leading "+" is dropped because std::from_chars does not accept one.
    if (texto[i] == u'+' || texto[i] == u'-') {
        if (texto[i] == u'-')
            saida.push_back('-');
        ++i;
    }
    int digitos = 0;
    while (i < fim && ehDigito(texto[i].unicode())) {
        saida.push_back(char(texto[i].unicode()));
        ++i;
        ++digitos;
    }
    if (i < fim && texto[i] == u'.') {
        saida.push_back('.');
        ++i;
        while (i < fim && ehDigito(texto[i].unicode())) {
            saida.push_back(char(texto[i].unicode()));
            ++i;
            ++digitos;
        }
    }
    // The integer and fraction digits are counted together, so ".5" and "5." pass, while "." or a
    // lone sign fails.
    if (digitos == 0)
        return false;
    if (i < fim && (texto[i] == u'e' || texto[i] == u'E')) {
        saida.push_back('e');
        ++i;
        if (i < fim && (texto[i] == u'+' || texto[i] == u'-')) {
            saida.push_back(char(texto[i].unicode()));
            ++i;
        }
        int digitosExpoente = 0;
        while (i < fim && ehDigito(texto[i].unicode())) {
            saida.push_back(char(texto[i].unicode()));
            ++i;
            ++digitosExpoente;
        }
        // An exponent needs at least one digit: "1e" and "1e+" fail.
        if (digitosExpoente == 0)
            return false;
    }
    // Any leftover character fails the whole text, for example "1.2.3" or "12a".
    return i == fim;
}

// The decimal digits of |valor| rounded to 18 significant digits, and the
// power of ten of the first one: |valor| = 0.d1d2...d18 * 10^pontoDecimal.
struct Decimal
{
    std::string digitos; // 18 digits, "000..." for zero
    int pontoDecimal = 0;
    bool negativo = false;
};

Decimal decompoe(long double valor)
{
    Decimal d;
    d.negativo = std::signbit(valor);
    const long double absoluto = std::fabs(valor);
    if (absoluto == 0) {
        d.digitos.assign(18, '0');
        d.pontoDecimal = 1;
        return d;
    }
    char buffer[64];
    // Scientific form with precision 17 gives one digit before the point and 17 after, 18 in all.
    // For 1234.5 that is "1.23450000000000000e+03", so digitos is "123450000000000000" and
    // pontoDecimal is 3 + 1 = 4.
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, absoluto,
                                 std::chars_format::scientific, 17);
    const std::string texto(buffer, r.ptr);
    // texto: d.ddddddddddddddddde[+-]XX
    const auto e = texto.find('e');
    d.digitos.push_back(texto[0]);
    d.digitos.append(texto, 2, e - 2);
    d.pontoDecimal = std::stoi(texto.substr(e + 1)) + 1;
    return d;
}

// Keeps `manter` leading digits, rounding the rest half away from zero. May
// leave one digit more in front ("999" -> "1000") and moves the point then.
void arredonda(Decimal &d, int manter)
{
    // Below zero kept digits, the value rounds to zero at that position.
    if (manter < 0) {
        d.digitos.assign(18, '0');
        d.pontoDecimal = 1;
        return;
    }
    if (manter >= int(d.digitos.size()))
        return;
    // For example, digits "129..." with manter 2 have '9' at index 2, so the digits become
    // "130..."; with "9996..." and manter 3 the carry runs past the front.
    const bool sobe = d.digitos[size_t(manter)] >= '5';
    for (size_t k = size_t(manter); k < d.digitos.size(); ++k)
        d.digitos[k] = '0';
    if (!sobe)
        return;
    int k = manter - 1;
    while (k >= 0 && d.digitos[size_t(k)] == '9') {
        d.digitos[size_t(k)] = '0';
        --k;
    }
    if (k >= 0) {
        ++d.digitos[size_t(k)];
    } else {
        // The carry went through every kept digit. The new '1' goes in front, pop_back keeps 18
        // digits, and the point moves one place right.
        d.digitos.insert(d.digitos.begin(), '1');
        d.digitos.pop_back();
        ++d.pontoDecimal;
    }
}

bool ehZero(const Decimal &d)
{
    return d.digitos.find_first_not_of('0') == std::string::npos;
}

QString naoFinito(long double valor)
{
    if (std::isnan(valor))
        return QStringLiteral("NAN");
    return valor < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

} // namespace

bool TentaLerNumero(const QString &texto, long double &valor)
{
    std::string ascii;
    if (!textoNumerico(texto, ascii))
        return false;
    long double lido = 0;
    const auto r = std::from_chars(ascii.data(), ascii.data() + ascii.size(), lido);
    if (r.ec != std::errc() || r.ptr != ascii.data() + ascii.size())
        return false;
    valor = lido;
    return true;
}

long double LeNumero(const QString &texto)
{
    long double valor = 0;
    if (!TentaLerNumero(texto, valor))
        throw ErroConversao(texto);
    return valor;
}

QString TextoFixo(long double valor, int decimais)
{
    if (!std::isfinite(valor))
        return naoFinito(valor);
    Decimal d = decompoe(valor);
    // The digits needed are the integer digits plus the decimals, at most 15. For 2.5 with 0
    // decimals, pontoDecimal is 1, so 1 digit is kept and the '5' rounds it up to "3".
    const int significativos = std::min(15, d.pontoDecimal + decimais);
    arredonda(d, significativos);

    QString saida;
    // A negative value that rounds to zero prints no sign. For -0.004 with 2 decimals, 0 digits
    // are kept, so the result is "0.00".
    if (d.negativo && !ehZero(d))
        saida += u'-';
    auto digito = [&](int posicao) -> QChar {
        // posicao counts from 0 at the first significant digit.
        if (posicao < 0 || posicao >= int(d.digitos.size()))
            return u'0';
        return QChar(d.digitos[size_t(posicao)]);
    };
    if (d.pontoDecimal <= 0) {
        saida += u'0';
    } else {
        for (int k = 0; k < d.pontoDecimal; ++k)
            saida += digito(k);
    }
    if (decimais > 0) {
        saida += u'.';
        for (int k = 0; k < decimais; ++k)
            saida += digito(d.pontoDecimal + k);
    }
    return saida;
}

QString TextoGeral(long double valor)
{
    if (!std::isfinite(valor))
        return naoFinito(valor);
    Decimal d = decompoe(valor);
    arredonda(d, 15);
    if (ehZero(d))
        return QStringLiteral("0");
    std::string digitos = d.digitos;
    digitos.erase(digitos.find_last_not_of('0') + 1);
    const int n = int(digitos.size());

    QString saida;
    if (d.negativo)
        saida += u'-';
    // Below 0.00001 the first digit lies beyond the fifth decimal.
    const bool exponencial = d.pontoDecimal > 15 || d.pontoDecimal < -4;
    if (exponencial) {
        saida += QChar(digitos[0]);
        if (n > 1) {
            saida += u'.';
            saida += QString::fromLatin1(digitos.data() + 1, n - 1);
        }
        saida += u'E';
        saida += QString::number(d.pontoDecimal - 1);
        return saida;
    }
    if (d.pontoDecimal <= 0) {
        saida += QStringLiteral("0.");
        // There are -pontoDecimal zeros between the point and the first significant digit.
        saida += QString(-d.pontoDecimal, u'0');
        saida += QString::fromLatin1(digitos.data(), n);
        return saida;
    }
    // Integer places past the significant digits are filled with zeros. For 1200, digits "12" and
    // pontoDecimal 4 give "1200".
    for (int k = 0; k < d.pontoDecimal; ++k)
        saida += k < n ? QChar(digitos[size_t(k)]) : QChar(u'0');
    if (n > d.pontoDecimal) {
        saida += u'.';
        saida += QString::fromLatin1(digitos.data() + d.pontoDecimal, n - d.pontoDecimal);
    }
    return saida;
}

QString Apara(const QString &texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto[inicio].unicode() <= 32)
        ++inicio;
    while (fim > inicio && texto[fim - 1].unicode() <= 32)
        --fim;
    return texto.mid(inicio, fim - inicio);
}

} // namespace niv
