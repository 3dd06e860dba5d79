#pragma once

#include <QString>

#include <array>
#include <vector>

namespace niv {

// The selection rectangle of a grid, in cell coordinates, both ends included.
struct Retangulo
{
    int esquerda = 1;
    int topo = 1;
    int direita = 1;
    int base = 1;
    bool operator==(const Retangulo &) const = default;
};

// One string grid of the main window: rows of 13 text cells, a shown column
// count and a cursor. Cells beyond the shown columns keep their text (the
// hidden stadia threads live there), and cells may be written beyond the last
// row; they show once the row count grows over them. Shrinking the row count
// drops the rows beyond it, so rows added later start empty.
class Grade
{
public:
    static constexpr int Colunas = 13;
    using Linha = std::array<QString, Colunas>;

    explicit Grade(int colunasVisiveis = 11, int linhas = 3);

    int RowCount() const { return m_linhas; }
    void SetRowCount(int linhas);
    int ColCount() const { return m_colunasVisiveis; }
    void SetColCount(int colunas);

    // Reading outside the grid gives an empty text.
    QString Cells(int coluna, int linha) const;
    void SetCells(int coluna, int linha, const QString &texto);
    const Linha &LinhaInteira(int linha) const;
    void SetLinhaInteira(int linha, const Linha &conteudo);
    void LimpaLinha(int linha);
    // These rows, row 0 included, become the whole grid; the former rows go.
    // Nothing is copied, so a book read apart takes the grid's place at no
    // cost in memory.
    void SubstituiLinhas(std::vector<Linha> &&linhas);

    void InsereLinha(int linha);  // a blank row at `linha`, the rest moves down
    void RemoveLinha(int linha);  // the rows below move up

    // The cursor. Setting it here runs no rule: the field book moves it
    // through its cell-leave handlers.
    int Col() const { return m_coluna; }
    int Row() const { return m_linha; }
    void SetCursor(int coluna, int linha);

    // Selection: an anchor and the cursor span it.
    Retangulo Selection() const { return m_selecao; }
    void SetSelection(const Retangulo &r) { m_selecao = r; ++m_versao; }
    // Stretches the selection from the cursor, which stays, to this cell; in
    // row-selection mode over whole rows of shown data columns.
    void EstendeSelecao(int coluna, int linha);

    // Per-column editable setting.
    bool EditCol(int coluna) const;
    void SetEditCol(int coluna, bool editavel);

    // Row-selection mode (Shift+click) against cell editing. Row selection
    // brings range selection with it; the editing mode has none.
    bool RowSelect() const { return m_selecaoLinhas; }
    void SetRowSelect(bool ativo) { m_selecaoLinhas = ativo; m_selecaoFaixa = ativo; }
    // Range selection: a Shift press stretches the selection instead of
    // moving the cursor.
    bool RangeSelect() const { return m_selecaoFaixa; }
    void SetRangeSelect(bool ativo) { m_selecaoFaixa = ativo; }

    // Whether the window shows this grid.
    bool visible = true;

    // Counts every change of cells or shape, so views can tell what is stale.
    quint64 Versao() const { return m_versao; }

private:
    std::vector<Linha> m_celulas;
    int m_linhas;
    int m_colunasVisiveis;
    int m_coluna = 1;
    int m_linha = 1;
    Retangulo m_selecao;
    std::array<bool, Colunas> m_editavel;
    bool m_selecaoLinhas = false;
    bool m_selecaoFaixa = false;
    quint64 m_versao = 0;
};

} // namespace niv
