#pragma once

#include "reports/laid_out_page.h"
#include "reports/text_measurer.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <vector>

namespace niv {

class Relatorio;

// The date a print-date element shows: the short date of `local`, or
// dd/MM/yyyy where the short date of some month of that year is wider than
// the element's box.
QString DataImpressa(const QDate &data, const QLocale &local, const Elemento &e, const MedidorTexto &medidor);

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
    // Throws Erro when the header and footer leave no room for details.
    RelatorioPaginado(Relatorio &relatorio, const MedidorTexto &medidor);

    int NumeroPaginas() const { return int(m_inicios.size()); }
    // The page `indice` (from 0) with every element as it prints there.
    PaginaMontada Pagina(int indice) const;

private:
    // Where a page's details start: a record and how far into its band, and
    // the elements as the handlers had left them once that record was asked
    // for, so that a page laid out on its own prints as it does in sequence.
    struct Inicio
    {
        int registro = 0;
        double deslocamento = 0;
        std::vector<Elemento> estado;
    };
    struct Avaliacao;

    Relatorio &m_relatorio;
    const MedidorTexto &m_medidor;
    QDate m_data;
    int m_registros = 0;
    std::vector<Inicio> m_inicios;

    Avaliacao avalia(TipoBanda tipo, int pagina) const;
    double pontoDeCorte(const Avaliacao &avaliacao, double inicio, double limite) const;
    void montaItens(const Avaliacao &avaliacao, int registro, double de, double ate,
                    double y, PaginaMontada &pagina) const;
    void defineRegistro(int registro) const;
};

} // namespace niv
