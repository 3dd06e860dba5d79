#include "fieldbook/ui/grid_model.h"

namespace niv {

ModeloGrade::ModeloGrade(Grade &grade, QObject *parent)
    : QAbstractTableModel(parent), m_grade(grade), m_linhas(std::max(grade.RowCount() - 1, 0)),
      m_colunas(std::max(grade.ColCount() - 1, 0)), m_versao(grade.Versao())
{
}

int ModeloGrade::rowCount(const QModelIndex &pai) const
{
    return pai.isValid() ? 0 : m_linhas;
}

int ModeloGrade::columnCount(const QModelIndex &pai) const
{
    return pai.isValid() ? 0 : m_colunas;
}

QVariant ModeloGrade::data(const QModelIndex &indice, int papel) const
{
    if (!indice.isValid())
        return QVariant();
    const int coluna = ColunaGrade(indice);
    switch (papel) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_grade.Cells(coluna, LinhaGrade(indice));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter
                                   | (m_centradas.contains(coluna) ? Qt::AlignHCenter : Qt::AlignLeft));
    default:
        return QVariant();
    }
}

bool ModeloGrade::setData(const QModelIndex &indice, const QVariant &valor, int papel)
{
    if (!indice.isValid() || papel != Qt::EditRole)
        return false;
    const int coluna = ColunaGrade(indice);
    const int linha = LinhaGrade(indice);
    const QString texto = valor.toString();
    if (m_grade.Cells(coluna, linha) == texto)
        return true;
    const bool emDia = m_grade.Versao() == m_versao;
    m_grade.SetCells(coluna, linha, texto);
    // The views learn of this cell now; when nothing else changed meanwhile,
    // the next refresh need not read every cell again for it alone.
    if (emDia)
        m_versao = m_grade.Versao();
    emit dataChanged(indice, indice, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

QVariant ModeloGrade::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    const bool horizontal = orientacao == Qt::Horizontal;
    switch (papel) {
    case Qt::DisplayRole:
        return horizontal ? m_grade.Cells(secao + 1, 0) : m_grade.Cells(0, secao + 1);
    case Qt::TextAlignmentRole: {
        const bool centrado = horizontal ? m_centradas.contains(secao + 1) : m_lateralCentrado;
        return QVariant::fromValue(Qt::AlignVCenter | (centrado ? Qt::AlignHCenter : Qt::AlignLeft));
    }
    default:
        return QVariant();
    }
}

Qt::ItemFlags ModeloGrade::flags(const QModelIndex &indice) const
{
    if (!indice.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_grade.EditCol(ColunaGrade(indice)))
        f |= Qt::ItemIsEditable;
    return f;
}

void ModeloGrade::Atualiza()
{
    const int linhas = std::max(m_grade.RowCount() - 1, 0);
    const int colunas = std::max(m_grade.ColCount() - 1, 0);
    if (m_grade.Versao() == m_versao && linhas == m_linhas && colunas == m_colunas)
        return;
    m_versao = m_grade.Versao();

    if (linhas > m_linhas) {
        beginInsertRows(QModelIndex(), m_linhas, linhas - 1);
        m_linhas = linhas;
        endInsertRows();
    } else if (linhas < m_linhas) {
        beginRemoveRows(QModelIndex(), linhas, m_linhas - 1);
        m_linhas = linhas;
        endRemoveRows();
    }
    if (colunas > m_colunas) {
        beginInsertColumns(QModelIndex(), m_colunas, colunas - 1);
        m_colunas = colunas;
        endInsertColumns();
    } else if (colunas < m_colunas) {
        beginRemoveColumns(QModelIndex(), colunas, m_colunas - 1);
        m_colunas = colunas;
        endRemoveColumns();
    }
    // Rows inserted or removed in the middle show as changed cells: the rows
    // keep their numbers, as the field book's cursor does.
    if (m_linhas > 0 && m_colunas > 0)
        emit dataChanged(index(0, 0), index(m_linhas - 1, m_colunas - 1));
    if (m_colunas > 0)
        emit headerDataChanged(Qt::Horizontal, 0, m_colunas - 1);
    // The row kinds are not announced row by row: a header of many rows would
    // walk them all on every refresh. The views repaint their row header.
}

} // namespace niv
