/*
 * Looks items up by linear scans over the page's items. The pointers returned point into itens and
 * stay valid only while that vector is unchanged.
 */
#include "reports/laid_out_page.h"

namespace niv {

const ItemPagina *PaginaMontada::Item(const QString &nome, int registro) const
{
    for (const ItemPagina &item : itens)
        if (item.registro == registro && item.nome == nome)
            return &item;
    return nullptr;
}

std::vector<const ItemPagina *> PaginaMontada::Itens(const QString &nome) const
{
    std::vector<const ItemPagina *> encontrados;
    for (const ItemPagina &item : itens)
        if (item.nome == nome)
            encontrados.push_back(&item);
    return encontrados;
}

std::vector<int> PaginaMontada::Registros() const
{
    std::vector<int> registros;
    for (const ItemPagina &item : itens)
        if (item.registro >= 0 && (registros.empty() || registros.back() != item.registro))
            registros.push_back(item.registro);
    return registros;
}

} // namespace niv
