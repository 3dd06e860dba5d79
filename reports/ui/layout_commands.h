#pragma once

#include "reports/report_layout.h"

#include <QStringList>
#include <QUndoCommand>

#include <utility>
#include <vector>

// The designer's edits of a layout, each an undoable command: done on the
// layout when pushed, undone from what it kept.
namespace niv {

// New properties for elements, each found again by its name.
class ComandoAlteraElementos : public QUndoCommand
{
public:
    // Before and after; an element keeps its name.
    using Mudanca = std::pair<Elemento, Elemento>;
    // Commands of the same `fusao` (not -1) over the same elements, pushed
    // one after the other, become one step: a run of arrow keys is undone
    // at once.
    ComandoAlteraElementos(LayoutRelatorio &layout, std::vector<Mudanca> mudancas,
                           const QString &texto, int fusao = -1);
    void redo() override;
    void undo() override;
    int id() const override { return m_fusao; }
    bool mergeWith(const QUndoCommand *outro) override;

private:
    LayoutRelatorio &m_layout;
    std::vector<Mudanca> m_mudancas;
    int m_fusao;
    void aplica(bool depois);
};

class ComandoAdicionaElemento : public QUndoCommand
{
public:
    ComandoAdicionaElemento(LayoutRelatorio &layout, TipoBanda banda, Elemento elemento,
                            const QString &texto);
    void redo() override;
    void undo() override;

private:
    LayoutRelatorio &m_layout;
    TipoBanda m_banda;
    Elemento m_elemento;
};

// Undone, each element goes back to its band and its place in the drawing
// order.
class ComandoRemoveElementos : public QUndoCommand
{
public:
    ComandoRemoveElementos(LayoutRelatorio &layout, const QStringList &nomes, const QString &texto);
    void redo() override;
    void undo() override;

private:
    struct Removido
    {
        LayoutRelatorio::Posicao posicao;
        Elemento elemento;
    };
    LayoutRelatorio &m_layout;
    QStringList m_nomes;
    std::vector<Removido> m_removidos;
};

class ComandoAlturaBanda : public QUndoCommand
{
public:
    ComandoAlturaBanda(LayoutRelatorio &layout, TipoBanda banda, double altura, const QString &texto);
    void redo() override;
    void undo() override;

private:
    LayoutRelatorio &m_layout;
    TipoBanda m_banda;
    double m_antes;
    double m_depois;
};

} // namespace niv
