/*
 * Registers the program's own modal windows (the about box and the update-history window) with the
 * window registry. It also finds or creates the history dialog owned by a main window.
 */
#include "app/ui/app_windows.h"

#include "app/about_box.h"
#include "app/ui/about_box_widget.h"
#include "app/ui/history_window.h"
#include "app/update_history.h"
#include "base/ui/modal_windows.h"

namespace niv {

JanelaHistorico *HistoricoDaJanela(QWidget *janela)
{
    // Only direct children named "aLog" are searched. JanelaHistorico names itself so, which means
    // the dialog made on the first call is reused on every later one.
    auto *historico =
        janela->findChild<JanelaHistorico *>(QStringLiteral("aLog"), Qt::FindDirectChildrenOnly);
    if (!historico)
        historico = new JanelaHistorico(janela);
    return historico;
}

void RegistraJanelasPrograma(JanelasModais &janelas, Plataforma &)
{
    janelas.Registra<TForm4>([](TForm4 &form4, QWidget *pai) {
        JanelaSobre janela(form4, pai);
        return janela.exec();
    });
    janelas.Registra<TaLog>([](TaLog &aLog, QWidget *pai) {
        if (!pai) {
            // No main window to keep it: one for this showing only.
            JanelaHistorico janela;
            return janela.Mostra(aLog);
        }
        return HistoricoDaJanela(pai)->Mostra(aLog);
    });
}

} // namespace niv
