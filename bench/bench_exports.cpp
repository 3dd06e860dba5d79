// The three exports of a field book of 100,000 rows: each file's writer on
// the book in memory, and each command as the user runs it (dialog answered,
// existing file replaced, in cross-section mode the store, sort and save of
// the book and the station loaded back).
#include "base/text_file.h"
#include "exchange/s8_profile_dialog.h"
#include "exchange/s8_profile_export.h"
#include "exchange/s8_section_dialog.h"
#include "exchange/s8_section_export.h"
#include "exchange/spreadsheet_export.h"
#include "fieldbook/controls.h"
#include "fieldbook/field_book.h"
#include "support/scripted_platform.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace niv;

// Sets the size of both books: 100,000 rows in levelling mode, and in cross-section mode stations
// of ten rows up to that total.
constexpr int Linhas = 100000;

// A computed levelling run of back and fore sights, every fore sight named
// as a station with a progressive, an altitude and a corrected altitude.
void preencheNivelamento(TCaderneta &c)
{
    c.NovoNivelamento();
    c.cb1.checked = true;
    Grade &g = c.sg1;
    // A row count of Linhas+1 leaves rows 1 to Linhas for data: row 1 is the start, even rows back
    // sights, odd rows fore sights.
    g.SetRowCount(Linhas + 1);
    g.SetCells(col::Visada, 1, QStringLiteral("INÍCIO"));
    g.SetCells(col::NomeMira, 1, QStringLiteral("0"));
    g.SetCells(col::Progressiva, 1, QStringLiteral("0.00"));
    g.SetCells(col::Altitude, 1, QStringLiteral("500.00000"));
    for (int r = 2; r <= Linhas; ++r) {
        const bool re = r % 2 == 0;
        g.SetCells(col::Visada, r, re ? QStringLiteral("RÉ") : QStringLiteral("VANTE"));
        // Names join half the row number and its remainder by 7, so row 8 is "4+1" and row 9 is
        // "4+2".
        g.SetCells(col::NomeMira, r, QStringLiteral("%1+%2").arg(r / 2).arg(r % 7));
        g.SetCells(re ? col::MiraRe : col::MiraVante, r,
                   re ? QStringLiteral("1.52340") : QStringLiteral("1.21870"));
        g.SetCells(col::DistParcial, r, QStringLiteral("42.50"));
        if (!re) {
            // The progressive is 42.5 times the row number, so row 3 reads "127.50".
            g.SetCells(col::Progressiva, r, QString::number(42.5 * r, 'f', 2));
            g.SetCells(col::Altitude, r, QStringLiteral("500.30470"));
            g.SetCells(col::Correcao, r, QStringLiteral("0.00012"));
            g.SetCells(col::AltCorrigida, r, QStringLiteral("500.30482"));
        }
    }
}

// 10,000 stored stations of ten rows each (header, start, back sight, seven
// section points), and station 0 being edited in the section grid.
void preencheSecoes(TCaderneta &c)
{
    c.NovoNivelamento();
    c.SetItemIndex(SecoesTransversais);
    constexpr int porEstaca = 10;
    Grade &g = c.sg1;
    // 9,999 stations of ten rows fill rows 1 to 99,990; station 0, the ten-thousandth, is the one
    // placed in the section grid.
    g.SetRowCount(Linhas - porEstaca + 1);
    int r = 1;
    // Points 0 to 6 sit at axis distances 2.5 × (point − 3), from −7.50 through 0.00 at point 3 to
    // 7.50; the altitude column is a parameter because the two grids keep it in different columns.
    auto linhaSecao = [](Grade &grade, int linha, int ponto, int colunaAltitude) {
        grade.SetCells(col::Visada, linha, QStringLiteral("SEÇÃO"));
        grade.SetCells(col::NomeMira, linha, QStringLiteral("P%1").arg(ponto));
        grade.SetCells(col::MiraInterm, linha, QStringLiteral("1.20000"));
        grade.SetCells(col::DistEixo, linha, QString::number(2.5 * (ponto - 3), 'f', 2));
        grade.SetCells(colunaAltitude, linha, QStringLiteral("100.30000"));
    };
    for (int estaca = 1; estaca < Linhas / porEstaca; ++estaca) {
        g.SetCells(col::Visada, r, QStringLiteral("ESTACA"));
        g.SetCells(col::NomeMira, r, QString::number(estaca));
        g.SetCells(col::MiraRe, r, QStringLiteral("100.00000"));
        // The header's intermediate-reading cell holds 9, the number of rows that follow it in its
        // station.
        g.SetCells(col::MiraInterm, r, QString::number(porEstaca - 1));
        g.SetCells(col::Visada, r + 1, QStringLiteral("INÍCIO"));
        g.SetCells(col::Altitude, r + 1, QStringLiteral("100.00000"));
        g.SetCells(col::Visada, r + 2, QStringLiteral("RÉ"));
        g.SetCells(col::MiraRe, r + 2, QStringLiteral("1.50000"));
        for (int p = 0; p < 7; ++p)
            linhaSecao(g, r + 3 + p, p, col::Altitude);
        r += porEstaca;
    }
    // The list is built from the stored stations first; station 0, which is only in the section
    // grid, is then added and selected.
    c.ListaEstacas();
    c.lista.text = QStringLiteral("0");
    c.EstacaAtual = QStringLiteral("0");
    c.lista.Add(QStringLiteral("0"));
    Grade &s = c.sg2;
    // Rows 1 to 9 of the ten hold the start, the back sight and the seven points.
    s.SetRowCount(porEstaca);
    s.SetCells(col::Visada, 1, QStringLiteral("INÍCIO"));
    s.SetCells(col::AltitudeSecao, 1, QStringLiteral("100.00000"));
    s.SetCells(col::Visada, 2, QStringLiteral("RÉ"));
    s.SetCells(col::MiraRe, 2, QStringLiteral("1.50000"));
    for (int p = 0; p < 7; ++p)
        linhaSecao(s, 3 + p, p, col::AltitudeSecao);
    c.edit6.text = QStringLiteral("100.00000");
}

struct Ambiente
{
    QTemporaryDir pasta;
    // The user replaces the export file each time.
    PlataformaRoteirizada plataforma;
    TCaderneta caderneta{plataforma};
    explicit Ambiente(bool secoes)
    {
        // Points QUELVAR_DIR at a folder inside the temporary directory, which QTemporaryDir
        // removes when the Ambiente is destroyed.
        qputenv("QUELVAR_DIR", (pasta.path() + QStringLiteral("/suite/")).toUtf8());
        plataforma.pasta = pasta.path();
        if (secoes)
            preencheSecoes(caderneta);
        else
            preencheNivelamento(caderneta);
        // The book also gets a file name in the temporary folder, for the commands that save it.
        caderneta.NomeArquivo = pasta.path() + QStringLiteral("/livro.niv");
    }
    QString arquivo() const { return pasta.path() + QStringLiteral("/exportado.txt"); }
};

void BM_BytesPlanilha(benchmark::State &estado)
{
    Ambiente a(false);
    for (auto _ : estado)
        benchmark::DoNotOptimize(BytesPlanilha(a.caderneta, a.arquivo()));
    estado.counters["linhas"] = Linhas;
}
BENCHMARK(BM_BytesPlanilha)->Unit(benchmark::kMillisecond);

void BM_planilhaexcell1click(benchmark::State &estado)
{
    Ambiente a(false);
    // The export file already exists before the first run, so every run, the first included, meets
    // the replace question that confirmacoes answers yes.
    GravaBytesArquivo(a.arquivo(), "antigo\r\n");
    for (auto _ : estado) {
        // Both answers are set again before each run, so every iteration finds the same save path
        // and confirmation.
        a.plataforma.arquivosSalvar = {a.arquivo()};
        a.plataforma.confirmacoes = {true};
        planilhaexcell1click(a.caderneta);
    }
}
BENCHMARK(BM_planilhaexcell1click)->Unit(benchmark::kMillisecond);

void BM_BytesPerfilS8(benchmark::State &estado)
{
    Ambiente a(false);
    OpcoesPerfilS8 opcoes;
    opcoes.incluiNome = true;
    opcoes.converteNome = true;
    for (auto _ : estado)
        benchmark::DoNotOptimize(BytesPerfilS8(a.caderneta.sg1, opcoes));
}
BENCHMARK(BM_BytesPerfilS8)->Unit(benchmark::kMillisecond);

void BM_perfilautodesks81click(benchmark::State &estado)
{
    Ambiente a(false);
    GravaBytesArquivo(a.arquivo(), "antigo\r\n");
    // Whenever the command shows the dialog, it is filled as the user would fill it, each change
    // followed by its handler, and then closed with Button2.
    a.plataforma.AoMostrar<TForm7>([&a](TForm7 &f) {
        f.Edit1.text = a.arquivo();
        f.Edit1Change();
        f.cb1.checked = true;
        f.cb1Click();
        f.cb3.checked = true;
        f.cb3Click();
        f.Button2Click();
        return 1;
    });
    for (auto _ : estado) {
        a.plataforma.confirmacoes = {true};
        perfilautodesks81click(a.caderneta);
    }
}
BENCHMARK(BM_perfilautodesks81click)->Unit(benchmark::kMillisecond);

void BM_BytesSecoesS8(benchmark::State &estado)
{
    Ambiente a(true);
    for (auto _ : estado)
        benchmark::DoNotOptimize(BytesSecoesS8(a.caderneta.sg1, OpcoesSecoesS8{}));
}
BENCHMARK(BM_BytesSecoesS8)->Unit(benchmark::kMillisecond);

void BM_exportarseesautodesks81click(benchmark::State &estado)
{
    Ambiente a(true);
    GravaBytesArquivo(a.arquivo(), "antigo\r\n");
    a.plataforma.AoMostrar<TForm6>([&a](TForm6 &f) {
        f.Edit1.text = a.arquivo();
        f.Edit1Change();
        f.Button2Click();
        return 1;
    });
    for (auto _ : estado) {
        a.plataforma.confirmacoes = {true};
        exportarseesautodesks81click(a.caderneta);
    }
    // Rows of both grids less one each, read after the last run, once the command has stored the
    // book and loaded the station back.
    estado.counters["linhas"] = a.caderneta.sg1.RowCount() + a.caderneta.sg2.RowCount() - 2;
}
BENCHMARK(BM_exportarseesautodesks81click)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
