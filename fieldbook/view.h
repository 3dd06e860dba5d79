#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

namespace niv {

// What the field book asks of the main window's widgets: focus, cell
// geometry, the screen and closing. The window implements it; the core tests
// answer with a script.
class Vista
{
public:
    virtual ~Vista() = default;

    // Focus: the next control in tab order, or a control by its name.
    virtual void ProximoControle() = 0;
    virtual void Foca(const QString &componente) = 0;

    // A cell's rectangle in the grid's own coordinates.
    virtual QRect RetanguloCelula(const QString &grade, int coluna, int linha) = 0;
    // The cell (x = column, y = row) under a point in the grid's own
    // coordinates; (-1, -1) outside the cells.
    virtual QPoint CelulaEm(const QString &grade, int x, int y) = 0;

    // Screen height in pixels.
    virtual int AlturaTela() = 0;

    // Asks the main window to close, as its close box does: the window then
    // asks the field book whether it may (formclose).
    virtual void FechaJanela() = 0;
};

} // namespace niv
