/*
 * Builds the field books that the report tests print from. It gives a fresh levelling book with
 * its header fields filled, the worked Ré-Vante and double-method books, and a cross-sections book
 * of two stations. It also provides helpers that set the report's record counts, describe a field
 * value for failure messages and lay out every page. Each filler writes its rows and then calls
 * Calcula or AtualizaSecoes, so the computed columns the reports read are present before a test
 * builds its window on the book.
 */
#include "reports/support/report_books.h"

#include "exchange/section_saving.h"
#include "reports/paginated_report.h"
#include "reports/report_window.h"
#include "support/book_builder.h"

namespace niv {

// The company and the three edit boxes set here are the texts that the levelling report's header
// elements and header handlers are expected to give back.
LivroRelatorio::LivroRelatorio()
{
    c.NovoNivelamento();
    c.Empresa = QStringLiteral("Topografia Exemplo Ltda.");
    c.edit1.text = QStringLiteral("Prefeitura de Campinas");
    c.edit2.text = QStringLiteral("Rua das Flores");
    c.edit3.text = QStringLiteral("Estaca 0 a 12");
}

void PreencheReVante(TCaderneta &c, bool distribui)
{
    // The note goes on sg1 row 3, which the report prints on record 2, the fore sight B, because
    // record r reads sg1 row r + 1.
    EscreveExemploReVante(c);
    c.sg1.SetCells(col::Observacoes, 3, QStringLiteral("marco de concreto"));
    c.cb1.checked = distribui;
    // The closing altitude is given only when the error is distributed and is left empty
    // otherwise, so the two books differ only in cb1 and edit4.
    c.edit4.text = distribui ? QStringLiteral("500.51") : QString();
    // Calcula runs after cb1 and edit4 are set, so the computed altitudes follow the chosen
    // distribution.
    c.Calcula();
}

void PreencheMetodoDuplo(TCaderneta &c)
{
    // The method is chosen before the rows are written, since the rows use its second sights
    // (VANTE2, RÉ2).
    c.SetItemIndex(ReVanteVanteRe);
    EscreveLinhas(c, {
                         {"INÍCIO", "A", "", "", "", "", "0.00", "500.00000"},
                         {"RÉ", "A", "1.50000", "", "", "30.00"},
                         {"INTERM", "i", "", "1.00000", "", ""},
                         {"VANTE", "B", "", "", "1.20000", "30.00"},
                         {"VANTE2", "B", "", "", "1.21000", "31.00"},
                         {"RÉ2", "A", "1.51000", "", "", "31.00"},
                     });
    c.Calcula();
}

void PreencheSecoes(TCaderneta &c)
{
    c.SetItemIndex(SecoesTransversais);
    c.lista.text = QStringLiteral("10");
    // Leaving the box on a new name makes station 10 current, with a blank section in sg2 for
    // EscreveSecao to fill.
    c.listaexit();
    EscreveSecao(c, {
                        {"INÍCIO", "RN-1", "", "", "", "", "", "100.00000"},
                        {"RÉ", "RN-1", "1.50000"},
                        {"SEÇÃO", "LE", "", "1.20000", "", "-5.00", "", "100.30000"},
                        {"SEÇÃO", "EIXO", "", "1.00000", "", "0.00", "", "100.50000"},
                        {"SEÇÃO", "LD", "", "1.35000", "", "5.00", "", "100.15000"},
                    });
    c.edit6.text = QStringLiteral("100.50000");
    c.lista.text = QStringLiteral("20");
    // Switching to 20 stores station 10's section as a block in sg1 before station 20's rows are
    // written into sg2.
    c.listaexit();
    EscreveSecao(c, {
                        {"INÍCIO", "RN-2", "", "", "", "", "", "101.00000"},
                        {"RÉ", "RN-2", "1.40000"},
                        {"SEÇÃO", "LE", "", "1.10000", "", "-4.50", "", "101.30000"},
                        {"VANTE", "LD", "", "", "1.60000", "4.50", "", "100.80000"},
                    });
    c.edit6.text = QStringLiteral("101.00000");
    // As the report command does: the section being edited is stored, the
    // sections sorted, the book saved.
    AtualizaSecoes(c);
}

void PreparaRegistros(JanelaRelatorio &janela, const TCaderneta &c)
{
    janela.Cabecalho.SetRecordCount(1);
    // sg1 row 0 is its header, so record r reads row r + 1 and the last record falls past the data
    // rows; that record is the blank line the tests expect at the end.
    janela.Detalhes.SetRecordCount(c.sg1.RowCount());
}

QString Descreve(const ValorCampo &valor)
{
    // ValorCampo holds text, a long double or neither. A number is printed at 17 significant
    // digits so that close values still read apart in a message.
    if (const QString *texto = std::get_if<QString>(&valor))
        return QStringLiteral("text '%1'").arg(*texto);
    if (const long double *numero = std::get_if<long double>(&valor))
        return QStringLiteral("number %1").arg(double(*numero), 0, 'g', 17);
    return QStringLiteral("nothing");
}

std::vector<PaginaMontada> MontaPaginas(Relatorio &relatorio, const MedidorTexto &medidor)
{
    const RelatorioPaginado paginado(relatorio, medidor);
    std::vector<PaginaMontada> paginas;
    // NumeroPaginas bounds the indices given to Pagina; the pages come back in page order.
    for (int i = 0; i < paginado.NumeroPaginas(); ++i)
        paginas.push_back(paginado.Pagina(i));
    return paginas;
}

} // namespace niv
