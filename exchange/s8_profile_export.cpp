#include "exchange/s8_profile_export.h"

#include "base/number_text.h"
#include "base/text_file.h"
#include "base/text_helpers.h"
#include "fieldbook/field_book.h"
#include "fieldbook/grade.h"

#include <optional>

namespace niv {

QByteArray BytesPerfilS8(const Grade &g, const OpcoesPerfilS8 &opcoes)
{
    QString texto;
    texto.reserve(qsizetype(g.RowCount()) * 40);
    // Read once, at the first line that needs it: a book with nothing to
    // export does not depend on the interval.
    std::optional<long double> intervalo;
    for (int r = 1; r < g.RowCount(); ++r) {
        const Grade::Linha &linha = g.LinhaInteira(r);
        const QString &progressiva = linha[col::Progressiva];
        if (Apara(progressiva).isEmpty())
            continue;
        const QString &altitude = linha[col::Altitude];
        const QString &corrigida = linha[col::AltCorrigida];
        const bool temCorrigida = !Apara(corrigida).isEmpty();
        if (!temCorrigida && Apara(altitude).isEmpty())
            continue;
        if (opcoes.incluiNome) {
            if (opcoes.converteNome) {
                if (!intervalo)
                    intervalo = LeNumero(opcoes.intervalo);
                texto += EstacaParaProgressiva(linha[col::NomeMira], *intervalo);
            } else {
                texto += SemControles(linha[col::NomeMira]);
            }
            texto += u' ';
        }
        // Cells are written as they stand, but a control character pasted
        // into one would split the line.
        texto += SemControles(progressiva);
        texto += QLatin1String("  ");
        texto += SemControles(temCorrigida ? corrigida : altitude);
        texto += QLatin1String("\r\n");
    }
    return CodificaWindows1252(texto);
}

} // namespace niv
