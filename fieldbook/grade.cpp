/*
 * Keeps a grid's cell text apart from its shown row count: the stored rows may be fewer than the
 * shown ones (which then read empty) or more (cells written past the last row). SetRowCount and
 * RemoveLinha drop stored rows beyond the shown count, and InsereLinha pads the stored rows up to
 * it first. Each change of cells, shape, cursor or selection bumps m_versao; SetEditCol does not.
 */
#include "fieldbook/grade.h"

#include <algorithm>
#include <utility>

namespace niv {

namespace {
// LinhaInteira returns this for rows that are not stored, so the caller always gets a reference
// that outlives the call.
const Grade::Linha linhaVazia{};
}

Grade::Grade(int colunasVisiveis, int linhas)
    : m_linhas(linhas), m_colunasVisiveis(colunasVisiveis)
{
    m_editavel.fill(true);
    m_celulas.resize(size_t(std::max(linhas, 0)));
}

void Grade::SetRowCount(int linhas)
{
    // At least one row, the header row 0.
    linhas = std::max(linhas, 1);
    // Shrinking drops stored rows so rows shown again later start empty: with 5 stored,
    // SetRowCount(3) then SetRowCount(6) shows rows 3 to 5 blank.
    if (m_celulas.size() > size_t(linhas))
        m_celulas.resize(size_t(linhas));
    m_linhas = linhas;
    ++m_versao;
}

void Grade::SetColCount(int colunas)
{
    m_colunasVisiveis = std::clamp(colunas, 1, Colunas);
    ++m_versao;
}

QString Grade::Cells(int coluna, int linha) const
{
    if (coluna < 0 || coluna >= Colunas || linha < 0 || size_t(linha) >= m_celulas.size())
        return QString();
    return m_celulas[size_t(linha)][size_t(coluna)];
}

void Grade::SetCells(int coluna, int linha, const QString &texto)
{
    if (coluna < 0 || coluna >= Colunas || linha < 0)
        return;
    if (size_t(linha) >= m_celulas.size()) {
        // Empty text past the stored rows stores nothing, since reading there already gives empty
        // text.
        if (texto.isEmpty())
            return;
        m_celulas.resize(size_t(linha) + 1);
    }
    m_celulas[size_t(linha)][size_t(coluna)] = texto;
    ++m_versao;
}

const Grade::Linha &Grade::LinhaInteira(int linha) const
{
    if (linha < 0 || size_t(linha) >= m_celulas.size())
        return linhaVazia;
    return m_celulas[size_t(linha)];
}

void Grade::SetLinhaInteira(int linha, const Linha &conteudo)
{
    if (linha < 0)
        return;
    if (size_t(linha) >= m_celulas.size())
        m_celulas.resize(size_t(linha) + 1);
    m_celulas[size_t(linha)] = conteudo;
    ++m_versao;
}

void Grade::SubstituiLinhas(std::vector<Linha> &&linhas)
{
    m_celulas = std::move(linhas);
    // A moved-from vector is only valid, not empty, so it is emptied for the caller.
    linhas = {};
    m_linhas = std::max(int(m_celulas.size()), 1);
    ++m_versao;
}

void Grade::LimpaLinha(int linha)
{
    if (linha >= 0 && size_t(linha) < m_celulas.size()) {
        m_celulas[size_t(linha)] = Linha{};
        ++m_versao;
    }
}

void Grade::InsereLinha(int linha)
{
    if (linha < 0 || linha > m_linhas)
        return;
    // Pads first so that the new row lands at its shown position: 3 stored of 5 shown,
    // InsereLinha(4) leaves 6 stored and 6 shown.
    if (m_celulas.size() < size_t(m_linhas))
        m_celulas.resize(size_t(m_linhas));
    m_celulas.insert(m_celulas.begin() + linha, Linha{});
    ++m_linhas;
    ++m_versao;
}

void Grade::RemoveLinha(int linha)
{
    if (linha < 0 || linha >= m_linhas)
        return;
    // A shown row that is not stored only lowers the count.
    if (size_t(linha) < m_celulas.size())
        m_celulas.erase(m_celulas.begin() + linha);
    --m_linhas;
    if (m_celulas.size() > size_t(m_linhas))
        m_celulas.resize(size_t(m_linhas));
    ++m_versao;
}

void Grade::SetCursor(int coluna, int linha)
{
    m_coluna = coluna;
    m_linha = linha;
    // Moving the cursor collapses the selection onto its cell.
    m_selecao = Retangulo{coluna, linha, coluna, linha};
    ++m_versao;
}

void Grade::EstendeSelecao(int coluna, int linha)
{
    m_selecao.topo = std::min(m_linha, linha);
    m_selecao.base = std::max(m_linha, linha);
    if (m_selecaoLinhas) {
        // Whole rows span the data columns only, leaving out column 0.
        m_selecao.esquerda = 1;
        m_selecao.direita = m_colunasVisiveis - 1;
    } else {
        m_selecao.esquerda = std::min(m_coluna, coluna);
        m_selecao.direita = std::max(m_coluna, coluna);
    }
    ++m_versao;
}

bool Grade::EditCol(int coluna) const
{
    return coluna >= 0 && coluna < Colunas && m_editavel[size_t(coluna)];
}

void Grade::SetEditCol(int coluna, bool editavel)
{
    if (coluna >= 0 && coluna < Colunas)
        m_editavel[size_t(coluna)] = editavel;
}

} // namespace niv
