/*
 * Reads and writes decimal numbers held as long double. Reading checks a plain grammar of spaces,
 * sign, digits, point and exponent, converts short decimals itself and passes the rest to
 * std::from_chars. Writing first breaks a value into 18 significant digits and a point position.
 * For common magnitudes this is done exactly in 128-bit integers, otherwise by std::to_chars.
 * Those digits are then rounded with arredonda and laid out as fixed, general or exponential text;
 * values that are not finite write as NAN or INF.
 */
#include "base/number_text.h"

#include "base/errors.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace niv {

namespace {

bool ehDigito(char16_t c) { return c >= u'0' && c <= u'9'; }

// Powers of ten that a long double holds exactly (5^27 < 2^64).
constexpr int maiorPotenciaExata = 27;

// n must lie from 0 to maiorPotenciaExata; the table is filled once by repeated multiplication by
// ten, each product exact.
long double potenciaDeDez(int n)
{
    static const auto tabela = [] {
        std::array<long double, maiorPotenciaExata + 1> t{};
        long double p = 1;
        for (auto &v : t) {
            v = p;
            p *= 10;
        }
        return t;
    }();
    return tabela[size_t(n)];
}

// Checks the grammar and converts. Plain decimals of up to 19 significant
// digits are converted here (an exact integer divided by an exact power of
// ten is correctly rounded); anything else goes through std::from_chars.
bool converte(const QString &texto, long double &valor)
{
    const QChar *c = texto.constData();
    qsizetype i = 0;
    qsizetype fim = texto.size();
    // Only plain spaces are trimmed; a tab or other blank makes the text fail the grammar.
    while (i < fim && c[i] == u' ')
        ++i;
    while (fim > i && c[fim - 1] == u' ')
        --fim;
    if (i >= fim)
        return false;

    char ascii[80];
    std::string longo; // only for texts that do not fit the buffer
    const qsizetype tamanho = fim - i;
    // The ASCII copy for std::from_chars is built alongside the checks; it never holds more
    // characters than the trimmed text, so texts under 80 characters use the stack buffer.
    char *saida = tamanho < qsizetype(sizeof ascii) ? ascii : (longo.resize(size_t(tamanho) + 1), longo.data());
    char *p = saida;

    bool negativo = false;
    // A leading plus sign is accepted but not copied.
    if (c[i] == u'+' || c[i] == u'-') {
        negativo = c[i] == u'-';
        if (negativo)
            *p++ = '-';
        ++i;
    }
    quint64 mantissa = 0;
    int significativos = 0;
    int decimaisLidos = 0;
    int digitos = 0;
    bool simples = true;
    auto acumula = [&](char16_t d, bool fracao) {
        *p++ = char(d);
        ++digitos;
        if (fracao)
            ++decimaisLidos;
        // Leading zeros are copied but not counted as significant: "0.0025" gives mantissa 25 with
        // 4 decimals read, so 25 / 10^4.
        if (mantissa == 0 && d == u'0')
            return;
        // Nineteen digits always fit 64 bits, a twentieth may not, so longer mantissas go to
        // std::from_chars.
        if (significativos == 19) {
            simples = false;
            return;
        }
        mantissa = mantissa * 10 + (d - u'0');
        ++significativos;
    };
    while (i < fim && ehDigito(c[i].unicode()))
        acumula(c[i++].unicode(), false);
    if (i < fim && c[i] == u'.') {
        *p++ = '.';
        ++i;
        while (i < fim && ehDigito(c[i].unicode()))
            acumula(c[i++].unicode(), true);
    }
    // A sign or point alone, such as "-" or ".", is rejected; "5." and ".5" are accepted.
    if (digitos == 0)
        return false;
    // Any exponent sends the text to std::from_chars, and the exponent needs at least one digit.
    if (i < fim && (c[i] == u'e' || c[i] == u'E')) {
        simples = false;
        *p++ = 'e';
        ++i;
        if (i < fim && (c[i] == u'+' || c[i] == u'-'))
            *p++ = char(c[i++].unicode());
        int digitosExpoente = 0;
        while (i < fim && ehDigito(c[i].unicode())) {
            *p++ = char(c[i++].unicode());
            ++digitosExpoente;
        }
        if (digitosExpoente == 0)
            return false;
    }
    if (i != fim)
        return false;

    // Example: "-12.5" gives mantissa 125 with 1 decimal, so -(125 / 10) = -12.5.
    if (simples && decimaisLidos <= maiorPotenciaExata) {
        long double v = static_cast<long double>(mantissa);
        if (decimaisLidos > 0)
            v /= potenciaDeDez(decimaisLidos);
        valor = negativo ? -v : v;
        return true;
    }
    long double lido = 0;
    const auto r = std::from_chars(saida, p, lido);
    // from_chars must consume the whole copy; an out-of-range result also rejects the text.
    if (r.ec != std::errc() || r.ptr != p)
        return false;
    valor = lido;
    return true;
}

// The decimal digits of |valor| rounded to 18 significant digits, and the
// power of ten of the first one: |valor| = 0.d1d2...d18 * 10^pontoDecimal.
struct Decimal
{
    std::string digitos; // 18 digits, "000..." for zero
    int pontoDecimal = 0;
    bool negativo = false;
};

// The library's conversion, correct for every value.
Decimal decompoeGeral(long double absoluto, Decimal d)
{
    // Seventeen digits after the point in scientific form make exactly 18 significant digits.
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, absoluto,
                                 std::chars_format::scientific, 17);
    const std::string texto(buffer, r.ptr);
    // texto: d.ddddddddddddddddde[+-]XX
    const auto e = texto.find('e');
    d.digitos.push_back(texto[0]);
    d.digitos.append(texto, 2, e - 2);
    // The exponent belongs to d1.d2..., one below the point position of 0.d1d2...: 1.5e+02 gives
    // pontoDecimal 3.
    d.pontoDecimal = std::stoi(texto.substr(e + 1)) + 1;
    return d;
}

// The same digits, computed exactly in 128-bit integers for the magnitudes a
// field book holds (0.01 up to 9e18): |valor| = M * 2^E, and M * 10^k / 2^-E
// is rounded to 18 digits, halves to even, as the library does.
bool decompoeRapido(long double absoluto, Decimal &d)
{
    // Outside this range the caller falls back to the library conversion.
    if (!(absoluto >= 0.01L && absoluto < 9.0e18L))
        return false;
    int e2 = 0;
    const long double fracao = std::frexp(absoluto, &e2);
    // frexp's fraction lies in [0.5, 1); scaling it by 2^64 gives the integer M, with |valor| = M
    // / 2^(64 - e2).
    const auto M = static_cast<quint64>(std::ldexp(fracao, 64));
    const int deslocamento = 64 - e2; // |valor| = M / 2^deslocamento
    if (deslocamento <= 0 || deslocamento >= 128)
        return false;
    static constexpr quint64 p10[20] = {1ULL,
                                        10ULL,
                                        100ULL,
                                        1000ULL,
                                        10000ULL,
                                        100000ULL,
                                        1000000ULL,
                                        10000000ULL,
                                        100000000ULL,
                                        1000000000ULL,
                                        10000000000ULL,
                                        100000000000ULL,
                                        1000000000000ULL,
                                        10000000000000ULL,
                                        100000000000000ULL,
                                        1000000000000000ULL,
                                        10000000000000000ULL,
                                        100000000000000000ULL,
                                        1000000000000000000ULL,
                                        10000000000000000000ULL};
    // log10 of the value, close enough to start from.
    int k = 17 - int(std::floor((e2 - 1) * 0.30102999566398L));
    // k is the power of ten that brings q = M * 10^k / 2^deslocamento to 18 digits, 10^17 <= q <
    // 10^18; a guess off by one is moved up or down, at most three tries. Example: 1.0 has e2 = 1,
    // M = 2^63, deslocamento 63, so k = 17 and q = 10^17, point 1.
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
        if (k < 0 || k > 19)
            return false;
        const unsigned __int128 produto = static_cast<unsigned __int128>(M) * p10[k];
        quint64 q = quint64(produto >> deslocamento);
        if (q >= p10[18]) {
            --k;
            continue;
        }
        if (q < p10[17]) {
            ++k;
            continue;
        }
        // The bits shifted out are the remainder: above half of 2^deslocamento, or exactly half
        // with q odd, q rounds up.
        const unsigned __int128 um = static_cast<unsigned __int128>(1) << deslocamento;
        const unsigned __int128 resto = produto & (um - 1);
        const unsigned __int128 metade = um >> 1;
        if (resto > metade || (resto == metade && (q & 1)))
            ++q;
        int ponto = 18 - k;
        // Rounding 999...9 up reaches 10^18, nineteen digits, so it becomes 10^17 with the point
        // one place further.
        if (q == p10[18]) {
            q = p10[17];
            ++ponto;
        }
        d.digitos.resize(18);
        for (int i = 17; i >= 0; --i) {
            d.digitos[size_t(i)] = char('0' + q % 10);
            q /= 10;
        }
        d.pontoDecimal = ponto;
        return true;
    }
    return false;
}

Decimal decompoe(long double valor)
{
    Decimal d;
    // signbit keeps the sign of -0; the writers drop it when the digits are all zero.
    d.negativo = std::signbit(valor);
    const long double absoluto = std::fabs(valor);
    if (absoluto == 0) {
        d.digitos.assign(18, '0');
        d.pontoDecimal = 1;
        return d;
    }
    if (decompoeRapido(absoluto, d))
        return d;
    return decompoeGeral(absoluto, d);
}

// Keeps `manter` leading digits, rounding the rest half away from zero. May
// leave one digit more in front ("999" -> "1000") and moves the point then.
void arredonda(Decimal &d, int manter)
{
    // A rounding position before the first digit leaves zero: 0.004, pontoDecimal -2, at one
    // decimal gives manter -1.
    if (manter < 0) {
        d.digitos.assign(18, '0');
        d.pontoDecimal = 1;
        return;
    }
    if (manter >= int(d.digitos.size()))
        return;
    // Only the first dropped digit decides, half away from zero: 0.125 to two decimals has manter
    // 2 and digit '5', giving 0.13.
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
        // Carry past the first digit: 0.6 at no decimals has pontoDecimal 0, becomes "1" with
        // pontoDecimal 1 and writes 1.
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
    return converte(texto, valor);
}

long double LeNumero(const QString &texto)
{
    long double valor = 0;
    if (!TentaLerNumero(texto, valor))
        throw ErroConversao(texto);
    return valor;
}

namespace {

QString escreveFixo(const Decimal &d, int decimais)
{
    QString saida;
    saida.reserve(d.pontoDecimal + decimais + 3);
    // A value that rounded to zero is written without a minus sign.
    if (d.negativo && !ehZero(d))
        saida += u'-';
    auto digito = [&](int posicao) -> QChar {
        // posicao counts from 0 at the first significant digit.
        if (posicao < 0 || posicao >= int(d.digitos.size()))
            return u'0';
        return QChar(d.digitos[size_t(posicao)]);
    };
    // Values below one get a single 0 before the point.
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

} // namespace

QString TextoFixo(long double valor, int decimais)
{
    if (!std::isfinite(valor))
        return naoFinito(valor);
    Decimal d = decompoe(valor);
    // At most 15 significant digits survive, so TextoFixo(1/3.0L, 20) writes
    // 0.33333333333333300000.
    arredonda(d, std::min(15, d.pontoDecimal + decimais));
    return escreveFixo(d, decimais);
}

bool CentesimosDeMilimetro(const QString &texto, qint64 &centesimos)
{
    long double valor = 0;
    if (!TentaLerNumero(texto, valor) || !std::isfinite(valor))
        return false;
    // The digits of the five-decimal text, without its point, are the count.
    QString fixo = TextoFixo(valor, 5);
    // Example: "1.5" writes 1.50000, which gives 150000.
    fixo.remove(u'.');
    bool ok = false;
    // A count too large for a 64-bit integer fails toLongLong and so the whole call.
    centesimos = fixo.toLongLong(&ok);
    return ok;
}

QString TextoFixoDoGeral(long double valor, int decimais)
{
    if (!std::isfinite(valor))
        throw ErroConversao(naoFinito(valor));
    // The general text holds 15 significant digits, which read back into
    // extended unchanged; so rounding those digits once more is the same as
    // writing the text and reading it again.
    Decimal d = decompoe(valor);
    // Rounding twice can differ from once: 0.14499999999999999 read as long double becomes 0.145
    // at 15 digits and then 0.15, where one rounding to two decimals gives 0.14.
    arredonda(d, 15);
    // A negative value that rounds to zero loses its sign, as the general text "0" has none.
    if (ehZero(d))
        d.negativo = false;
    arredonda(d, std::min(15, d.pontoDecimal + decimais));
    return escreveFixo(d, decimais);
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
    // Trailing zeros are dropped; the value is not zero, so at least one digit remains.
    digitos.erase(digitos.find_last_not_of('0') + 1);
    const int n = int(digitos.size());

    QString saida;
    if (d.negativo)
        saida += u'-';
    // Below 0.00001 the first digit lies beyond the fifth decimal.
    const bool exponencial = d.pontoDecimal > 15 || d.pontoDecimal < -4;
    // Example: 1.5e20 has pontoDecimal 21 and writes 1.5E20; 0.00001 has pontoDecimal -4 and
    // writes 0.00001.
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
        saida += QString(-d.pontoDecimal, u'0');
        saida += QString::fromLatin1(digitos.data(), n);
        return saida;
    }
    // An integer part longer than the digits is padded with zeros: 1200 has digits "12",
    // pontoDecimal 4, and writes 1200.
    for (int k = 0; k < d.pontoDecimal; ++k)
        saida += k < n ? QChar(digitos[size_t(k)]) : QChar(u'0');
    if (n > d.pontoDecimal) {
        saida += u'.';
        saida += QString::fromLatin1(digitos.data() + d.pontoDecimal, n - d.pontoDecimal);
    }
    return saida;
}

namespace detalhe {

// The fast path alone, unsigned and unrounded; false where it declines, leaving the outputs
// untouched.
bool Digitos18Rapido(long double absoluto, std::string &digitos, int &ponto)
{
    Decimal d;
    if (!decompoeRapido(absoluto, d))
        return false;
    digitos = d.digitos;
    ponto = d.pontoDecimal;
    return true;
}

// The library path alone, for any finite positive magnitude.
void Digitos18Biblioteca(long double absoluto, std::string &digitos, int &ponto)
{
    const Decimal d = decompoeGeral(absoluto, Decimal{});
    digitos = d.digitos;
    ponto = d.pontoDecimal;
}

} // namespace detalhe

QString Apara(const QString &texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    // Every character at or below code 32 is trimmed from both ends, control characters included,
    // unlike the number reader, which trims only spaces.
    while (inicio < fim && texto[inicio].unicode() <= 32)
        ++inicio;
    while (fim > inicio && texto[fim - 1].unicode() <= 32)
        --fim;
    return texto.mid(inicio, fim - inicio);
}

} // namespace niv
