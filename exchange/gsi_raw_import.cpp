#include "exchange/gsi_raw_import.h"

#include "exchange/gsi_words.h"
#include "exchange/import_rows.h"
#include "exchange/stretch_selection.h"
#include "fieldbook/field_book.h"

namespace niv {

namespace {

struct Codigo
{
    const char16_t *codigo;
    TipoVisada tipo;
    int coluna;
};

constexpr Codigo codigos[] = {
    {u"331", TipoVisada::Re, col::MiraRe},          {u"335", TipoVisada::Re2, col::MiraRe},
    {u"332", TipoVisada::Vante, col::MiraVante},    {u"336", TipoVisada::Vante2, col::MiraVante},
    {u"333", TipoVisada::Interm, col::MiraInterm}, {u"330", TipoVisada::Interm, col::MiraInterm},
};

} // namespace

void ImportaGSIBruto(TCaderneta &c, const QStringList &linhas)
{
    c.ContadorLinhas = 2;
    for (const QString &linha : linhas) {
        const qsizetype n = linha.size();
        if (n <= 16 || !linha.startsWith(u"11"))
            continue;
        if (n <= 32) {
            if (n >= 21 && (linha[20] == u'1' || linha[20] == u'5'))
                PontoInicial(c, LimpaIdPonto(linha.mid(7, 9)), ValorGSI(linha.mid(16, 16)));
            continue;
        }
        if (n < 39)
            continue;
        const QString codigo = CodigoLeitura(linha);
        for (const Codigo &k : codigos) {
            if (codigo != k.codigo)
                continue;
            AcrescentaLeitura(c, {k.tipo, k.coluna, LimpaIdPonto(linha.mid(7, 9)),
                                  ValorGSI(linha.mid(32, 16)), DistanciaGSI(linha)});
            break;
        }
    }
}

} // namespace niv
