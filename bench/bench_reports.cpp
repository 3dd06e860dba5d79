// The levelling report of a long field book laid out and written as a PDF:
// 10,000 rows should take under 2 s, 100,000 under 20 s with the process's
// peak memory under 400 MB (the "pico_mb" counter, from getrusage). The
// first pass alone and the cross-sections report are measured apart.
//
// A Cliente of 16 and 100 million characters printed into a PDF should
// take about as long as any other Cliente: the field is cut at its box.
//
// Long work and its progress box: a million rows printed into a PDF, with
// the longest wait between two moments where the box could repaint or be
// cancelled ("maior_intervalo_ms"), when the box would first show
// ("caixa_ms"), and how long the work takes to stop once cancelled
// ("cancela_ms"); the same waits for a template of 240 narrow wrapped labels
// that makes a 20-row book thousands of pages long.
#include "gui_bench_main.h"
#include "report_bench_book.h"
#include "reports/levelling_report.h"
#include "reports/output/pdf_output.h"
#include "reports/output/qt_text_measurer.h"
#include "reports/output/report_pages.h"
#include "reports/paginated_report.h"
#include "reports/sections_report.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>

#include <benchmark/benchmark.h>

namespace {

using namespace niv;

void BM_RelatorioNivelamentoPdf(benchmark::State &estado)
{
    LivroBench livro(int(estado.range(0)));
    Tform5 janela(livro.c);
    janela.Cabecalho.SetRecordCount(1);
    janela.Detalhes.SetRecordCount(livro.c.sg1.RowCount());
    const QString caminho = livro.pasta.filePath(QStringLiteral("nivelamento.pdf"));
    for (auto _ : estado)
        GravaPdf(janela.r1, caminho);
    estado.counters["linhas"] = double(livro.c.sg1.RowCount() - 1);
    estado.counters["pdf_mb"] = double(QFileInfo(caminho).size()) / (1024.0 * 1024.0);
    estado.counters["pico_mb"] = PicoMb();
}
BENCHMARK(BM_RelatorioNivelamentoPdf)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first pass and every page laid out, nothing drawn.
void BM_PaginacaoNivelamento(benchmark::State &estado)
{
    LivroBench livro(int(estado.range(0)));
    Tform5 janela(livro.c);
    janela.Cabecalho.SetRecordCount(1);
    janela.Detalhes.SetRecordCount(livro.c.sg1.RowCount());
    const MedidorQt medidor;
    int paginas = 0;
    for (auto _ : estado) {
        const RelatorioPaginado paginado(janela.r1, medidor);
        paginas = paginado.NumeroPaginas();
        for (int i = 0; i < paginas; ++i)
            benchmark::DoNotOptimize(paginado.Pagina(i).itens.size());
    }
    estado.counters["paginas"] = paginas;
    estado.counters["pico_mb"] = PicoMb();
}
BENCHMARK(BM_PaginacaoNivelamento)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RelatorioSecoesPdf(benchmark::State &estado)
{
    LivroBench livro;
    livro.c.SetItemIndex(SecoesTransversais);
    // Blocks of a station header and nine section rows, as the store keeps them.
    Grade &g = livro.c.sg1;
    const int linhas = int(estado.range(0));
    g.SetRowCount(linhas + 1);
    for (int r = 1; r <= linhas; ++r) {
        const int i = (r - 1) % 10;
        if (i == 0) {
            g.SetCells(col::Visada, r, QStringLiteral("ESTACA"));
            g.SetCells(col::NomeMira, r, QString::number((r - 1) / 10));
            g.SetCells(col::MiraRe, r, QStringLiteral("100.50000"));
            g.SetCells(col::MiraInterm, r, QStringLiteral("9"));
            continue;
        }
        g.SetCells(col::Visada, r, i == 1 ? QStringLiteral("INÍCIO") : i == 2 ? QStringLiteral("RÉ") : QStringLiteral("SEÇÃO"));
        g.SetCells(col::NomeMira, r, QStringLiteral("P%1").arg(i));
        if (i == 2)
            g.SetCells(col::MiraRe, r, QStringLiteral("1.50000"));
        if (i > 2) {
            g.SetCells(col::MiraInterm, r, QStringLiteral("1.23400"));
            g.SetCells(col::DistParcial, r, QString::number(i * 2.5 - 15, 'f', 2));
        }
        if (i != 2)
            g.SetCells(col::Altitude, r, QStringLiteral("100.26600"));
    }
    TForm8 janela(livro.c);
    janela.Cabecalho.SetRecordCount(1);
    janela.Detalhes.SetRecordCount(g.RowCount());
    const QString caminho = livro.pasta.filePath(QStringLiteral("secoes.pdf"));
    for (auto _ : estado)
        GravaPdf(janela.r1, caminho);
    estado.counters["pico_mb"] = PicoMb();
}
BENCHMARK(BM_RelatorioSecoesPdf)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A header field far wider than its box, which cuts it: a one-page book
// whose Cliente is 16 or 100 million characters (as many bytes in the
// book's file) printed into a PDF. "antes_mb" is the peak memory before
// printing, with the book and its Cliente; "pico_mb" after.
void BM_ClienteEnormePdf(benchmark::State &estado)
{
    LivroBench livro(20);
    const qsizetype tamanho = estado.range(0) * 1'000'000;
    const QString nome = QStringLiteral("Consórcio Intermunicipal de Saneamento ");
    livro.c.edit1.text = nome.repeated(tamanho / nome.size() + 1).left(tamanho);
    Tform5 janela(livro.c);
    janela.Cabecalho.SetRecordCount(1);
    janela.Detalhes.SetRecordCount(livro.c.sg1.RowCount());
    const QString caminho = livro.pasta.filePath(QStringLiteral("cliente.pdf"));
    estado.counters["antes_mb"] = PicoMb();
    for (auto _ : estado)
        GravaPdf(janela.r1, caminho);
    estado.counters["pdf_kb"] = double(QFileInfo(caminho).size()) / 1024.0;
    estado.counters["pico_mb"] = PicoMb();
}
BENCHMARK(BM_ClienteEnormePdf)->Arg(16)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Times the work between two progress calls, as the box would see them,
// and stops it when `pararEm` (ms from the start) has passed.
struct AndamentoMedido : AndamentoRelatorio
{
    QElapsedTimer relogio;
    qint64 ultimo = 0;
    qint64 maiorIntervalo = 0;
    qint64 primeiraAposEspera = -1;
    qint64 pararEm = -1;
    qint64 parou = -1;
    int paginas = 0;
    AndamentoMedido() { relogio.start(); }
    bool Continua(Etapa, int, int, int p) override
    {
        const qint64 agora = relogio.elapsed();
        maiorIntervalo = std::max(maiorIntervalo, agora - ultimo);
        ultimo = agora;
        paginas = p;
        if (primeiraAposEspera < 0 && agora >= 500)
            primeiraAposEspera = agora;
        if (pararEm >= 0 && agora >= pararEm) {
            parou = agora;
            return false;
        }
        return true;
    }
};

// The whole print into a file, as the print dialog's "print to file" does
// it: the first pass, then every page through the whole-or-nothing writer.
// With a second argument, cancelled that many ms after the start.
void BM_ImpressaoEmArquivoComAndamento(benchmark::State &estado)
{
    LivroBench livro(int(estado.range(0)));
    Tform5 janela(livro.c);
    janela.Cabecalho.SetRecordCount(1);
    janela.Detalhes.SetRecordCount(livro.c.sg1.RowCount());
    const QString caminho = livro.pasta.filePath(QStringLiteral("nivelamento.pdf"));
    const MedidorQt medidor;
    for (auto _ : estado) {
        AndamentoMedido andamento;
        andamento.pararEm = estado.range(1);
        QElapsedTimer fim;
        try {
            const RelatorioPaginado paginado(janela.r1, medidor, &andamento);
            GravaPaginasPdf(paginado, QStringLiteral("Relatório"), LayoutDaPagina(janela.r1.Layout().pagina), caminho, 1,
                            paginado.NumeroPaginas());
        } catch (const RelatorioCancelado &) {
            estado.counters["cancela_ms"] = double(andamento.relogio.elapsed() - andamento.parou);
            estado.counters["pdf_existe"] = QFileInfo::exists(caminho);
        }
        estado.counters["maior_intervalo_ms"] = double(andamento.maiorIntervalo);
        estado.counters["caixa_ms"] = double(andamento.primeiraAposEspera);
        estado.counters["paginas"] = andamento.paginas;
    }
    estado.counters["pico_mb"] = PicoMb();
}
BENCHMARK(BM_ImpressaoEmArquivoComAndamento)
    ->Args({1000000, -1})
    ->Args({1000000, 20000})
    ->Args({1000000, 3000})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// 240 labels 1 mm wide, each wrapping 800 words of four letters one letter a line,
// in the detail band of a 20-row book: the first pass, one page laid out
// from the middle on its own, every page written to a PDF, and the longest
// wait between two progress calls in all of it.
void BM_RotulosEstreitos(benchmark::State &estado)
{
    LivroBench livro(20);
    Tform5 janela(livro.c);
    janela.Cabecalho.SetRecordCount(1);
    janela.Detalhes.SetRecordCount(livro.c.sg1.RowCount());
    for (int i = 0; i < 240; ++i) {
        Elemento e;
        e.tipo = TipoElemento::Rotulo;
        e.nome = QStringLiteral("estreito%1").arg(i);
        e.esquerda = 10 + (i % 180) * 1.0;
        e.topo = 0.5;
        e.largura = 1;
        e.altura = 3;
        e.fonte.tamanho = 8;
        e.quebraLinhas = true;
        e.texto = QStringLiteral("nota ").repeated(800);
        janela.r1.Layout().Adiciona(TipoBanda::Detalhe, e);
    }
    const MedidorQt medidor;
    for (auto _ : estado) {
        AndamentoMedido andamento;
        QElapsedTimer relogio;
        relogio.start();
        const RelatorioPaginado paginado(janela.r1, medidor, &andamento);
        estado.counters["paginacao_ms"] = double(relogio.elapsed());
        estado.counters["paginas"] = paginado.NumeroPaginas();
        relogio.restart();
        benchmark::DoNotOptimize(paginado.Pagina(paginado.NumeroPaginas() / 2).itens.size());
        estado.counters["uma_pagina_ms"] = double(relogio.elapsed());
        // Every page drawn into a PDF, in turn.
        relogio.restart();
        GravaPaginasPdf(paginado, QStringLiteral("Relatório"), LayoutDaPagina(janela.r1.Layout().pagina),
                        livro.pasta.filePath(QStringLiteral("estreitos.pdf")), 1, paginado.NumeroPaginas());
        estado.counters["pdf_ms"] = double(relogio.elapsed());
        estado.counters["maior_intervalo_ms"] = double(andamento.maiorIntervalo);
    }
    estado.counters["pico_mb"] = PicoMb();
}
BENCHMARK(BM_RotulosEstreitos)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return ExecutaBenchmarks<QGuiApplication>(argc, argv);
}
