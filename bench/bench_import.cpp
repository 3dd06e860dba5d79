// The digital-level import without its window: the stretch scan, the copy,
// the cleaning, the rearrangement, the rows written and the computation,
// on a generated GSI raw file of 100,000 lines; and the stretch scan alone
// on a file of 10,500 stretches.

#include "exchange/digital_level_import.h"
#include "exchange/stretch_selection.h"
#include "fieldbook/field_book.h"
#include "support/scripted_platform.h"
#include "support/stretch_script.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>


using namespace niv;

namespace {

QTemporaryDir &pasta()
{
    static QTemporaryDir p;
    return p;
}

QByteArray palavraPonto(int bloco, const char *id)
{
    return QByteArray::number(110000 + bloco % 10000) + "+" + QByteArray(id).rightJustified(8, '0') + " ";
}

QByteArray leitura(int bloco, const char *id, const char *codigo, int valor)
{
    return palavraPonto(bloco, id) + "32...0+00025000 " + codigo + "..8+"
           + QByteArray::number(valor).rightJustified(8, '0') + " \r\n";
}

// Double-method stations A to B with, now and then, a repeated reading and
// an erased one measured again: 100,000 lines after one start line.
const QString &arquivoBruto()
{
    static const QString caminho = [] {
        QByteArray texto = palavraPonto(0, "RN1") + "83..18+12345678 \r\n";
        int linhas = 1, bloco = 1, estacao = 0;
        while (linhas < 100000) {
            const int base = 140000 + estacao % 5000;
            texto += leitura(bloco++, "A", "331", base);
            texto += leitura(bloco++, "B", "332", base - 20000);
            linhas += 2;
            if (estacao % 7 == 0) { // a repeat
                texto += leitura(bloco++, "B", "332", base - 20001);
                ++linhas;
            }
            if (estacao % 11 == 0) { // an erasure, measured again
                texto += QByteArray::number(410000 + bloco++ % 10000) + "+!....336 \r\n";
                ++linhas;
            }
            texto += leitura(bloco++, "B", "336", base - 20002);
            texto += leitura(bloco++, "A", "335", base + 2);
            linhas += 2;
            ++estacao;
        }
        const QString c = pasta().filePath(QStringLiteral("linha.raw"));
        QFile f(c);
        f.open(QIODevice::WriteOnly);
        f.write(texto);
        return c;
    }();
    return caminho;
}

// 10,500 stretches of ten readings each.
QStringList textoDeTrechos()
{
    QStringList linhas;
    for (int t = 0; t < 10500; ++t) {
        linhas.append(QString::fromLatin1(palavraPonto(t, "RN1") + "83..18+12345678 "));
        for (int k = 0; k < 10; ++k)
            linhas.append(QString::fromLatin1(leitura(k, "P1", k % 2 ? "332" : "331", 150000)).trimmed());
    }
    return linhas;
}

long picoMemoriaMB()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss / 1024;
}

void importa(benchmark::State &estado, void (TForm2::*botao)())
{
    // The user opens the generated file and presses the button at once.
    PlataformaRoteirizada plataforma;
    plataforma.AoMostrar<TForm2>(NaSelecaoDeTrechos([botao](TForm2 &d) { (d.*botao)(); }));
    TCaderneta c(plataforma);
    c.NovoNivelamento();
    for (auto _ : estado) {
        plataforma.arquivosAbrir.append(arquivoBruto());
        ImportaNivelDigital(c);
        benchmark::DoNotOptimize(c.sg1.RowCount());
    }
    estado.counters["linhas"] = double(c.sg1.RowCount());
    estado.counters["arquivo_MB"] = double(QFile(arquivoBruto()).size()) / (1024 * 1024);
    estado.counters["pico_RSS_MB"] = double(picoMemoriaMB());
}

void BM_ImportaBF(benchmark::State &estado)
{
    importa(estado, &TForm2::Button3Click);
}

void BM_ImportaBFFBParaBF(benchmark::State &estado)
{
    importa(estado, &TForm2::Button5Click);
}

void BM_VarreduraDeTrechos(benchmark::State &estado)
{
    PlataformaRoteirizada plataforma;
    TCaderneta c(plataforma);
    TForm2 d(c);
    d.re2 = textoDeTrechos();
    for (auto _ : estado) {
        d.FormActivate();
        benchmark::DoNotOptimize(d.NumTrechos);
    }
    estado.counters["trechos"] = double(d.NumTrechos);
}

} // namespace

BENCHMARK(BM_ImportaBF)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportaBFFBParaBF)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VarreduraDeTrechos)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
