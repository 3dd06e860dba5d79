// Arbitrary bytes as a report template: the reader must never crash or hang
// and must refuse what it does not take with its own error; a layout it takes
// saves to a template that reads back to the same layout and saves to the
// same bytes, and it lays out a few records in bounded time.
#include "base/errors.h"
#include "reports/paginated_report.h"
#include "reports/report.h"
#include "reports/support/fixed_pitch_measurer.h"
#include "reports/template_file.h"

#include "fuzz_support.h"

#include <cstdint>

namespace {

using namespace niv;

void paginaAlgunsRegistros(const LayoutRelatorio &layout)
{
    PipelineDados cabecalho(QStringLiteral("Cabecalho"), {{QStringLiteral("$Empresa")}});
    PipelineDados detalhes(QStringLiteral("Detalhes"),
                           {{QStringLiteral("$Ponto_Mira")}, {QStringLiteral("$Altitude"), TipoCampo::Flutuante}});
    cabecalho.SetRecordCount(1);
    cabecalho.OnGetFieldValue = [](const QString &) { return ValorCampo(QStringLiteral("Topografia Exemplo")); };
    detalhes.SetRecordCount(5);
    detalhes.OnGetFieldValue = [&](const QString &campo) {
        if (campo == u"$Altitude")
            return ValorCampo(-1234.56789L * detalhes.RecordIndex());
        return ValorCampo(QStringLiteral("estaca de madeira cravada junto ao meio-fio"));
    };
    Relatorio relatorio;
    relatorio.AdicionaPipeline(cabecalho);
    relatorio.AdicionaPipeline(detalhes);
    relatorio.DefineLayout(layout);
    relatorio.DataImpressao = QDate(2024, 3, 5);
    const MedidorFixo medidor;
    try {
        const RelatorioPaginado paginado(relatorio, medidor);
        fuzz::confere(paginado.NumeroPaginas() >= 1, "a report without pages");
        for (int i = 0; i < std::min(paginado.NumeroPaginas(), 3); ++i)
            paginado.Pagina(i);
    } catch (const Erro &) {
        // A layout whose bands leave no room: refused before anything prints.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const QByteArray bytes = fuzz::bytes(dados, tamanho);
    LayoutRelatorio layout;
    try {
        layout = LeModelo(bytes, QStringLiteral("fuzz.rtm"));
    } catch (const ErroModelo &) {
        return 0;
    }
    const QByteArray gravado = GravaModelo(layout);
    try {
        const LayoutRelatorio relido = LeModelo(gravado, QStringLiteral("fuzz.rtm"));
        fuzz::confere(relido == layout, "a template saved and read again differs");
        fuzz::confere(GravaModelo(relido) == gravado, "a template saved twice differs");
    } catch (const ErroModelo &e) {
        fprintf(stderr, "%s\n", qPrintable(e.mensagem()));
        fuzz::falha("a template the reader took could not be read after saving");
    }
    paginaAlgunsRegistros(layout);
    return 0;
}
