#include "base/line_splitter.h"
#include "fieldbook/book_texts.h"
#include "fieldbook/field_book.h"
#include "fieldbook/platform.h"

#include <QList>
#include <QStringView>

#include <algorithm>
#include <climits>
#include <utility>

// Whole grid rows through the clipboard as text: one line a row, the 13
// columns (hidden stadia threads included) each followed by a TAB, lines
// ended by CR LF. The same text pastes back into either grid.
namespace niv {

namespace {

constexpr int ultimaColuna = Grade::Colunas - 1;

// The data rows the selection covers, top to bottom.
std::pair<int, int> linhasDaSelecao(const Grade &grade)
{
    const Retangulo s = grade.Selection();
    const int ultima = std::max(1, grade.RowCount() - 1);
    const int topo = std::clamp(std::min(s.topo, s.base), 1, ultima);
    const int base = std::clamp(std::max(s.topo, s.base), topo, ultima);
    return {topo, base};
}

// Takes whole rows: the cursor goes to the first shown data column of the
// top row, through the cell-leave rules so that the cell being edited is
// settled first, and the selection spans columns 0 to 12. Typing after the
// command thus lands in a shown column, never in the hidden threads.
void selecionaLinhasInteiras(TCaderneta &c, Grade &grade, int topo, int base)
{
    c.MoveCursor(grade, col::NomeMira, topo);
    grade.SetSelection(Retangulo{0, topo, ultimaColuna, base});
}

void copia(TCaderneta &c, Grade &grade)
{
    const auto [topo, base] = linhasDaSelecao(grade);
    selecionaLinhasInteiras(c, grade, topo, base);
    QString texto;
    for (int r = topo; r <= base; ++r) {
        for (const QString &celula : grade.LinhaInteira(r)) {
            texto += celula;
            texto += u'\t';
        }
        texto += QLatin1String("\r\n");
    }
    c.plataforma().EscreveClipboard(texto);
}

// One pasted line over one row: TAB-separated fields from column 0, at most
// 13; an empty field empties its cell, and a TAB at the very end of the line
// opens no further field, so the columns after the line's last field keep
// their text.
void colaLinha(Grade &grade, int linha, QStringView texto)
{
    const qsizetype n = texto.size();
    qsizetype pos = 0;
    for (int c = 0; c <= ultimaColuna && pos < n; ++c) {
        qsizetype tab = texto.indexOf(u'\t', pos);
        if (tab < 0)
            tab = n;
        grade.SetCells(c, linha, texto.mid(pos, tab - pos).toString());
        pos = tab + 1;
    }
}

void cola(TCaderneta &c, Grade &grade, int colunasVisiveis, void (TCaderneta::*recalcula)())
{
    const auto [topo, base] = linhasDaSelecao(grade);
    selecionaLinhasInteiras(c, grade, topo, base);
    if (const std::optional<QString> texto = c.plataforma().LeClipboard()) {
        const QList<QStringView> linhas = LinhasDoTexto(*texto);
        // A single selected row takes every line, rows being appended past
        // the last; a taller selection takes at most its own height.
        qsizetype usadas = linhas.size();
        if (base > topo)
            usadas = std::min<qsizetype>(usadas, base - topo + 1);
        usadas = std::min<qsizetype>(usadas, INT_MAX - topo);
        if (usadas > 0) {
            const int fim = topo + int(usadas) - 1;
            if (fim >= grade.RowCount())
                grade.SetRowCount(fim + 1);
            for (int i = 0; i < int(usadas); ++i)
                colaLinha(grade, topo + i, linhas[i]);
            // The pasted text is brought to what the book file keeps, and the
            // user is told once what that changed.
            AjustesTexto ajustes;
            AjustaLinhas(c, grade, topo, fim, ajustes);
            InformaAjustes(c.plataforma(), ajustes);
            grade.SetSelection(Retangulo{0, topo, ultimaColuna, std::max(base, fim)});
            c.Salvo = false;
        }
    }
    // Fields may have landed in the hidden thread columns; the grid shows
    // its own columns again and the pasted rows are computed.
    grade.SetColCount(colunasVisiveis);
    (c.*recalcula)();
}

void selecionaTudo(TCaderneta &c, Grade &grade)
{
    selecionaLinhasInteiras(c, grade, 1, std::max(1, grade.RowCount() - 1));
}

} // namespace

void TCaderneta::copiar2click()
{
    copia(*this, sg1);
}

void TCaderneta::copiar1click()
{
    copia(*this, sg2);
}

void TCaderneta::colar2click()
{
    cola(*this, sg1, 11, &TCaderneta::Calcula);
}

void TCaderneta::colar1click()
{
    cola(*this, sg2, 7, &TCaderneta::CalculaSecao);
}

void TCaderneta::selecionartudo1click()
{
    selecionaTudo(*this, sg1);
}

void TCaderneta::selecinartudo1click()
{
    selecionaTudo(*this, sg2);
}

} // namespace niv
