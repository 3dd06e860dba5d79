#include "base/dictionary.h"
#include "base/number_text.h"
#include "base/row_kinds.h"
#include "base/text_helpers.h"
#include "fieldbook/cell_leave.h"
#include "fieldbook/field_book.h"
#include "fieldbook/platform.h"

// The rules that run whenever the cursor of the levelling grid leaves a cell:
// formatting of the cell, the row kind that follows from the reading column,
// the sight-order checks, the recomputation and the station progressive.
namespace niv {

void TCaderneta::sg1selectcell(int /*coluna*/, int linha)
{
    using enum TipoVisada;
    Grade &g = sg1;
    const int c = g.Col();
    const int r = g.Row();

    // S1
    IniciaSaidaCelula(*this, linha);

    const bool linhaInicio = TipoDoRotulo(g.Cells(col::Visada, r)) == Inicio;
    // S2, S3, S4: the known progressive and altitude of a start, and every
    // distance.
    if ((c == col::Progressiva && linhaInicio) || c == col::DistParcial) {
        FormataCelulaAtual(g, 2);
        Calcula();
        return;
    }
    if (c == col::Altitude && linhaInicio) {
        FormataCelulaAtual(g, 5);
        Calcula();
        return;
    }
    if (c < col::MiraRe || c > col::MiraVante)
        return;

    // S5: a row holds one reading, whose column sets the row kind.
    FormataCelulaAtual(g, 5);
    if (!g.Cells(c, r).isEmpty()) {
        const TipoVisada anterior = TipoDoRotulo(g.Cells(col::Visada, r - 1));
        if (c == col::MiraRe) {
            const bool segundaRe = ItemIndex() == ReVanteVanteRe && anterior == Vante2;
            FicaSoLeitura(g, r, c, segundaRe ? Re2 : Re);
        } else if (c == col::MiraInterm) {
            if (anterior == Vante || anterior == Vante2) {
                m_plataforma.MostraErro(
                    Traduz(QStringLiteral("Não pode existir Visada Auxiliar após a visada de Vante")));
                g.SetCells(col::MiraInterm, r, QString());
                return;
            }
            FicaSoLeitura(g, r, c, Interm);
        } else {
            // In the double method the fore reading typed right after a fore
            // sight is the second fore sight of the set-up.
            const bool segundaVante = ItemIndex() == ReVanteVanteRe && anterior == Vante;
            if (anterior == Vante2 || (anterior == Vante && !segundaVante)) {
                m_plataforma.MostraErro(
                    Traduz(QStringLiteral("Não pode existir Visada de Vante  após outra visada de Vante")));
                g.SetCells(col::MiraVante, r, QString());
                return;
            }
            FicaSoLeitura(g, r, c, segundaVante ? Vante2 : Vante);
        }
        Calcula();
    }

    // S6
    const TipoVisada tipo = TipoDoRotulo(g.Cells(col::Visada, r));
    if (cb3.checked && (tipo == Vante || tipo == Interm)) {
        const QString progressiva =
            EstacaParaProgressiva(g.Cells(col::NomeMira, r), LeNumero(edit10.text));
        g.SetCells(col::Progressiva, r, FormataCampo(progressiva, 12, 0, 3));
    }
}

} // namespace niv
