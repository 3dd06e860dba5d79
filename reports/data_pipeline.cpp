/*
 * Stores a pipeline's name and fields and forwards each value request to its handler. Valor checks
 * the handler and then the declaration before calling out, so the handler is only ever called with
 * names the pipeline declares.
 */
#include "reports/data_pipeline.h"

#include <algorithm>

namespace niv {

PipelineDados::PipelineDados(QString nome, QList<CampoPipeline> campos)
    : m_nome(std::move(nome)), m_campos(std::move(campos))
{
}

bool PipelineDados::Declara(const QString &campo) const
{
    return std::any_of(m_campos.cbegin(), m_campos.cend(),
                       [&](const CampoPipeline &c) { return c.nome == campo; });
}

ValorCampo PipelineDados::Valor(const QString &campo) const
{
    if (!OnGetFieldValue || !Declara(campo))
        return {};
    return OnGetFieldValue(campo);
}

} // namespace niv
