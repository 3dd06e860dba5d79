#include "support/book_builder.h"

#include "base/dictionary.h"

namespace niv {

void EscreveLinhas(TCaderneta &c, std::initializer_list<LinhaTeste> linhas)
{
    Grade &g = c.sg1;
    for (int r = 1; r < g.RowCount(); ++r)
        g.LimpaLinha(r);
    g.SetRowCount(int(linhas.size()) + 1);
    int r = 1;
    for (const LinhaTeste &l : linhas) {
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

} // namespace niv
