#pragma once

#include "fieldbook/view.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace niv {

// The main window as the field book sees it: focus moves, grid cells, the
// screen and closing.
class VistaQt : public Vista
{
public:
    explicit VistaQt(QWidget *janela = nullptr) : m_janela(janela) {}

    // While the window runs a control's exit, the focus is on its way to
    // another control: a focus request then waits until that move is over.
    bool adiaFoco = false;

    // How the window looks up a control or a grid cell by its name.
    std::function<QWidget *(const QString &)> controlePorNome;
    std::function<QRect(const QString &, int, int)> retanguloCelula;
    // The cell under a point of a grid; unset, no cell is found.
    std::function<QPoint(const QString &, int, int)> celulaEm;

    void ProximoControle() override;
    void Foca(const QString &componente) override;
    QRect RetanguloCelula(const QString &grade, int coluna, int linha) override;
    QPoint CelulaEm(const QString &grade, int x, int y) override;
    int AlturaTela() override;
    void FechaJanela() override;

private:
    QPointer<QWidget> m_janela;
};

} // namespace niv
