// Writing and reading back a field book of 100,000 rows through the ".niv"
// file: the whole commands as the user runs them (GravaArquivo, LeArquivo
// with its recomputation), and the format alone on bytes in memory.
#include "exchange/niv_file.h"
#include "fieldbook/controls.h"
#include "fieldbook/field_book.h"
#include "fieldbook/platform.h"
#include "support/scripted_platform.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace niv;

constexpr int Linhas = 100000;

// A levelling run of back and fore sights read with three threads, with
// altitudes, progressives and observations on the fore sights.
void preenche(TCaderneta &c)
{
    c.NovoNivelamento();
    c.cbest.checked = true;
    Grade &g = c.sg1;
    g.SetRowCount(Linhas + 1);
    g.SetCells(col::Visada, 1, QStringLiteral("INÍCIO"));
    g.SetCells(col::NomeMira, 1, QStringLiteral("RN-1"));
    g.SetCells(col::Progressiva, 1, QStringLiteral("0.00"));
    g.SetCells(col::Altitude, 1, QStringLiteral("500.00000"));
    for (int r = 2; r <= Linhas; ++r) {
        const bool re = r % 2 == 0;
        const QString nome = QStringLiteral("P%1").arg(r / 2);
        g.SetCells(col::Visada, r, re ? QStringLiteral("RÉ") : QStringLiteral("VANTE"));
        g.SetCells(col::NomeMira, r, nome);
        g.SetCells(re ? col::MiraRe : col::MiraVante, r, re ? QStringLiteral("1.52340") : QStringLiteral("1.21870"));
        g.SetCells(col::DistParcial, r, QStringLiteral("42.50"));
        g.SetCells(col::FioSuperior, r, QStringLiteral("1.73590"));
        g.SetCells(col::FioInferior, r, QStringLiteral("1.31090"));
        if (!re) {
            g.SetCells(col::Progressiva, r, QString::number(42.5 * r, 'f', 2));
            g.SetCells(col::Altitude, r, QStringLiteral("500.30470"));
            g.SetCells(col::Observacoes, r, QStringLiteral("estaca de madeira"));
        }
    }
}

struct Ambiente
{
    QTemporaryDir pasta;
    // Nothing is asked while a book is written or read.
    PlataformaRoteirizada plataforma;
    TCaderneta caderneta{plataforma};
    Ambiente()
    {
        qputenv("QUELVAR_DIR", (pasta.path() + QStringLiteral("/suite/")).toUtf8());
        plataforma.pasta = pasta.path();
        preenche(caderneta);
        caderneta.NomeArquivo = pasta.path() + QStringLiteral("/livro.niv");
    }
};

void BM_GravaArquivo(benchmark::State &estado)
{
    Ambiente a;
    for (auto _ : estado)
        GravaArquivo(a.caderneta);
    estado.counters["linhas"] = Linhas;
}
BENCHMARK(BM_GravaArquivo)->Unit(benchmark::kMillisecond);

void BM_LeArquivo(benchmark::State &estado)
{
    Ambiente a;
    GravaArquivo(a.caderneta);
    for (auto _ : estado) {
        a.caderneta.od1.fileName = a.caderneta.NomeArquivo;
        LeArquivo(a.caderneta);
        benchmark::DoNotOptimize(a.caderneta.sg1.RowCount());
    }
    estado.counters["linhas"] = a.caderneta.sg1.RowCount() - 1;
}
BENCHMARK(BM_LeArquivo)->Unit(benchmark::kMillisecond);

void BM_BytesDoLivro(benchmark::State &estado)
{
    Ambiente a;
    for (auto _ : estado)
        benchmark::DoNotOptimize(BytesDoLivro(a.caderneta));
}
BENCHMARK(BM_BytesDoLivro)->Unit(benchmark::kMillisecond);

// Reading the bytes alone, in cross-section mode where nothing is computed.
void BM_CarregaLivroSemCalculo(benchmark::State &estado)
{
    Ambiente a;
    a.caderneta.SetItemIndex(SecoesTransversais);
    const QByteArray bytes = BytesDoLivro(a.caderneta);
    for (auto _ : estado) {
        a.caderneta.NovoNivelamento();
        CarregaLivro(a.caderneta, bytes);
        benchmark::DoNotOptimize(a.caderneta.sg1.RowCount());
    }
}
BENCHMARK(BM_CarregaLivroSemCalculo)->Unit(benchmark::kMillisecond);

// The two steps of reading that belong to the field book rather than to the
// file, measured alone to tell the costs apart: the reset of a book of this
// size and the levelling computation over it.
void BM_NovoNivelamentoDoLivroCheio(benchmark::State &estado)
{
    Ambiente a;
    const QByteArray bytes = BytesDoLivro(a.caderneta);
    for (auto _ : estado) {
        estado.PauseTiming();
        CarregaLivro(a.caderneta, bytes);
        estado.ResumeTiming();
        a.caderneta.NovoNivelamento();
    }
}
BENCHMARK(BM_NovoNivelamentoDoLivroCheio)->Unit(benchmark::kMillisecond);

void BM_Calcula(benchmark::State &estado)
{
    Ambiente a;
    for (auto _ : estado)
        a.caderneta.Calcula();
}
BENCHMARK(BM_Calcula)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
