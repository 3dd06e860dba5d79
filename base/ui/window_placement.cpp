/*
 * Moves a window so its centre meets the centre of the available area of the chosen screen; does
 * nothing when there is no screen.
 */
#include "base/ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace niv {

void CentraNaTela(QWidget *janela, const QWidget *referencia)
{
    const QScreen *tela = referencia ? referencia->screen() : QGuiApplication::primaryScreen();
    if (!tela)
        return;
    janela->move(tela->availableGeometry().center() - janela->rect().center());
}

} // namespace niv
