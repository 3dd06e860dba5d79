// Recomputing a whole levelling book, as every cell leave does.
#include "fieldbook/field_book.h"
#include "support/scripted_platform.h"
#include "support/test_environment.h"

#include <benchmark/benchmark.h>

using namespace niv;

namespace {

// A run of `linhas` rows after the start: back and fore sights in Ré-Vante,
// back, fore, second fore and second back in Ré-Vante-Vante-Ré.
void geraLivro(TCaderneta &c, int modo, int linhas)
{
    c.NovoNivelamento();
    c.SetItemIndex(modo);
    Grade &g = c.sg1;
    // Rows 2 to linhas+1 take the sights, so linhas = 3 gives a row count of 5.
    g.SetRowCount(linhas + 2);
    static const char16_t *const ciclo0[] = {u"RÉ", u"VANTE"};
    static const char16_t *const ciclo1[] = {u"RÉ", u"VANTE", u"VANTE2", u"RÉ2"};
    for (int r = 2; r <= linhas + 1; ++r) {
        const int k = r - 2;
        // k counts sights from 0: mode 0 alternates two sight types, mode 1 repeats the four-type
        // cycle; the target name k/2 gives rows 2 and 3 the name "0" and rows 4 and 5 the name
        // "1".
        const QString tipo = modo == 0 ? QString::fromUtf16(ciclo0[k % 2])
                                       : QString::fromUtf16(ciclo1[k % 4]);
        g.SetCells(col::Visada, r, tipo);
        g.SetCells(col::NomeMira, r, QString::number(k / 2));
        // Both RÉ and RÉ2 start with R, so every back sight's reading goes to the back-sight
        // column and each other sight's to the fore-sight column.
        const bool re = tipo.startsWith(u'R');
        g.SetCells(re ? col::MiraRe : col::MiraVante, r,
                   re ? QStringLiteral("1.53210") : QStringLiteral("1.41230"));
        g.SetCells(col::DistParcial, r, QStringLiteral("35.20"));
    }
    c.cb1.checked = true;
    c.edit4.text = QStringLiteral("512.34567");
}

void calcula(benchmark::State &estado)
{
    AmbienteTeste ambiente;
    PlataformaRoteirizada plataforma;
    TCaderneta c(plataforma);
    geraLivro(c, int(estado.range(0)), int(estado.range(1)));
    for (auto _ : estado) {
        c.Calcula();
        // Reading the caption after each computation keeps the compiler from treating the loop as
        // producing nothing.
        benchmark::DoNotOptimize(c.label8.caption);
    }
    // Throughput is counted in rows: 10,000 rows over 50 iterations report 500,000 items.
    estado.SetItemsProcessed(estado.iterations() * estado.range(1));
}

} // namespace

// Each argument pair is mode and row count: both modes at 10,000 and at 100,000 rows.
BENCHMARK(calcula)
    ->ArgNames({"modo", "linhas"})
    ->Args({0, 10000})
    ->Args({0, 100000})
    ->Args({1, 10000})
    ->Args({1, 100000})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
