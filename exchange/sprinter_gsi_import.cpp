#include "exchange/sprinter_gsi_import.h"

#include "exchange/gsi_words.h"
#include "exchange/import_rows.h"
#include "fieldbook/field_book.h"

namespace niv {

namespace {

enum class Forma { Nenhuma, Re, Referida };

// A reading line ("32" distance and "33" reading words) is a back sight when
// its next word is the point's height, and a fore or intermediate sight when
// it names the back sight it refers to.
Forma formaDaLinha(const QString &linha)
{
    if (linha.size() <= 16 || !linha.startsWith(u"11") || !TextoEm(linha, 17, u"32")
        || !TextoEm(linha, 33, u"33"))
        return Forma::Nenhuma;
    if (TextoEm(linha, 50, u"83"))
        return Forma::Re;
    if (TextoEm(linha, 50, u"37") && TextoEm(linha, 66, u"11") && TextoEm(linha, 83, u"83"))
        return Forma::Referida;
    return Forma::Nenhuma;
}

} // namespace

bool LinhaSprinterLegivel(const QString &linha)
{
    return formaDaLinha(linha) != Forma::Nenhuma;
}

void ImportaSprinterGSI(TCaderneta &c, const QStringList &linhas)
{
    QString ultimaRe;
    c.ContadorLinhas = 2;
    for (const QString &linha : linhas) {
        const Forma forma = formaDaLinha(linha);
        if (forma == Forma::Nenhuma)
            continue;
        const QString nome = LimpaIdPonto(linha.mid(7, 9));
        auto leituraDe = [&](TipoVisada tipo, int coluna) {
            return LeituraImportada{tipo, coluna, nome, ValorGSI(linha.mid(32, 16)), DistanciaGSI(linha)};
        };
        if (forma == Forma::Re) {
            if (c.ContadorLinhas == 2)
                PontoInicial(c, nome, ValorGSI(linha.mid(49, 16)));
            AcrescentaRemedicao(c, leituraDe(TipoVisada::Re, col::MiraRe));
            ultimaRe = nome;
        } else if (TextoEm(linha, 34, u"33")) {
            AcrescentaLeitura(c, leituraDe(TipoVisada::Interm, col::MiraInterm));
        } else if (LimpaIdPonto(linha.mid(72, 9)) == ultimaRe) {
            // A fore sight that refers to another back sight is left out.
            AcrescentaRemedicao(c, leituraDe(TipoVisada::Vante, col::MiraVante));
        }
    }
}

} // namespace niv
