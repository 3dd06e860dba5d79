#include "fieldbook/station_blocks.h"

#include "base/number_text.h"
#include "base/row_kinds.h"
#include "fieldbook/field_book.h"

#include <algorithm>

namespace niv {

QString PalavraEstaca()
{
    return PalavraVisada(TipoVisada::Estaca);
}

bool EhCabecalhoEstaca(const Grade &grade, int linha)
{
    // Asked of every row of a book, often many times over: the word is made
    // once and the cell is not copied.
    static const QString palavra = PalavraEstaca();
    return grade.LinhaInteira(linha)[col::Visada] == palavra;
}

int FimDoBloco(const Grade &grade, int cabecalho)
{
    // The rows under a header are its station's, however many the header
    // counts: a count too large is what a file gives back once its rows
    // without a kind are dropped, and one too small, or no number at all (a
    // file edited by hand), would leave rows outside every station, which
    // the sort drops.
    int r = cabecalho + 1;
    while (r < grade.RowCount() && !EhCabecalhoEstaca(grade, r))
        ++r;
    return r;
}

int ProcuraBloco(const Grade &grade, const QString &nome, int inicio)
{
    for (int r = std::max(inicio, 0); r < grade.RowCount(); ++r)
        if (EhCabecalhoEstaca(grade, r) && Apara(grade.Cells(col::NomeMira, r)) == nome)
            return r;
    return -1;
}

void RemoveFaixas(Grade &grade, const std::vector<std::pair<int, int>> &faixas)
{
    if (faixas.empty())
        return;
    // One pass: every kept row moves up once, however many ranges go.
    int destino = faixas.front().first;
    size_t proxima = 0;
    for (int r = destino; r < grade.RowCount(); ++r) {
        if (proxima < faixas.size() && r == faixas[proxima].first) {
            r = faixas[proxima].second - 1;
            ++proxima;
            continue;
        }
        if (destino != r) {
            const Grade::Linha linha = grade.LinhaInteira(r);
            grade.SetLinhaInteira(destino, linha);
        }
        ++destino;
    }
    grade.SetRowCount(destino);
    LimitaCursor(grade);
}

void EsvaziaSecao(Grade &secao)
{
    const int linhas = std::max(secao.RowCount(), 3);
    for (int r = 1; r < linhas; ++r)
        secao.LimpaLinha(r);
    secao.SetRowCount(3);
    LimitaCursor(secao);
}

void LimitaCursor(Grade &grade)
{
    if (grade.Row() >= grade.RowCount())
        grade.SetCursor(grade.Col(), std::max(grade.RowCount() - 1, 1));
}

} // namespace niv
