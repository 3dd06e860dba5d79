/*
 * Decodes the words of a GSI-8 line for the import. ValorGSI scales a word's digits by its unit
 * digit, DistanciaGSI and LimpaIdPonto build on it and on trimming, and InicioDeTrecho checks
 * fixed positions.
 */
#include "exchange/gsi_words.h"

#include "base/number_text.h"
#include "base/text_helpers.h"

namespace niv {

QString ValorGSI(const QString &palavra)
{
    long double x = LeNumero(palavra.mid(6, 9));
    // Example: unit digit "0" with the digits "+00012345" gives 12345 / 1000, which is written as
    // "12.34500".
    switch (palavra.size() > 5 ? palavra[5].unicode() : u'\0') {
    case u'0':
        x /= 1000;
        break;
    case u'6':
        x /= 10000;
        break;
    case u'8':
        x /= 100000;
        break;
    default:
        break;
    }
    return TextoFixo(x, 5);
}

QString DistanciaGSI(const QString &linha)
{
    return FormataDistancia(ValorGSI(linha.mid(16, 16)));
}

QString LimpaIdPonto(const QString &id)
{
    qsizetype zeros = 0;
    while (zeros < id.size() && id[zeros] == u'0')
        ++zeros;
    return Apara(id.mid(zeros));
}

bool InicioDeTrecho(QStringView linha)
{
    qsizetype fim = linha.size();
    // Trailing blanks are dropped only down to 32 characters, so two padded 16-character words
    // still qualify.
    while (fim > 32 && linha[fim - 1] == u' ')
        --fim;
    if (fim < 21 || fim > 32)
        return false;
    const QChar origem = linha[20];
    return linha.startsWith(u"11") && linha.mid(16, 2) == u"83"
           && (origem == u'0' || origem == u'1' || origem == u'5');
}

} // namespace niv
