// The preview of a long levelling book, as Arquivo > Visualizar Impressão
// shows it: the first pass over the book, then the preview window until its
// first page is on the screen.
//
// "paginacao_ms": from the command to the preview window, the first pass;
// "primeira_pagina_ms": from there to the first page drawn on the screen;
// "livro_mb": the process's peak resident memory once the book is built;
// "pico_mb": its peak once the first page shows; "relatorio_mb": how much
// more memory the process holds with the first page shown than with the
// book alone (the first pass, the preview and what they keep). Run each
// size in a process of its own, so that the peak is that size's:
//
//     build/bench/bench/bench_report_preview --benchmark_filter=/200000
//     build/bench/bench/bench_report_preview --benchmark_filter=/1000000
#include "gui_bench_main.h"
#include "report_bench_book.h"
#include "reports/levelling_report.h"
#include "reports/output/report_devices.h"
#include "reports/ui/report_preview.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

using namespace niv;

void BM_VisualizacaoNivelamento(benchmark::State &estado)
{
    LivroBench livro(int(estado.range(0)));
    estado.counters["livro_mb"] = PicoMb();
    const double soOLivro = MemoriaAtualMb();
    Tform5 janela(livro.c);
    janela.Cabecalho.SetRecordCount(1);
    janela.Detalhes.SetRecordCount(livro.c.sg1.RowCount());
    for (auto _ : estado) {
        QElapsedTimer relogio;
        qint64 janelaAberta = -1;
        qint64 primeiraPagina = -1;
        DefineExibicaoModal([&](QDialog &dialogo) {
            janelaAberta = relogio.elapsed();
            dialogo.show();
            // Everything the window shows, drawn now as the screen would.
            benchmark::DoNotOptimize(dialogo.grab());
            primeiraPagina = relogio.elapsed();
            estado.counters["relatorio_mb"] = MemoriaAtualMb() - soOLivro;
            return int(QDialog::Rejected);
        });
        relogio.start();
        VisualizaRelatorio(janela.r1);
        estado.counters["paginacao_ms"] = double(janelaAberta);
        estado.counters["primeira_pagina_ms"] = double(primeiraPagina - janelaAberta);
    }
    estado.counters["pico_mb"] = PicoMb();
}
BENCHMARK(BM_VisualizacaoNivelamento)->Arg(200000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return ExecutaBenchmarks<QApplication>(argc, argv);
}
