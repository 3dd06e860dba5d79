// Reading report templates of the largest size a template may have (1 MiB),
// built to make an XML reader work harder than the size of the file: each
// must be accepted or refused in under 1 s. The "recusado" counter is 1 when
// the reader refused the file.
#include "base/errors.h"
#include "reports/support/large_templates.h"
#include "reports/template_file.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

using namespace niv;

const QByteArray Declaracao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

QByteArray rotulo(int i, int texto)
{
    return "<label name=\"r" + QByteArray::number(i) + "\" left=\"1\" top=\"1\" width=\"10\" height=\"4\" font=\"Arial\" "
           "size=\"8\" bold=\"true\" italic=\"false\" color=\"#102030\" align=\"center\" autosize=\"false\" wrap=\"true\">"
         + QByteArray(texto, 'x') + "</label>";
}

struct Caso
{
    const char *nome;
    QByteArray bytes;
};

const std::vector<Caso> &casos()
{
    static const std::vector<Caso> lista = [] {
        std::vector<Caso> c;
        // The root with as many attributes as the file holds.
        c.push_back({"raiz com 110 mil atributos", ate1MiB(Declaracao + "<nivreport", atributo, "/>")});
        // The same on an element of a band, past a valid beginning.
        c.push_back({"rotulo com muitos atributos",
                     ate1MiB(Declaracao + "<nivreport version=\"1\"><page/><header height=\"20\"><label", atributo,
                             "/></header></nivreport>")});
        c.push_back({"atributos com prefixo",
                     ate1MiB(Declaracao + "<nivreport xmlns:p=\"urn:p\"",
                             [](int i) { return " p:a" + QByteArray::number(i) + "=\"\""; }, "/>")});
        c.push_back({"declaracoes de namespace",
                     ate1MiB(Declaracao + "<nivreport", [](int i) { return " xmlns:p" + QByteArray::number(i) + "=\"u\""; },
                             "/>")});
        c.push_back({"lista de atributos no DTD",
                     ate1MiB(Declaracao + "<!DOCTYPE nivreport [<!ATTLIST nivreport",
                             [](int i) { return " a" + QByteArray::number(i) + " CDATA \"x\""; }, ">]><nivreport/>")});
        // Other encodings the XML reader honours.
        const QString texto = QString::fromUtf8(ate1MiB("<?xml version=\"1.0\" encoding=\"UTF-16\"?><nivreport", atributo,
                                                        "/>", limites_modelo::Bytes / 2 - 1));
        c.push_back({"UTF-16", "\xff\xfe" + QByteArray(reinterpret_cast<const char *>(texto.utf16()), texto.size() * 2)});
        // No byte of the file is a "<".
        c.push_back({"UTF-7", ate1MiB("<?xml version=\"1.0\" encoding=\"UTF-7\"?>+ADw-nivreport", atributo, "/+AD4-")});
        // The largest valid template: 2000 labels.
        const int texto1 = (limites_modelo::Bytes - 2000 * 240) / 2000;
        QByteArray valido = Declaracao + "<nivreport version=\"1\"><page/><header height=\"20\">";
        for (int i = 0; i < limites_modelo::Elementos; ++i)
            valido += rotulo(i, texto1);
        valido += "</header></nivreport>\n";
        c.push_back({"valido, 2000 rotulos", valido});
        // Many elements past the limit of 2000.
        c.push_back({"elementos demais",
                     ate1MiB(Declaracao + "<nivreport version=\"1\"><page/><header height=\"20\">",
                             [](int i) { return "<line name=\"l" + QByteArray::number(i) + "\" left=\"1\" top=\"1\" width=\"1\" height=\"1\"/>"; },
                             "</header></nivreport>")});
        // Comments and blanks between the elements.
        c.push_back({"comentarios", ate1MiB(Declaracao + "<nivreport version=\"1\"><page/>", [](int) { return QByteArray("<!-- -->\n"); },
                                            "</nivreport>")});
        // Elements nested as deep as the file allows, each declaring a
        // namespace the reader looks names up in.
        c.push_back({"aninhamento com namespaces",
                     ate1MiB(Declaracao + "<nivreport version=\"1\"><page/><header height=\"20\">",
                             [](int i) { return "<label xmlns:p" + QByteArray::number(i) + "=\"u\">"; }, "")});
        return c;
    }();
    return lista;
}

void BM_LeModelo(benchmark::State &estado)
{
    const Caso &caso = casos()[size_t(estado.range(0))];
    estado.SetLabel(caso.nome);
    bool recusado = false;
    for (auto _ : estado) {
        try {
            benchmark::DoNotOptimize(LeModelo(caso.bytes, QStringLiteral("modelo.rtm")));
            recusado = false;
        } catch (const ErroModelo &) {
            recusado = true;
        }
    }
    estado.counters["bytes"] = double(caso.bytes.size());
    estado.counters["recusado"] = recusado ? 1 : 0;
}
BENCHMARK(BM_LeModelo)->DenseRange(0, 10)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
