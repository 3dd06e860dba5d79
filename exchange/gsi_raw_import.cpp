/*
 * Reads a GSI raw download into the book. A stretch start line writes row 1 through PontoInicial.
 * A reading line whose code is in the table appends a row through AcrescentaLeitura, with the kind
 * and column the table gives. The point id is taken from characters 8-16, the reading from 33-48
 * and the distance from 17-32.
 */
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

// Codes 333 and 330 both give an intermediate sight. Codes 335 and 336 are the second readings and
// use the same columns as 331 and 332.
constexpr Codigo codigos[] = {
    {u"331", TipoVisada::Re, col::MiraRe},          {u"335", TipoVisada::Re2, col::MiraRe},
    {u"332", TipoVisada::Vante, col::MiraVante},    {u"336", TipoVisada::Vante2, col::MiraVante},
    {u"333", TipoVisada::Interm, col::MiraInterm}, {u"330", TipoVisada::Interm, col::MiraInterm},
};

// The reading code's entry for a reading line, or none.
const Codigo *codigoDaLeitura(const QString &linha)
{
    if (linha.size() < 39 || !linha.startsWith(u"11"))
        return nullptr;
    const QString codigo = CodigoLeitura(linha);
    for (const Codigo &k : codigos)
        if (codigo == k.codigo)
            return &k;
    return nullptr;
}

} // namespace

bool LinhaBrutaLegivel(const QString &linha)
{
    return InicioDeTrecho(linha) || codigoDaLeitura(linha);
}

std::optional<qsizetype> ImportaGSIBruto(TCaderneta &c, const QStringList &linhas)
{
    c.ContadorLinhas = 2;
    bool inicioLido = false;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QString &linha = linhas[i];
        if (InicioDeTrecho(linha)) {
            // A ContadorLinhas above 2 means a reading was already written. Example: with readings
            // and then a start line, the start line's index comes back.
            if (inicioLido || c.ContadorLinhas > 2)
                return i;
            PontoInicial(c, LimpaIdPonto(linha.mid(7, 9)), ValorGSI(linha.mid(16, 16)));
            inicioLido = true;
            continue;
        }
        if (const Codigo *k = codigoDaLeitura(linha))
            AcrescentaLeitura(c, {k->tipo, k->coluna, LimpaIdPonto(linha.mid(7, 9)),
                                  ValorGSI(linha.mid(32, 16)), DistanciaGSI(linha)});
    }
    return std::nullopt;
}

} // namespace niv
