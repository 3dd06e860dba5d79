/*
 * Turns sg1 into the S8 cross-section layout. Each station header row opens a block with its name
 * (or chainage) and an "S surface" line. Each section sighting then adds an "offset  altitude"
 * line. An "E" line closes every block.
 */
#include "exchange/s8_section_export.h"

#include "base/number_text.h"
#include "base/row_kinds.h"
#include "base/text_file.h"
#include "base/text_helpers.h"
#include "fieldbook/field_book.h"
#include "fieldbook/grade.h"
#include "fieldbook/station_blocks.h"

#include <optional>

namespace niv {

QByteArray BytesSecoesS8(const Grade &g, const OpcoesSecoesS8 &opcoes)
{
    const QString fim = QStringLiteral("\r\n");
    const QString secao = PalavraVisada(TipoVisada::Secao);
    // Cells and the surface name are written as they stand, but a control
    // character pasted into one would split its line.
    const QString superficie = QStringLiteral("S ") + SemControles(opcoes.superficie) + fim;
    QString texto;
    texto.reserve(qsizetype(g.RowCount()) * 24);
    // Read only at the first station that needs it, so a book without stations never depends on
    // the interval; a bad interval throws ErroConversao at that point.
    std::optional<long double> intervalo;
    int estacas = 0;
    for (int r = 1; r < g.RowCount(); ++r) {
        const Grade::Linha &linha = g.LinhaInteira(r);
        if (EhCabecalhoEstaca(g, r)) {
            QString nome = linha[col::NomeMira];
            if (opcoes.converteNome) {
                if (!intervalo)
                    intervalo = LeNumero(opcoes.intervalo);
                nome = EstacaParaProgressiva(nome, *intervalo);
            }
            // Closes the previous block; the first station has none to close.
            if (estacas > 0)
                texto += QStringLiteral("E") + fim;
            texto += SemControles(nome) + fim;
            texto += superficie;
            ++estacas;
        } else if (VisadaCanonica(linha[col::Visada]) == secao) {
            texto += SemControles(linha[col::DistEixo]) + QLatin1String("  ")
                     + SemControles(linha[col::Altitude]) + fim;
        }
    }
    // For example, two stations give name, S, rows, E, name, S, rows, E; a book with no stations
    // gives an empty file.
    if (estacas > 0)
        texto += QStringLiteral("E") + fim;
    return CodificaWindows1252(texto);
}

} // namespace niv
