#pragma once

#include "reports/laid_out_page.h"
#include "reports/text_measurer.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <memory>
#include <vector>

namespace niv {

class Relatorio;

// The date a print-date element shows: the short date of `local`, or
// dd/MM/yyyy where the short date of some month of that year is wider than
// the element's box.
QString DataImpressa(const QDate &data, const QLocale &local, const Elemento &e, const MedidorTexto &medidor);

// Long report work (the first pass over a large book, drawing its pages)
// tells how far it has got, and can be stopped between two small pieces of
// it: a record, a page, an element laid out.
class AndamentoRelatorio
{
public:
    enum class Etapa {
        Paginacao, // `feitos` of `total` records, `paginas` pages so far
        Desenho,   // `feitos` of `total` pages drawn
    };
    virtual ~AndamentoRelatorio() = default;
    // False stops the work: RelatorioCancelado is thrown where it stands.
    virtual bool Continua(Etapa etapa, int feitos, int total, int paginas) = 0;
};

// The user stopped the report: nothing more is done and there is nothing
// to tell.
struct RelatorioCancelado
{
};

// A report generated in two passes. The first, here in the constructor, asks
// the pipelines for every detail record, wraps text, grows bands and breaks
// pages, keeping only where each page starts; so the page count is known
// before anything prints. The second lays out one page at a time on request,
// asking the pipelines again, so memory does not grow with the book.
//
// Pages break between detail bands; only a band taller than a whole page is
// cut, between lines of text, and goes on at the top of the next page.
class RelatorioPaginado
{
public:
    // Throws Erro when the header and footer leave no room for details, and
    // RelatorioCancelado when `andamento` stops the work, here or in Pagina.
    RelatorioPaginado(Relatorio &relatorio, const MedidorTexto &medidor, AndamentoRelatorio *andamento = nullptr);

    int NumeroPaginas() const { return int(m_inicios.size()); }
    // The page `indice` (from 0) with every element as it prints there.
    PaginaMontada Pagina(int indice) const;

private:
    // Where a page's details start: a record and how far into its band, and
    // the elements as the handlers had left them once that record was asked
    // for, so that a page laid out on its own prints as it does in sequence.
    // Pages whose elements were left alike share one copy of them: a long
    // report keeps a few copies, not one a page.
    using Estado = std::shared_ptr<const std::vector<Elemento>>;
    struct Inicio
    {
        int registro = 0;
        double deslocamento = 0;
        Estado estado;
    };
    struct Avaliacao;

    Relatorio &m_relatorio;
    const MedidorTexto &m_medidor;
    AndamentoRelatorio *m_andamento;
    QDate m_data;
    int m_registros = 0;
    std::vector<Inicio> m_inicios;
    // The detail band of the record that runs on from one page onto the
    // next, as the earlier page laid it out: the next page goes on with it
    // rather than lay out the whole record again, which for a band of many
    // pages would cost the whole band at every page.
    struct Continuacao
    {
        int pagina = -1; // the page, from 0, that goes on with it
        int registro = -1;
        std::shared_ptr<const Avaliacao> avaliacao;
    };
    mutable Continuacao m_continuacao;
    // Where the work stands, for the pieces done inside a record or a page.
    mutable AndamentoRelatorio::Etapa m_etapa = AndamentoRelatorio::Etapa::Paginacao;
    mutable int m_feitos = 0;
    mutable int m_total = 0;

    // The most recent distinct states the pages start from.
    std::vector<Estado> m_estados;
    Estado estadoAtual();
    Avaliacao avalia(TipoBanda tipo, int pagina) const;
    double pontoDeCorte(const Avaliacao &avaliacao, double inicio, double limite) const;
    void montaItens(const Avaliacao &avaliacao, int registro, double de, double ate,
                    double y, PaginaMontada &pagina) const;
    void defineRegistro(int registro) const;
    void avanca(AndamentoRelatorio::Etapa etapa, int feitos, int total) const;
    void pulso() const;
};

} // namespace niv
