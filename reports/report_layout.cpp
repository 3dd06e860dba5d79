/*
 * Keeps a report layout's elements in three bands indexed by TipoBanda, with each name unique
 * across all bands. It stamps the layout with a revision drawn from one process-wide counter.
 * Adding, inserting or removing an element takes a new revision, and so does every copy or move,
 * on both sides. Anyone who caches an element's address can therefore compare revisions to know
 * when to look it up again. Estado copies every element band by band, and RestauraEstado writes
 * them back only when the same names stand in the same order.
 */
#include "reports/report_layout.h"

#include <algorithm>
#include <atomic>

namespace niv {

namespace {

// The counter is shared by every layout and is atomic, so no two layouts get the same revision,
// even across threads. The first value returned is 1, so a revision of 0 never matches a layout.
quint64 novaRevisao()
{
    static std::atomic<quint64> contador{0};
    return ++contador;
}

} // namespace

// Only lines and rectangles are excluded; DataImpressao and NumeroPagina count as text.
bool ElementoDeTexto(TipoElemento tipo)
{
    return tipo != TipoElemento::Linha && tipo != TipoElemento::Retangulo;
}

LayoutRelatorio::LayoutRelatorio() : m_revisao(novaRevisao()) {}

// The copy takes a fresh revision instead of outro's, so an address cached against the original is
// never taken as valid for the copy.
LayoutRelatorio::LayoutRelatorio(const LayoutRelatorio &outro)
    : pagina(outro.pagina), pipelineDados(outro.pipelineDados),
      duasPassagens(outro.duasPassagens), permiteArquivo(outro.permiteArquivo),
      aoCriarVisualizacao(outro.aoCriarVisualizacao), m_bandas(outro.m_bandas),
      m_revisao(novaRevisao())
{
}

// Builds a full copy first and then move-assigns it, which also gives this layout a fresh
// revision.
LayoutRelatorio &LayoutRelatorio::operator=(const LayoutRelatorio &outro)
{
    if (this != &outro) {
        LayoutRelatorio copia(outro);
        *this = std::move(copia);
    }
    return *this;
}

// outro's revision is renewed as well because its elements have moved out; anyone holding
// addresses into it looks them up again.
LayoutRelatorio::LayoutRelatorio(LayoutRelatorio &&outro) noexcept
    : pagina(std::move(outro.pagina)), pipelineDados(std::move(outro.pipelineDados)),
      duasPassagens(outro.duasPassagens), permiteArquivo(outro.permiteArquivo),
      aoCriarVisualizacao(std::move(outro.aoCriarVisualizacao)),
      m_bandas(std::move(outro.m_bandas)), m_revisao(novaRevisao())
{
    outro.m_revisao = novaRevisao();
}

LayoutRelatorio &LayoutRelatorio::operator=(LayoutRelatorio &&outro) noexcept
{
    pagina = std::move(outro.pagina);
    pipelineDados = std::move(outro.pipelineDados);
    duasPassagens = outro.duasPassagens;
    permiteArquivo = outro.permiteArquivo;
    aoCriarVisualizacao = std::move(outro.aoCriarVisualizacao);
    m_bandas = std::move(outro.m_bandas);
    // Both sides get new revisions, as in the move constructor.
    m_revisao = novaRevisao();
    outro.m_revisao = novaRevisao();
    return *this;
}

// Only the height and the fixed flag change, not the element list, so the revision stays as it is.
void LayoutRelatorio::DefineBanda(TipoBanda tipo, double altura, bool alturaFixa)
{
    Banda &banda = m_bandas[size_t(tipo)];
    banda.altura = altura;
    banda.alturaFixa = alturaFixa;
}

bool LayoutRelatorio::Adiciona(TipoBanda tipo, Elemento elemento)
{
    // Procura searches every band, so a name is refused if any band already uses it, not just the
    // target band.
    if (elemento.nome.isEmpty() || Procura(elemento.nome))
        return false;
    m_bandas[size_t(tipo)].m_elementos.push_back(std::move(elemento));
    m_revisao = novaRevisao();
    return true;
}

bool LayoutRelatorio::Insere(TipoBanda tipo, size_t posicao, Elemento elemento)
{
    if (elemento.nome.isEmpty() || Procura(elemento.nome))
        return false;
    auto &elementos = m_bandas[size_t(tipo)].m_elementos;
    // The position is clamped to the band's size. For example, with 3 elements and posicao 7 the
    // element goes in at index 3, the end.
    elementos.insert(elementos.begin() + qsizetype(std::min(posicao, elementos.size())), std::move(elemento));
    m_revisao = novaRevisao();
    return true;
}

// Searches the bands in enum order and returns the first match; because names are unique, there is
// at most one.
std::optional<LayoutRelatorio::Posicao> LayoutRelatorio::Localiza(const QString &nome) const
{
    for (size_t b = 0; b < m_bandas.size(); ++b) {
        const auto &elementos = m_bandas[b].m_elementos;
        for (size_t i = 0; i < elementos.size(); ++i)
            if (elementos[i].nome == nome)
                return Posicao{TipoBanda(b), i};
    }
    return std::nullopt;
}

// The revision changes only when an element was actually erased.
bool LayoutRelatorio::Remove(const QString &nome)
{
    for (Banda &banda : m_bandas) {
        auto &elementos = banda.m_elementos;
        for (auto i = elementos.begin(); i != elementos.end(); ++i) {
            if (i->nome == nome) {
                elementos.erase(i);
                m_revisao = novaRevisao();
                return true;
            }
        }
    }
    return false;
}

Elemento *LayoutRelatorio::Procura(const QString &nome)
{
    for (Banda &banda : m_bandas)
        for (Elemento &e : banda.m_elementos)
            if (e.nome == nome)
                return &e;
    return nullptr;
}

// Reuses the non-const search, which changes nothing.
const Elemento *LayoutRelatorio::Procura(const QString &nome) const
{
    return const_cast<LayoutRelatorio *>(this)->Procura(nome);
}

int LayoutRelatorio::NumeroElementos() const
{
    int n = 0;
    for (const Banda &banda : m_bandas)
        n += int(banda.m_elementos.size());
    return n;
}

// The order is band by band, then drawing order within each band; this is the order RestauraEstado
// checks.
std::vector<Elemento> LayoutRelatorio::Estado() const
{
    std::vector<Elemento> estado;
    estado.reserve(size_t(NumeroElementos()));
    for (const Banda &banda : m_bandas)
        estado.insert(estado.end(), banda.m_elementos.cbegin(), banda.m_elementos.cend());
    return estado;
}

// Two passes. The first checks the count and every name in order without writing, so a mismatch
// leaves the layout untouched; the second overwrites. For example, with a and b in the header and
// c in the detail, [a,b,c] restores, while [a,c,b] fails at the second name. The revision stays,
// since no element moves.
bool LayoutRelatorio::RestauraEstado(const std::vector<Elemento> &estado)
{
    if (estado.size() != size_t(NumeroElementos()))
        return false;
    auto i = estado.cbegin();
    for (const Banda &banda : m_bandas)
        for (const Elemento &e : banda.m_elementos)
            if ((i++)->nome != e.nome)
                return false;
    i = estado.cbegin();
    for (Banda &banda : m_bandas)
        for (Elemento &e : banda.m_elementos)
            e = *i++;
    return true;
}

// The revision is left out, so a copy compares equal to its source.
bool LayoutRelatorio::operator==(const LayoutRelatorio &outro) const
{
    return pagina == outro.pagina && pipelineDados == outro.pipelineDados
        && duasPassagens == outro.duasPassagens && permiteArquivo == outro.permiteArquivo
        && aoCriarVisualizacao == outro.aoCriarVisualizacao && m_bandas == outro.m_bandas;
}

} // namespace niv
