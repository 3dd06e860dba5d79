#include "exchange/sprinter_gsi_import.h"

#include "exchange/gsi_words.h"
#include "exchange/import_rows.h"
#include "fieldbook/field_book.h"

namespace niv {

void ImportaSprinterGSI(TCaderneta &c, const QStringList &linhas)
{
    QString ultimaRe;
    c.ContadorLinhas = 2;
    for (const QString &linha : linhas) {
        if (linha.size() <= 16 || !linha.startsWith(u"11"))
            continue;
        const bool leitura = TextoEm(linha, 17, u"32") && TextoEm(linha, 33, u"33");
        if (c.ContadorLinhas == 2 && leitura && TextoEm(linha, 50, u"83"))
            PontoInicial(c, LimpaIdPonto(linha.mid(7, 9)), ValorGSI(linha.mid(49, 16)));
        if (!leitura)
            continue;

        const QString nome = LimpaIdPonto(linha.mid(7, 9));
        auto leituraDe = [&](TipoVisada tipo, int coluna) {
            return LeituraImportada{tipo, coluna, nome, ValorGSI(linha.mid(32, 16)), DistanciaGSI(linha)};
        };
        if (TextoEm(linha, 50, u"83")) {
            AcrescentaRemedicao(c, leituraDe(TipoVisada::Re, col::MiraRe));
            ultimaRe = nome;
            continue;
        }
        if (!TextoEm(linha, 50, u"37") || !TextoEm(linha, 66, u"11") || !TextoEm(linha, 83, u"83"))
            continue;
        if (TextoEm(linha, 34, u"33")) {
            AcrescentaLeitura(c, leituraDe(TipoVisada::Interm, col::MiraInterm));
        } else if (LimpaIdPonto(linha.mid(72, 9)) == ultimaRe) {
            // A fore sight that refers to another back sight is left out.
            AcrescentaRemedicao(c, leituraDe(TipoVisada::Vante, col::MiraVante));
        }
    }
}

} // namespace niv
