/*
 * Undo commands over a LayoutRelatorio. Each keeps a reference to the layout and copies of
 * whatever it needs to go both ways. Property changes look elements up by name on every redo and
 * undo, and skip any name the layout no longer has. Removal reads each element's band and index at
 * redo time. A band's previous height is read when the command is built.
 */
#include "reports/ui/layout_commands.h"

#include <algorithm>

namespace niv {

ComandoAlteraElementos::ComandoAlteraElementos(LayoutRelatorio &layout, std::vector<Mudanca> mudancas,
                                               const QString &texto, int fusao)
    : QUndoCommand(texto), m_layout(layout), m_mudancas(std::move(mudancas)), m_fusao(fusao)
{
}

void ComandoAlteraElementos::aplica(bool depois)
{
    for (const Mudanca &mudanca : m_mudancas) {
        // `depois` picks the after copy for redo and the before copy for undo.
        const Elemento &novo = depois ? mudanca.second : mudanca.first;
        if (Elemento *e = m_layout.Procura(novo.nome))
            *e = novo;
    }
}

void ComandoAlteraElementos::redo()
{
    aplica(true);
}

void ComandoAlteraElementos::undo()
{
    aplica(false);
}

bool ComandoAlteraElementos::mergeWith(const QUndoCommand *outro)
{
    // QUndoStack calls mergeWith only with the next command of the same id, and never for id -1,
    // so `outro` is always one of these.
    const auto *seguinte = static_cast<const ComandoAlteraElementos *>(outro);
    // Merges only over the same elements in the same order. Otherwise it returns false, and both
    // stay as separate steps.
    if (seguinte->m_mudancas.size() != m_mudancas.size())
        return false;
    for (size_t i = 0; i < m_mudancas.size(); ++i)
        if (seguinte->m_mudancas[i].first.nome != m_mudancas[i].first.nome)
            return false;
    bool nada = true;
    for (size_t i = 0; i < m_mudancas.size(); ++i) {
        // Keeps this command's before and takes the later after: moving x from 10 to 11 and then
        // from 11 to 12 becomes one step from 10 to 12.
        m_mudancas[i].second = seguinte->m_mudancas[i].second;
        // `nada` stays true only if every element is back to its before state. Moving 10 to 11 and
        // then back to 10 ends here as true.
        nada = nada && m_mudancas[i].first == m_mudancas[i].second;
    }
    // Steps that came back to where they started leave no step to undo.
    setObsolete(nada);
    return true;
}

ComandoAdicionaElemento::ComandoAdicionaElemento(LayoutRelatorio &layout, TipoBanda banda,
                                                 Elemento elemento, const QString &texto)
    : QUndoCommand(texto), m_layout(layout), m_banda(banda), m_elemento(std::move(elemento))
{
}

void ComandoAdicionaElemento::redo()
{
    m_layout.Adiciona(m_banda, m_elemento);
}

void ComandoAdicionaElemento::undo()
{
    m_layout.Remove(m_elemento.nome);
}

ComandoRemoveElementos::ComandoRemoveElementos(LayoutRelatorio &layout, const QStringList &nomes,
                                               const QString &texto)
    : QUndoCommand(texto), m_layout(layout), m_nomes(nomes)
{
}

void ComandoRemoveElementos::redo()
{
    // Rebuilt on each redo, because the positions are whatever the layout holds at that moment.
    // Names not found are skipped.
    m_removidos.clear();
    for (const QString &nome : m_nomes) {
        const auto posicao = m_layout.Localiza(nome);
        const Elemento *e = m_layout.Procura(nome);
        if (!posicao || !e)
            continue;
        m_removidos.push_back({*posicao, *e});
    }
    // Put back in drawing order, each at the place it had, they land where
    // they were.
    std::sort(m_removidos.begin(), m_removidos.end(), [](const Removido &a, const Removido &b) {
        // For example, indices 2 and 5 in one band are reinserted at 2 first and then at 5, which
        // rebuilds the band as it was. Removal goes by name, so its order does not matter.
        return std::pair(a.posicao.banda, a.posicao.indice) < std::pair(b.posicao.banda, b.posicao.indice);
    });
    for (const Removido &r : m_removidos)
        m_layout.Remove(r.elemento.nome);
}

void ComandoRemoveElementos::undo()
{
    for (const Removido &r : m_removidos)
        m_layout.Insere(r.posicao.banda, r.posicao.indice, r.elemento);
}

ComandoAlturaBanda::ComandoAlturaBanda(LayoutRelatorio &layout, TipoBanda banda, double altura,
                                       const QString &texto)
    : QUndoCommand(texto), m_layout(layout), m_banda(banda),
      m_antes(layout.BandaDo(banda).altura), m_depois(altura)
{
}

void ComandoAlturaBanda::redo()
{
    // The band's alturaFixa is kept as it is now; only the height changes.
    m_layout.DefineBanda(m_banda, m_depois, m_layout.BandaDo(m_banda).alturaFixa);
}

void ComandoAlturaBanda::undo()
{
    m_layout.DefineBanda(m_banda, m_antes, m_layout.BandaDo(m_banda).alturaFixa);
}

} // namespace niv
