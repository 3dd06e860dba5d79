// Writing and reading back a field book of 100,000 rows through the ".niv"
// file: the whole commands as the user runs them (GravaArquivo, LeArquivo
// with its recomputation), and the format alone on bytes in memory; and
// opening a book of 1,000,000 rows as the window does, with the memory it
// takes, and files of one-letter lines, which make many rows of few bytes;
// and opening a cross-section book of 140,000 stations.
#include "base/errors.h"
#include "base/text_file.h"
#include "base/text_limits.h"
#include "exchange/niv_file.h"
#include "fieldbook/book_texts.h"
#include "fieldbook/controls.h"
#include "fieldbook/field_book.h"
#include "fieldbook/platform.h"
#include "support/scripted_platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#ifdef Q_OS_LINUX
#include <malloc.h>
#endif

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

// The process's peak resident memory in MB since the last reset (Linux:
// VmHWM of /proc/self/status; 0 elsewhere).
double picoMemoriaMB()
{
    QFile estado(QStringLiteral("/proc/self/status"));
    if (!estado.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &linha : estado.readAll().split('\n'))
        if (linha.startsWith("VmHWM:"))
            return linha.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

// Gives the freed memory back to the system and starts the peak over from
// what the process holds now.
void zeraPicoMemoria()
{
#ifdef Q_OS_LINUX
    malloc_trim(0);
    QFile limpa(QStringLiteral("/proc/self/clear_refs"));
    if (limpa.open(QIODevice::WriteOnly))
        limpa.write("5");
#endif
}

// A book file of a million rows, built line by line: the two row lines of a
// back and a fore sight of the run above, repeated.
QString escreveLivroDeUmMilhao(const QString &pasta)
{
    QByteArray bytes;
    {
        PlataformaRoteirizada plataforma;
        TCaderneta c(plataforma);
        c.NovoNivelamento();
        c.cbest.checked = true;
        Grade &g = c.sg1;
        g.SetRowCount(4);
        g.SetCells(col::Visada, 1, QStringLiteral("INÍCIO"));
        g.SetCells(col::NomeMira, 1, QStringLiteral("RN-1"));
        g.SetCells(col::Progressiva, 1, QStringLiteral("0.00"));
        g.SetCells(col::Altitude, 1, QStringLiteral("500.00000"));
        for (int r = 2; r <= 3; ++r) {
            const bool re = r == 2;
            g.SetCells(col::Visada, r, re ? QStringLiteral("RÉ") : QStringLiteral("VANTE"));
            g.SetCells(col::NomeMira, r, QStringLiteral("P1"));
            g.SetCells(re ? col::MiraRe : col::MiraVante, r,
                       re ? QStringLiteral("1.52340") : QStringLiteral("1.21870"));
            g.SetCells(col::DistParcial, r, QStringLiteral("42.50"));
            g.SetCells(col::FioSuperior, r, QStringLiteral("1.73590"));
            g.SetCells(col::FioInferior, r, QStringLiteral("1.31090"));
            if (!re)
                g.SetCells(col::Observacoes, r, QStringLiteral("estaca de madeira"));
        }
        const QByteArray pequeno = BytesDoLivro(c);
        // Nine header lines and the three rows, then the closing line.
        const qsizetype linha = 169;
        const qsizetype cabecalho = pequeno.size() - 4 * linha;
        bytes = pequeno.left(cabecalho + linha);
        // 1,000,000 rows, as many as a book may hold: the start row, the
        // pairs, and a last back sight.
        bytes += pequeno.mid(cabecalho + linha, 2 * linha).repeated(MaximoLinhasLivro / 2 - 1);
        bytes += pequeno.mid(cabecalho + linha, linha);
        bytes += pequeno.right(linha);
    }
    const QString arquivo = pasta + QStringLiteral("/milhao.niv");
    QFile saida(arquivo);
    if (saida.open(QIODevice::WriteOnly))
        saida.write(bytes);
    return arquivo;
}

// Opens `arquivo` in a window that holds a new book, as often as the
// benchmark asks: the time the window is blocked (reading, checking, the
// rows, the computation), the peak memory of the process while it opens,
// the rows opened and whether the file was refused.
void medeAbertura(benchmark::State &estado, const QString &pasta, const QString &arquivo)
{
    PlataformaRoteirizada plataforma;
    plataforma.pasta = pasta;
    double pico = 0;
    int linhas = 0;
    int recusados = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        auto c = std::make_unique<TCaderneta>(plataforma);
        c->NovoNivelamento();
        c->od1.fileName = arquivo;
        zeraPicoMemoria();
        estado.ResumeTiming();
        try {
            LeArquivo(*c);
        } catch (const ErroEntradaSaida &) {
            ++recusados;
        }
        estado.PauseTiming();
        pico = std::max(pico, picoMemoriaMB());
        linhas = c->sg1.RowCount() - 1;
        c.reset();
        estado.ResumeTiming();
    }
    estado.counters["MB"] = double(QFileInfo(arquivo).size()) / 1e6;
    estado.counters["linhas"] = linhas;
    estado.counters["recusado"] = recusados > 0;
    estado.counters["picoMB"] = pico;
}

// Opening a book of 1,000,000 rows.
void BM_AbreLivroDeUmMilhao(benchmark::State &estado)
{
    QTemporaryDir pasta;
    qputenv("QUELVAR_DIR", (pasta.path() + QStringLiteral("/suite/")).toUtf8());
    medeAbertura(estado, pasta.path(), escreveLivroDeUmMilhao(pasta.path()));
}
BENCHMARK(BM_AbreLivroDeUmMilhao)->Unit(benchmark::kMillisecond)->Iterations(3);

// A text file whose line 1 is "BF" and whose other lines are one letter
// each, `linhas` of them: a few bytes a line that would each be a row.
QString escreveLivroDeLetras(const QString &pasta, qsizetype linhas)
{
    const QString arquivo = pasta + QStringLiteral("/letras.niv");
    QFile saida(arquivo);
    if (saida.open(QIODevice::WriteOnly))
        saida.write("BF\r\n" + QByteArray("A\r\n").repeated(linhas));
    return arquivo;
}

// Opening such a file, refused or not.
void abreLivroDeLetras(benchmark::State &estado, qsizetype linhas)
{
    QTemporaryDir pasta;
    qputenv("QUELVAR_DIR", (pasta.path() + QStringLiteral("/suite/")).toUtf8());
    medeAbertura(estado, pasta.path(), escreveLivroDeLetras(pasta.path(), linhas));
}

// 10 MB of one-letter lines: 3.3 million rows, more than a book may hold.
void BM_AbreDezMBDeLetras(benchmark::State &estado)
{
    abreLivroDeLetras(estado, 10'000'000 / 3);
}
BENCHMARK(BM_AbreDezMBDeLetras)->Unit(benchmark::kMillisecond)->Iterations(3);

// As many one-letter lines as a book may hold: the most memory a file of
// 3 MB can ask for.
void BM_AbreLetrasNoLimite(benchmark::State &estado)
{
    abreLivroDeLetras(estado, MaximoLinhasLivro);
}
BENCHMARK(BM_AbreLetrasNoLimite)->Unit(benchmark::kMillisecond)->Iterations(3);

// As many rows as a book may hold, every field of every row filled to its
// width: the most memory a book the program opens can ask for.
void BM_AbreLivroCheioNoLimite(benchmark::State &estado)
{
    QTemporaryDir pasta;
    qputenv("QUELVAR_DIR", (pasta.path() + QStringLiteral("/suite/")).toUtf8());
    QByteArray bytes = "BF\r\nc\r\no\r\nt\r\n\r\n\r\n\r\nFALSE FALSE FALSE 20.00                   TRUE  \r\n\r\n";
    // Every cell but the intermediate reading, which a back or fore sight
    // does not have.
    const auto linha = [](const QString &tipo, const QString &re, const QString &vante) {
        const QString leitura = QStringLiteral("1.23456789");
        const QStringList campos{tipo.leftJustified(10), QStringLiteral("Ponto nº 123456"),
                                 re.leftJustified(10), QString(10, u' '), vante.leftJustified(10),
                                 QStringLiteral("1234567.89"), QStringLiteral("1234567.89"),
                                 QStringLiteral("1234.56789"), QStringLiteral("1234.56789"),
                                 QStringLiteral("1234.56789"),
                                 QStringLiteral("observação de trinta letras..."), leitura, leitura};
        return CodificaWindows1252(campos.join(u' ')) + "\r\n";
    };
    bytes += linha(QStringLiteral("INÍCIO"), QString(), QString());
    const QByteArray re = linha(QStringLiteral("RÉ"), QStringLiteral("1.52340000"), QString());
    const QByteArray vante = linha(QStringLiteral("VANTE"), QString(), QStringLiteral("1.21870000"));
    bytes += (re + vante).repeated(MaximoLinhasLivro / 2 - 1);
    bytes += re + QByteArray(167, ' ') + "\r\n";
    const QString arquivo = pasta.path() + QStringLiteral("/cheio.niv");
    {
        QFile saida(arquivo);
        if (saida.open(QIODevice::WriteOnly))
            saida.write(bytes);
    }
    bytes = QByteArray();
    medeAbertura(estado, pasta.path(), arquivo);
}
BENCHMARK(BM_AbreLivroCheioNoLimite)->Unit(benchmark::kMillisecond)->Iterations(2);

// Runs `teste` on the bytes of the book of 1,000,000 rows and the path it
// was written to.
template <typename Teste>
void medeBytesDeUmMilhao(benchmark::State &estado, Teste teste)
{
    QTemporaryDir pasta;
    QFile arquivo(escreveLivroDeUmMilhao(pasta.path()));
    if (!arquivo.open(QIODevice::ReadOnly)) {
        estado.SkipWithError("the book was not written");
        return;
    }
    const QByteArray bytes = arquivo.readAll();
    for (auto _ : estado)
        benchmark::DoNotOptimize(teste(bytes, arquivo.fileName()));
    estado.counters["MB"] = double(bytes.size()) / 1e6;
}

// The check that the file is a book, alone, on the bytes of that book.
void BM_ConfereLivroDeUmMilhao(benchmark::State &estado)
{
    medeBytesDeUmMilhao(estado, [](const QByteArray &bytes, const QString &caminho) {
        return ConfereLivro(bytes, caminho);
    });
}
BENCHMARK(BM_ConfereLivroDeUmMilhao)->Unit(benchmark::kMillisecond);

// The test that opening makes of every book: whether it holds a character a
// save would not keep as it is, on the bytes of that book.
void BM_BytesGuardadosDeUmMilhao(benchmark::State &estado)
{
    medeBytesDeUmMilhao(estado, [](const QByteArray &bytes, const QString &) { return BytesGuardados(bytes); });
}
BENCHMARK(BM_BytesGuardadosDeUmMilhao)->Unit(benchmark::kMillisecond);

// What a book that fails that test costs: every text of 100,000 rows read
// again, and every name, each holding a tab, brought to the rules.
void BM_AjustaCadernetaComTabs(benchmark::State &estado)
{
    Ambiente a;
    for (int r = 2; r <= Linhas; ++r)
        a.caderneta.sg1.SetCells(col::NomeMira, r, QStringLiteral("P\t%1").arg(r));
    qsizetype ajustados = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        TCaderneta c(a.plataforma);
        c.sg1 = a.caderneta.sg1;
        estado.ResumeTiming();
        AjustesTexto ajustes;
        AjustaCaderneta(c, ajustes);
        ajustados = ajustes.Quantos();
    }
    estado.counters["ajustados"] = double(ajustados);
}
BENCHMARK(BM_AjustaCadernetaComTabs)->Unit(benchmark::kMillisecond);

// A cross-section book of 140,000 stations of six rows each, 980,000 rows
// in all, within a book's limit: the station list is built as it opens and
// the first station is loaded. The names are numbers, which the list keeps
// in text order ("10" before "2"), unlike the file.
QString escreveLivroDeEstacas(const QString &pasta, int estacas)
{
    QByteArray bytes;
    {
        PlataformaRoteirizada plataforma;
        TCaderneta c(plataforma);
        c.NovoNivelamento();
        c.SetItemIndex(SecoesTransversais);
        Grade &g = c.sg1;
        g.SetRowCount(1);
        g.SetRowCount(1 + 7);
        const auto linha = [&g](int r, const QStringList &celulas) {
            for (int k = 0; k < celulas.size(); ++k)
                if (!celulas[k].isEmpty())
                    g.SetCells(k == 6 ? col::Altitude : k, r, celulas[k]);
        };
        linha(1, {"ESTACA", "0", "100.00000", "6"});
        linha(2, {"INÍCIO", "RN", "", "", "", "", "100.00000"});
        linha(3, {"RÉ", "RN", "1.52340"});
        g.SetCells(col::FioSuperior, 3, QStringLiteral("1.73590"));
        g.SetCells(col::FioInferior, 3, QStringLiteral("1.31090"));
        linha(4, {"SEÇÃO", "BE", "", "1.72340", "", "-7.50", "99.80000"});
        linha(5, {"SEÇÃO", "EIXO", "", "1.52340", "", "0.00", "100.00000"});
        linha(6, {"SEÇÃO", "BD", "", "1.62340", "", "7.50", "99.90000"});
        linha(7, {"VANTE", "PV", "", "", "1.42340", "", "100.10000"});
        const QByteArray pequeno = BytesDoLivro(c);
        const qsizetype tamanho = 169;
        const qsizetype cabecalho = pequeno.size() - 8 * tamanho;
        bytes = pequeno.left(cabecalho);
        const QByteArray estaca = pequeno.mid(cabecalho, tamanho);
        const QByteArray secao = pequeno.mid(cabecalho + tamanho, 6 * tamanho);
        bytes.reserve(cabecalho + qsizetype(estacas) * 7 * tamanho + tamanho);
        for (int i = 0; i < estacas; ++i) {
            QByteArray nome = QByteArray::number(i).leftJustified(15, ' ');
            bytes += estaca.left(11) + nome + estaca.mid(26);
            bytes += secao;
        }
        bytes += pequeno.right(tamanho);
    }
    const QString arquivo = pasta + QStringLiteral("/estacas.niv");
    GravaBytesArquivo(arquivo, bytes);
    return arquivo;
}

void BM_AbreLivroDe140MilEstacas(benchmark::State &estado)
{
    QTemporaryDir pasta;
    qputenv("QUELVAR_DIR", (pasta.path() + QStringLiteral("/suite/")).toUtf8());
    medeAbertura(estado, pasta.path(), escreveLivroDeEstacas(pasta.path(), 140'000));
}
BENCHMARK(BM_AbreLivroDe140MilEstacas)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
