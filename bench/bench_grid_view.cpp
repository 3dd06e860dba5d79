// The main window over a book of 100,000 rows: typing into the cell editor,
// moving the cursor with the keys and scrolling, each with the refresh of the
// window that follows every event. Runs under the offscreen platform.
#include "app/ui/main_window.h"
#include "fieldbook/field_book.h"
#include "fieldbook/ui/grid_view.h"
#include "gui_bench_main.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

#include <benchmark/benchmark.h>

using namespace niv;

namespace {

constexpr int linhas = 100000;

struct Janela
{
    AmbienteTeste ambiente;
    Tnivelquelvar janela;
    VisaoGrade *sg1 = nullptr;

    Janela()
    {
        janela.resize(1100, 640);
        janela.show();
        TCaderneta &c = janela.caderneta();
        Grade &g = c.sg1;
        // Rows 2 to 100,000 alternate back and fore sights; row 1 is not touched here.
        g.SetRowCount(linhas + 1);
        for (int r = 2; r <= linhas; ++r) {
            const bool re = r % 2 == 0;
            g.SetCells(col::Visada, r, re ? QStringLiteral("RÉ") : QStringLiteral("VANTE"));
            g.SetCells(col::NomeMira, r, QString::number(r / 2));
            g.SetCells(re ? col::MiraRe : col::MiraVante, r, QStringLiteral("1.53210"));
            g.SetCells(col::DistParcial, r, QStringLiteral("35.20"));
        }
        c.Calcula();
        // The grid widget is looked up by its object name after the book is computed.
        sg1 = janela.GradeVisual(QStringLiteral("sg1"));
        // The cursor starts mid-book, at row 50,000 in the observations column, so moving down and
        // back up never reaches an end of the book.
        c.MoveCursor(g, col::Observacoes, linhas / 2);
        janela.Sincroniza();
        // Pending show and layout events run before timing starts, so the first iteration does not
        // pay for them.
        QApplication::processEvents();
    }

    void tecla(QWidget *alvo, int codigo, const QString &texto = QString())
    {
        // Only the key press is sent; sendEvent delivers it at once, so its handling is finished
        // before the call returns.
        QKeyEvent aperta(QEvent::KeyPress, codigo, Qt::NoModifier, texto);
        QApplication::sendEvent(alvo, &aperta);
    }
};

void digitaNaCelula(benchmark::State &estado)
{
    Janela j;
    QLineEdit *editor = j.sg1->editor();
    for (auto _ : estado) {
        // Typing a letter and erasing it leaves the cell as it was, so every iteration edits the
        // same text.
        j.tecla(editor, Qt::Key_A, QStringLiteral("a"));
        j.tecla(editor, Qt::Key_Backspace, QStringLiteral("\b"));
    }
    estado.SetItemsProcessed(estado.iterations() * 2);
}
BENCHMARK(digitaNaCelula)->Unit(benchmark::kMicrosecond);

void moveCursorComTeclas(benchmark::State &estado)
{
    Janela j;
    QLineEdit *editor = j.sg1->editor();
    for (auto _ : estado) {
        // Down then up returns the cursor to its starting row each iteration.
        j.tecla(editor, Qt::Key_Down);
        j.tecla(editor, Qt::Key_Up);
    }
    estado.SetItemsProcessed(estado.iterations() * 2);
}
BENCHMARK(moveCursorComTeclas)->Unit(benchmark::kMicrosecond);

void rolaEPinta(benchmark::State &estado)
{
    Janela j;
    QScrollBar *barra = j.sg1->verticalScrollBar();
    int passo = 0;
    for (auto _ : estado) {
        // Steps of 7,919 taken modulo the bar's maximum jump far across the book: with a maximum
        // of 10,000 the positions are 0, 7,919, 5,838, 3,757.
        barra->setValue((passo++ * 7919) % barra->maximum());
        // repaint paints at once instead of queueing a paint, so the painting falls inside the
        // timed loop.
        j.sg1->viewport()->repaint();
    }
}
BENCHMARK(rolaEPinta)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return ExecutaBenchmarks<QApplication>(argc, argv);
}
