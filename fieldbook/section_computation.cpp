/*
 * Recomputes the altitudes of the cross-section grid sg2 from its staff readings, and holds the
 * rules that run when a cell of sg2 or the axis-altitude box edit6 is left; leaving a reading, an
 * axis distance or a start row's altitude reruns CalculaSecao over the whole grid.
 */
#include "base/dictionary.h"
#include "base/number_text.h"
#include "base/row_kinds.h"
#include "base/text_helpers.h"
#include "fieldbook/cell_leave.h"
#include "fieldbook/field_book.h"
#include "fieldbook/view.h"

// The cross-section grid: its cell-leave rules, the section computation and
// the axis altitude.
namespace niv {

void TCaderneta::CalculaSecao()
{
    using enum TipoVisada;
    Grade &g = sg2;
    const int ultima = g.RowCount() - 1;
    const RotulosVisada rotulos;

    sb1.panels[3] = Traduz(QStringLiteral("Calculando ..."));
    // Every altitude except those typed on start rows is cleared first, so a row whose reading was
    // emptied shows none.
    for (int r = 1; r <= ultima; ++r)
        if (rotulos.Tipo(g.Cells(col::Visada, r)) != Inicio)
            g.SetCells(col::AltitudeSecao, r, QString());

    // H is the instrument height after a back reading and the last point's altitude otherwise:
    // start 100.000 and back 1.500 give 101.5; a section reading of 2.000 writes 99.5 without
    // moving H; a forward reading of 1.200 writes 100.3, which becomes the new H.
    long double H = 0;
    for (int r = 1; r <= ultima; ++r) {
        const TipoVisada tipo = rotulos.Tipo(g.Cells(col::Visada, r));
        if (tipo == Inicio && !g.Cells(col::AltitudeSecao, r).isEmpty()) {
            H = LeNumero(g.Cells(col::AltitudeSecao, r));
            g.SetCells(col::AltitudeSecao, r, LeituraDoValor(H));
        } else if (tipo == Re && !Apara(g.Cells(col::MiraRe, r)).isEmpty()) {
            H += LeNumero(g.Cells(col::MiraRe, r));
        } else if (tipo == Vante && !Apara(g.Cells(col::MiraVante, r)).isEmpty()) {
            H -= LeNumero(g.Cells(col::MiraVante, r));
            g.SetCells(col::AltitudeSecao, r, LeituraDoValor(H));
        } else if (tipo == Secao && !Apara(g.Cells(col::MiraSecao, r)).isEmpty()) {
            g.SetCells(col::AltitudeSecao, r, LeituraDoValor(H - LeNumero(g.Cells(col::MiraSecao, r))));
        }
    }
    sb1.panels[3].clear();
}

void TCaderneta::sg2selectcell(int /*coluna*/, int linha)
{
    using enum TipoVisada;
    Grade &g = sg2;
    const int c = g.Col();
    const int r = g.Row();

    IniciaSaidaCelula(*this, linha);

    if (c == col::AltitudeSecao) {
        FormataCelulaAtual(g, 5);
        if (TipoDoRotulo(g.Cells(col::Visada, r)) == Inicio)
            CalculaSecao();
        return;
    }
    if (c == col::DistEixo) {
        FormataCelulaAtual(g, 2);
        CalculaSecao();
        return;
    }
    if (c < col::MiraRe || c > col::MiraVante)
        return;

    FormataCelulaAtual(g, 5);
    if (g.Cells(c, r).isEmpty())
        return;
    // The three reading columns, in order, give the row the kinds Re, Secao and Vante; an emptied
    // reading gets no kind and no recompute.
    static constexpr TipoVisada tipos[] = {Re, Secao, Vante};
    FicaSoLeitura(g, r, c, tipos[c - col::MiraRe]);
    CalculaSecao();
}

void TCaderneta::edit6exit()
{
    edit6.text = FormataLeitura(edit6.text);
    m_vista.Foca(ItemIndex() == SecoesTransversais ? QStringLiteral("sg2") : QStringLiteral("sg1"));
}

} // namespace niv
