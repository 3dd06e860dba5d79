// The levelling report of a long field book laid out and written as a PDF:
// 10,000 rows should take under 2 s, 100,000 under 20 s with the process's
// peak memory under 400 MB (the "pico_mb" counter, from getrusage). The
// first pass alone and the cross-sections report are measured apart.
#include "fieldbook/field_book.h"
#include "reports/levelling_report.h"
#include "reports/output/pdf_output.h"
#include "reports/output/qt_text_measurer.h"
#include "reports/paginated_report.h"
#include "reports/sections_report.h"
#include "support/scripted_platform.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

using namespace niv;

double picoMb()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_maxrss) / 1024.0;
}

struct Livro
{
    QTemporaryDir pasta;
    PlataformaRoteirizada plataforma;
    TCaderneta c{plataforma};

    Livro()
    {
        qputenv("QUELVAR_DIR", (pasta.path() + QStringLiteral("/suite/")).toUtf8());
        plataforma.pasta = pasta.path();
        c.NovoNivelamento();
        c.Empresa = QStringLiteral("Topografia Exemplo Ltda.");
        c.edit1.text = QStringLiteral("Prefeitura de Campinas");
    }

    // A levelling run of back and fore sights, computed with the error distributed.
    explicit Livro(int linhas) : Livro()
    {
        Grade &g = c.sg1;
        g.SetRowCount(linhas + 1);
        g.SetCells(col::NomeMira, 1, QStringLiteral("RN-1"));
        for (int r = 2; r <= linhas; ++r) {
            const bool re = r % 2 == 0;
            g.SetCells(col::Visada, r, re ? QStringLiteral("RÉ") : QStringLiteral("VANTE"));
            g.SetCells(col::NomeMira, r, QStringLiteral("P%1").arg(r / 2));
            g.SetCells(re ? col::MiraRe : col::MiraVante, r,
                       QStringLiteral("1.%1").arg(re ? 50000 + 731 * (r % 13) : 49000 + 977 * (r % 11), 5, 10, QLatin1Char('0')));
            g.SetCells(col::DistParcial, r, QStringLiteral("42.50"));
            // Every tenth fore sight has a note that wraps onto several lines.
            if (!re)
                g.SetCells(col::Observacoes, r, r % 20 == 3 ? QStringLiteral("estaca de madeira cravada junto ao meio-fio, "
                                                                             "lado direito da pista")
                                                            : QStringLiteral("estaca de madeira"));
        }
        c.edit4.text = QStringLiteral("500.00");
        c.cb1.checked = true;
        c.Calcula();
    }
};

void BM_RelatorioNivelamentoPdf(benchmark::State &estado)
{
    Livro livro(int(estado.range(0)));
    Tform5 janela(livro.c);
    janela.Cabecalho.SetRecordCount(1);
    janela.Detalhes.SetRecordCount(livro.c.sg1.RowCount());
    const QString caminho = livro.pasta.filePath(QStringLiteral("nivelamento.pdf"));
    for (auto _ : estado)
        GravaPdf(janela.r1, caminho);
    estado.counters["linhas"] = double(livro.c.sg1.RowCount() - 1);
    estado.counters["pdf_mb"] = double(QFileInfo(caminho).size()) / (1024.0 * 1024.0);
    estado.counters["pico_mb"] = picoMb();
}
BENCHMARK(BM_RelatorioNivelamentoPdf)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first pass and every page laid out, nothing drawn.
void BM_PaginacaoNivelamento(benchmark::State &estado)
{
    Livro livro(int(estado.range(0)));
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
    estado.counters["pico_mb"] = picoMb();
}
BENCHMARK(BM_PaginacaoNivelamento)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RelatorioSecoesPdf(benchmark::State &estado)
{
    Livro livro;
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
    estado.counters["pico_mb"] = picoMb();
}
BENCHMARK(BM_RelatorioSecoesPdf)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
