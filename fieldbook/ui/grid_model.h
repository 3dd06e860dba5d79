#pragma once

#include "fieldbook/grade.h"

#include <QAbstractTableModel>
#include <QSet>

namespace niv {

// A table model over one grid of the field book, without an item per cell.
// The grid's row 0 is the header row and its column 0 the row-kind column;
// both are fixed, so the model's row r and column c are the grid's row r + 1
// and column c + 1, and the headers carry row 0 and column 0. Only the shown
// columns are in the model; the cells beyond them stay in the grid.
class ModeloGrade : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ModeloGrade(Grade &grade, QObject *parent = nullptr);

    Grade &grade() { return m_grade; }
    const Grade &grade() const { return m_grade; }

    // Grid columns whose cells (and headers) are centred.
    void DefineCentradas(const QSet<int> &colunas) { m_centradas = colunas; }
    void DefineCabecalhoLateralCentrado(bool centrado) { m_lateralCentrado = centrado; }

    int rowCount(const QModelIndex &pai = QModelIndex()) const override;
    int columnCount(const QModelIndex &pai = QModelIndex()) const override;
    QVariant data(const QModelIndex &indice, int papel = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &indice, const QVariant &valor, int papel = Qt::EditRole) override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &indice) const override;

    // Grid coordinates of a model index, and back.
    static int ColunaGrade(const QModelIndex &indice) { return indice.column() + 1; }
    static int LinhaGrade(const QModelIndex &indice) { return indice.row() + 1; }
    QModelIndex Indice(int coluna, int linha) const { return index(linha - 1, coluna - 1); }

    // Tells the views what the field book changed since the last call:
    // rows and columns added or dropped, and every cell and header to be read
    // again. Nothing is emitted when the grid has not changed.
    void Atualiza();

private:
    Grade &m_grade;
    QSet<int> m_centradas;
    bool m_lateralCentrado = false;
    int m_linhas;
    int m_colunas;
    quint64 m_versao;
};

} // namespace niv
