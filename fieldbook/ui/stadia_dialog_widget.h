#pragma once

#include <QDialog>

#include <functional>

namespace niv {

class TAlignEdit;
class Testadia;

// The stadia-thread dialog "Fios estadimétricos" on screen: three free-text
// fields for the upper, middle and lower threads, no buttons. The field
// book's Testadia holds its state and rules; the dialog shows it, hands it
// the keys first (Enter, Esc, F9), lets it decide where the focus goes, and
// closes as soon as it has a result. Its close box counts as Esc.
class JanelaEstadia : public QDialog
{
    Q_OBJECT

public:
    explicit JanelaEstadia(QWidget *parent = nullptr);

    // Shows the dialog modally for `estadia`, at `posicao` on the screen, and
    // returns its result once it closes.
    int Mostra(Testadia &estadia, const QPoint &posicao);

    TAlignEdit *Campo(const QString &nome) const;

    // How an event of the dialog runs: guarded by the program's error
    // handler; without it the event just runs.
    std::function<bool(const std::function<void()> &)> executaEvento;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void reject() override;
    void showEvent(QShowEvent *evento) override;

private:
    void executa(const std::function<void()> &evento, bool ajustaFoco = true);
    void sincroniza(bool ajustaFoco = true);
    void aplicaCursor(TAlignEdit *campo);

    Testadia *m_estadia = nullptr;
    TAlignEdit *m_fs = nullptr;
    TAlignEdit *m_fm = nullptr;
    TAlignEdit *m_fi = nullptr;
    bool m_sincronizando = false;
    bool m_cursorPendente = false;
};

} // namespace niv
