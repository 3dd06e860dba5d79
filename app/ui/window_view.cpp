#include "app/ui/window_view.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

namespace niv {

void VistaQt::ProximoControle()
{
    if (adiaFoco) {
        QTimer::singleShot(0, m_janela, [this] { ProximoControle(); });
        return;
    }
    // The next control in tab order that can take the focus, within the
    // same window, as Tab would find it.
    QWidget *atual = QApplication::focusWidget();
    if (!atual)
        return;
    QWidget *janela = atual->window();
    // The inner parts of a control (the station box's edit, whose focus
    // goes back to the box) are the control itself, not the next one.
    auto destino = [](QWidget *w) {
        while (w->focusProxy())
            w = w->focusProxy();
        return w;
    };
    for (QWidget *w = atual->nextInFocusChain(); w && w != atual; w = w->nextInFocusChain()) {
        if (atual->isAncestorOf(w) || destino(w) == atual)
            continue;
        if (w->window() == janela && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
            && w->isVisibleTo(janela)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void VistaQt::Foca(const QString &componente)
{
    if (!controlePorNome)
        return;
    QWidget *w = controlePorNome(componente);
    if (!w)
        return;
    if (adiaFoco)
        QTimer::singleShot(0, w, [w] { w->setFocus(Qt::OtherFocusReason); });
    else
        w->setFocus(Qt::OtherFocusReason);
}

QRect VistaQt::RetanguloCelula(const QString &grade, int coluna, int linha)
{
    return retanguloCelula ? retanguloCelula(grade, coluna, linha) : QRect();
}

QPoint VistaQt::CelulaEm(const QString &grade, int x, int y)
{
    return celulaEm ? celulaEm(grade, x, y) : QPoint(-1, -1);
}

int VistaQt::AlturaTela()
{
    const QScreen *tela = QGuiApplication::primaryScreen();
    return tela ? tela->geometry().height() : 600;
}

void VistaQt::FechaJanela()
{
    if (m_janela)
        m_janela->close();
}

} // namespace niv
