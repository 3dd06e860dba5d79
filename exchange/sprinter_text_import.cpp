/*
 * Turns a tab-separated Sprinter text download into sg1 rows: each line is split into fields,
 * usada picks the lines that count, and field 6 chooses the sight kind; LinhaTextoLegivel applies
 * the same tests.
 */
#include "exchange/sprinter_text_import.h"

#include "base/number_text.h"
#include "base/text_helpers.h"
#include "exchange/delimited_fields.h"
#include "exchange/import_rows.h"
#include "fieldbook/field_book.h"

namespace niv {

namespace {

bool usada(const QString &linha, const TabelaCampos &campos)
{
    // Field 4 must read exactly "Upright", and a line of 16 characters or fewer is skipped
    // whatever its fields hold.
    return campos[4] == u"Upright" && linha.size() > 16;
}

} // namespace

bool LinhaTextoLegivel(const QString &linha)
{
    TabelaCampos campos;
    SeparaCampos(linha, u'\t', campos);
    const QString &visada = campos[6];
    return usada(linha, campos) && (visada == u"B" || visada == u"F" || visada == u"I");
}

void ImportaSprinterTexto(TCaderneta &c, const QStringList &linhas)
{
    TabelaCampos campos;
    c.ContadorLinhas = 2;
    for (const QString &linha : linhas) {
        SeparaCampos(linha, u'\t', campos);
        if (!usada(linha, campos))
            continue;
        const QString &visada = campos[6];
        const QString nome = Apara(campos[1]);
        // Only while ContadorLinhas still holds the 2 set above, and only for station "1"'s back
        // sight, field 8 gives the start height, 10 wide with 4 decimals.
        if (c.ContadorLinhas == 2 && campos[0] == u"1" && visada == u"B")
            PontoInicial(c, nome, FormataCampo(campos[8], 10, 0, 4));

        auto leitura = [&](TipoVisada tipo, int coluna) {
            // Field 2 is the reading, kept to 4 decimals, and field 3 the distance, kept to 3,
            // each in a 10-character field.
            return LeituraImportada{tipo, coluna, nome, FormataCampo(campos[2], 10, 0, 4),
                                    FormataCampo(campos[3], 10, 0, 3)};
        };
        if (visada == u"B")
            AcrescentaRemedicao(c, leitura(TipoVisada::Re, col::MiraRe));
        else if (visada == u"F")
            AcrescentaRemedicao(c, leitura(TipoVisada::Vante, col::MiraVante));
        else if (visada == u"I")
            AcrescentaLeitura(c, leitura(TipoVisada::Interm, col::MiraInterm));
    }
}

} // namespace niv
