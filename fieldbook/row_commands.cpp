#include "fieldbook/field_book.h"
#include "fieldbook/view.h"

#include <QPoint>

#include <algorithm>

// The popup menus of the two grids with their row commands, and the mouse
// handling that chooses rows: a Shift+left press enters row selection, any
// other press returns to cell editing.
namespace niv {

namespace {

QString nomeDa(const TCaderneta &c, const Grade &grade)
{
    if (&grade == &c.sg1)
        return QStringLiteral("sg1");
    if (&grade == &c.sg2)
        return QStringLiteral("sg2");
    return QStringLiteral("sg3");
}

bool celulaDeDados(const Grade &grade, const QPoint &celula)
{
    return celula.x() >= 1 && celula.y() >= 1 && celula.x() < grade.ColCount()
           && celula.y() < grade.RowCount();
}

void abrePopup(TCaderneta &c, Grade &grade, ItemMenu &apagar, ItemMenu &inserir, int x, int y,
               bool doTeclado)
{
    const Retangulo selecao = grade.Selection();
    // The row commands act on one row: with several rows chosen they would
    // touch only the current one, which is not what the user sees selected.
    if (grade.RowSelect() || selecao.topo != selecao.base) {
        apagar.enabled = false;
        inserir.enabled = false;
        return;
    }
    apagar.enabled = true;
    inserir.enabled = true;
    // From the keyboard the user means the cell being edited; the mouse may
    // have been left anywhere.
    if (doTeclado)
        return;
    // A right press does not move the cursor, so the popup brings it to the
    // clicked cell: the commands then act on the row under the mouse.
    const QPoint celula = c.vista().CelulaEm(nomeDa(c, grade), x, y);
    if (!celulaDeDados(grade, celula))
        return;
    c.SetRow(grade, celula.y());
    c.SetCol(grade, celula.x());
}

bool entraSelecaoDeLinhas(Qt::MouseButtons botoes, Qt::KeyboardModifiers teclas, bool duploClique)
{
    const Qt::KeyboardModifiers teclasDoEstado =
        teclas & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return botoes == Qt::MouseButtons(Qt::LeftButton)
           && teclasDoEstado == Qt::KeyboardModifiers(Qt::ShiftModifier) && !duploClique;
}

void apagaLinha(TCaderneta &c, Grade &grade)
{
    const int linha = grade.Row();
    // The start row and the first back sight stay, so a book never has
    // fewer than its two first rows.
    if (linha <= 2 || linha >= grade.RowCount())
        return;
    grade.RemoveLinha(linha);
    // The cell being left is gone with its row, so no cell-leave rule runs:
    // the cursor keeps its row number, or falls to the new last row.
    grade.SetCursor(grade.Col(), std::min(linha, grade.RowCount() - 1));
    c.Salvo = false;
}

void insereLinha(TCaderneta &c, Grade &grade, void (TCaderneta::*limpa)(int))
{
    const int linha = grade.Row();
    if (linha < 1 || linha >= grade.RowCount())
        return;
    grade.InsereLinha(linha);
    (c.*limpa)(linha);
    // The cursor stays on the new, empty row; it has left no cell.
    grade.SetCursor(grade.Col(), linha);
    c.Salvo = false;
}

} // namespace

void TCaderneta::pm1popup(bool doTeclado)
{
    abrePopup(*this, sg1, ap1, il1, MouseX1, MouseY1, doTeclado);
}

void TCaderneta::pm2popup(bool doTeclado)
{
    abrePopup(*this, sg2, menuitem1, menuitem2, MouseX2, MouseY2, doTeclado);
}

void TCaderneta::sg1mousemove(int x, int y)
{
    MouseX1 = x;
    MouseY1 = y;
}

void TCaderneta::sg2mousemove(int x, int y)
{
    MouseX2 = x;
    MouseY2 = y;
}

void TCaderneta::PressionaGrade(Grade &grade, int x, int y, Qt::MouseButton botao,
                                Qt::KeyboardModifiers teclas)
{
    if (botao != Qt::LeftButton)
        return;
    const QPoint celula = m_vista.CelulaEm(nomeDa(*this, grade), x, y);
    if (!celulaDeDados(grade, celula))
        return;
    if (grade.RangeSelect() && teclas.testFlag(Qt::ShiftModifier))
        grade.EstendeSelecao(celula.x(), celula.y());
    else
        MoveCursor(grade, celula.x(), celula.y());
}

void TCaderneta::sg1mousedown(Qt::MouseButtons botoes, Qt::KeyboardModifiers teclas,
                              bool duploClique)
{
    sg1.SetRowSelect(entraSelecaoDeLinhas(botoes, teclas, duploClique));
}

void TCaderneta::sg2mousedown(Qt::MouseButtons botoes, Qt::KeyboardModifiers teclas,
                              bool duploClique)
{
    sg2.SetRowSelect(entraSelecaoDeLinhas(botoes, teclas, duploClique));
}

void TCaderneta::ap1click()
{
    apagaLinha(*this, sg1);
}

void TCaderneta::menuitem1click()
{
    apagaLinha(*this, sg2);
}

void TCaderneta::il1click()
{
    insereLinha(*this, sg1, &TCaderneta::LimpaLinhaNivelamento);
}

void TCaderneta::menuitem2click()
{
    insereLinha(*this, sg2, &TCaderneta::LimpaLinhaSecao);
}

void TCaderneta::LimpaLinhaNivelamento(int linha)
{
    sg1.LimpaLinha(linha);
}

void TCaderneta::LimpaLinhaSecao(int linha)
{
    sg2.LimpaLinha(linha);
}

} // namespace niv
