/*
 * Status-bar, formatting and reading-column steps run when the cursor leaves a cell of either
 * grid.
 */
#include "fieldbook/cell_leave.h"

#include "base/dictionary.h"
#include "base/text_helpers.h"
#include "fieldbook/field_book.h"

namespace niv {

void IniciaSaidaCelula(TCaderneta &c, int linhaDestino)
{
    c.Salvo = false;
    c.sb1.panels[0] = FormataMensagem(Traduz(QStringLiteral("Linha: %s")), QString::number(linhaDestino));
    c.sb1.panels[1] = Traduz(QStringLiteral("F12 - Novo Início"));
    // Why a key was refused in the cell left says nothing of the next one.
    c.TextoAceito();
}

void FormataCelulaAtual(Grade &grade, int decimais)
{
    const int c = grade.Col();
    const int r = grade.Row();
    // The cell's text is rewritten in place in its fixed-point form with `decimais` decimals.
    grade.SetCells(c, r, FormataCampo(grade.Cells(c, r), 10, 0, decimais));
}

void FicaSoLeitura(Grade &grade, int linha, int coluna, TipoVisada tipo)
{
    grade.SetCells(col::Visada, linha, RotuloVisada(tipo));
    // Only the column typed into keeps its reading; the other reading columns are emptied.
    for (int outra = col::MiraRe; outra <= col::MiraVante; ++outra)
        if (outra != coluna)
            grade.SetCells(outra, linha, QString());
}

} // namespace niv
