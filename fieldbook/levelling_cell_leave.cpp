#include "app/dictionary.h"
#include "fieldbook/field_book.h"
#include "fieldbook/number_text.h"
#include "fieldbook/platform.h"
#include "fieldbook/text_helpers.h"

// The rules that run whenever the cursor of the levelling grid leaves a cell:
// formatting of the cell, the row kind that follows from the reading column,
// the sight-order checks, the recomputation and the station progressive.
namespace niv {

void TCaderneta::sg1selectcell(int /*coluna*/, int linha)
{
    Grade &g = sg1;
    const int c = g.Col();
    const int r = g.Row();
    const QString inicio = Traduz(QStringLiteral("INÍCIO"));

    // S1
    Salvo = false;
    sb1.panels[0] = FormataMensagem(Traduz(QStringLiteral("Linha: %s")), QString::number(linha));
    sb1.panels[1] = Traduz(QStringLiteral("F12 - Novo Início"));

    const bool linhaInicio = g.Cells(col::Visada, r) == inicio;
    // S2, S3
    if (c == col::Progressiva && linhaInicio) {
        g.SetCells(c, r, FormataCampo(g.Cells(c, r), 10, 0, 2));
        Calcula();
        return;
    }
    if (c == col::Altitude && linhaInicio) {
        g.SetCells(c, r, FormataCampo(g.Cells(c, r), 10, 0, 5));
        Calcula();
        return;
    }
    // S4
    if (c == col::DistParcial) {
        g.SetCells(c, r, FormataCampo(g.Cells(c, r), 10, 0, 2));
        Calcula();
        return;
    }
    if (c < col::MiraRe || c > col::MiraVante)
        return;

    // S5: a row holds one reading, whose column sets the row kind.
    const QString leitura = FormataCampo(g.Cells(c, r), 10, 0, 5);
    g.SetCells(c, r, leitura);
    if (!leitura.isEmpty()) {
        const QString anterior = g.Cells(col::Visada, r - 1);
        const QString vante = Traduz(QStringLiteral("VANTE"));
        const QString vante2 = Traduz(QStringLiteral("VANTE2"));
        if (c == col::MiraRe) {
            g.SetCells(col::Visada, r, Traduz(QStringLiteral("RÉ")));
            if (ItemIndex() == ReVanteVanteRe && anterior == vante2)
                g.SetCells(col::Visada, r, Traduz(QStringLiteral("RÉ2")));
            g.SetCells(col::MiraInterm, r, QString());
            g.SetCells(col::MiraVante, r, QString());
        } else if (c == col::MiraInterm) {
            if (anterior == vante || anterior == vante2) {
                m_plataforma.MostraErro(
                    Traduz(QStringLiteral("Não pode existir Visada Auxiliar após a visada de Vante")));
                g.SetCells(col::MiraInterm, r, QString());
                return;
            }
            g.SetCells(col::Visada, r, Traduz(QStringLiteral("INTERM")));
            g.SetCells(col::MiraRe, r, QString());
            g.SetCells(col::MiraVante, r, QString());
        } else {
            // In the double method the fore reading typed right after a fore
            // sight is the second fore sight of the set-up.
            const bool segundaVante = ItemIndex() == ReVanteVanteRe && anterior == vante;
            if (anterior == vante2 || (anterior == vante && !segundaVante)) {
                m_plataforma.MostraErro(
                    Traduz(QStringLiteral("Não pode existir Visada de Vante  após outra visada de Vante")));
                g.SetCells(col::MiraVante, r, QString());
                return;
            }
            g.SetCells(col::Visada, r, segundaVante ? vante2 : vante);
            g.SetCells(col::MiraRe, r, QString());
            g.SetCells(col::MiraInterm, r, QString());
        }
        Calcula();
    }

    // S6
    const QString tipo = g.Cells(col::Visada, r);
    if (cb3.checked
        && (tipo == Traduz(QStringLiteral("VANTE")) || tipo == Traduz(QStringLiteral("INTERM")))) {
        const QString progressiva =
            EstacaParaProgressiva(g.Cells(col::NomeMira, r), LeNumero(edit10.text));
        g.SetCells(col::Progressiva, r, FormataCampo(progressiva, 12, 0, 3));
    }
}

} // namespace niv
