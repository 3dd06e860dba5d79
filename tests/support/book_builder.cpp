/*
 * Builds TCaderneta grids for tests. EscreveLinhas fills grid sg1 and EscreveSecao fills sg2,
 * mapping each LinhaTeste field to a grid column below a header row 0 that is left untouched.
 * EscreveExemploReVante writes a short fixed run of back and fore sights, and PreencheLongo writes
 * a long alternating run and then calls Calcula.
 */
#include "support/book_builder.h"

#include "base/dictionary.h"

namespace niv {

void EscreveLinhas(TCaderneta &c, std::initializer_list<LinhaTeste> linhas)
{
    Grade &g = c.sg1;
    // Old rows are blanked before the resize so no text from an earlier fill survives in rows the
    // new count keeps.
    for (int r = 1; r < g.RowCount(); ++r)
        g.LimpaLinha(r);
    g.SetRowCount(int(linhas.size()) + 1);
    int r = 1;
    for (const LinhaTeste &l : linhas) {
        // An empty tipo leaves the sight cell empty; any other tipo is passed through Traduz
        // first.
        g.SetCells(col::Visada, r, l.tipo.isEmpty() ? QString() : Traduz(l.tipo));
        g.SetCells(col::NomeMira, r, l.nome);
        g.SetCells(col::MiraRe, r, l.re);
        g.SetCells(col::MiraInterm, r, l.interm);
        g.SetCells(col::MiraVante, r, l.vante);
        g.SetCells(col::DistParcial, r, l.dist);
        g.SetCells(col::Progressiva, r, l.progressiva);
        g.SetCells(col::Altitude, r, l.altitude);
        ++r;
    }
}

void EscreveSecao(TCaderneta &c, std::initializer_list<LinhaTeste> linhas)
{
    Grade &g = c.sg2;
    for (int r = 1; r < g.RowCount(); ++r)
        g.LimpaLinha(r);
    g.SetRowCount(int(linhas.size()) + 1);
    int r = 1;
    for (const LinhaTeste &l : linhas) {
        g.SetCells(col::Visada, r, l.tipo.isEmpty() ? QString() : Traduz(l.tipo));
        g.SetCells(col::PontoDesc, r, l.nome);
        g.SetCells(col::MiraRe, r, l.re);
        // The interm field is written to MiraSecao and dist to DistEixo; progressiva is not
        // written to the section grid at all.
        g.SetCells(col::MiraSecao, r, l.interm);
        g.SetCells(col::MiraVante, r, l.vante);
        g.SetCells(col::DistEixo, r, l.dist);
        g.SetCells(col::AltitudeSecao, r, l.altitude);
        ++r;
    }
}

void EscreveExemploReVante(TCaderneta &c)
{
    EscreveLinhas(c, {
                         {"INÍCIO", "A", "", "", "", "", "0.00", "500.00000"},
                         {"RÉ", "A", "1.50000", "", "", "50.00"},
                         {"VANTE", "B", "", "", "1.20000", "50.00"},
                         {"RÉ", "B", "1.30000", "", "", "75.00"},
                         {"VANTE", "C", "", "", "1.10000", "75.00"},
                     });
}

void PreencheLongo(TCaderneta &c, int linhas)
{
    Grade &g = c.sg1;
    // Row 0 is the header and row 1 the starting point RN-1, so the readings fill rows 2 to linhas
    // + 1.
    g.SetRowCount(linhas + 2);
    g.SetCells(col::NomeMira, 1, QStringLiteral("RN-1"));
    for (int r = 2; r <= linhas + 1; ++r) {
        const bool re = r % 2 == 0;
        g.SetCells(col::Visada, r, re ? QStringLiteral("RÉ") : QStringLiteral("VANTE"));
        // r / 2 gives the back sight in row 2 and the fore sight in row 3 the same name, P1.
        g.SetCells(col::NomeMira, r, QStringLiteral("P%1").arg(r / 2));
        // Readings that keep the run near level, as a real one is.
        g.SetCells(re ? col::MiraRe : col::MiraVante, r,
                   QStringLiteral("1.%1").arg(re ? 50000 + 731 * (r % 13) : 49000 + 977 * (r % 11), 5, 10, QLatin1Char('0')));
        g.SetCells(col::DistParcial, r, QStringLiteral("42.50"));
        if (!re) {
            // Only odd rows where r % 20 == 3, that is 3, 23, 43 and so on, get the long note;
            // every other fore sight gets the short one.
            g.SetCells(col::Observacoes, r, r % 20 == 3 ? QStringLiteral("estaca de madeira cravada junto ao meio-fio, "
                                                                         "lado direito da pista, pintada de vermelho")
                                                        : QStringLiteral("estaca de madeira"));
        }
    }
    c.Calcula();
}

} // namespace niv
