#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace niv {

// Runs `acao` on the modal window of type W once it is up, from the event
// loop of that window; `visto` tells the test afterwards that it came. The
// window is closed after `acao` if it is still up, and one that never comes
// is given up after about two seconds, so that a failed check ends the test
// instead of leaving it waiting.
template <typename W>
void QuandoModal(std::function<void(W &)> acao, bool *visto, int tentativas = 200)
{
    *visto = false;
    QTimer::singleShot(10, [acao, visto, tentativas] {
        auto *janela = qobject_cast<W *>(QApplication::activeModalWidget());
        if (!janela || !janela->isVisible()) {
            if (tentativas > 0)
                QuandoModal<W>(acao, visto, tentativas - 1);
            return;
        }
        *visto = true;
        QPointer<W> aberta(janela);
        acao(*janela);
        if (aberta && aberta->isVisible())
            aberta->close();
    });
}

// While it lives, every message box that comes up modal, Qt's own too, is
// read into `textos` and answered with `resposta`: a test sees the boxes a
// step brings up, and an unexpected question cannot leave it waiting.
class RespostaCaixas
{
public:
    explicit RespostaCaixas(QMessageBox::StandardButton resposta = QMessageBox::No)
    {
        QObject::connect(&m_relogio, &QTimer::timeout, [this, resposta] {
            if (auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                textos.append(caixa->text());
                caixa->done(resposta);
            }
        });
        m_relogio.start(10);
    }
    QStringList textos;

private:
    QTimer m_relogio;
};

} // namespace niv
