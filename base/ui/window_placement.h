#pragma once

class QWidget;

namespace niv {

// Places a window, at the size it has now, in the middle of the screen that
// holds `referencia` (the primary screen when there is none).
void CentraNaTela(QWidget *janela, const QWidget *referencia);

} // namespace niv
