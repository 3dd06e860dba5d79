/*
 * Binds each dialog state class to its Qt window: when the registry shows a TForm2, TForm6 or
 * TForm7, the matching window is built over that state, the platform and the parent, run modally,
 * and its exec result returned.
 */
#include "exchange/ui/exchange_windows.h"

#include "base/ui/modal_windows.h"
#include "exchange/s8_profile_dialog.h"
#include "exchange/s8_section_dialog.h"
#include "exchange/stretch_selection.h"
#include "exchange/ui/s8_profile_window.h"
#include "exchange/ui/s8_section_window.h"
#include "exchange/ui/stretch_selection_dialog.h"

namespace niv {

void RegistraJanelasTroca(JanelasModais &janelas, Plataforma &plataforma)
{
    // plataforma is captured by reference, so it must outlive every call of these lambdas.
    janelas.Registra<TForm2>([&plataforma](TForm2 &dialogo, QWidget *pai) {
        SelecaoTrechosDialogo janela(dialogo, plataforma, pai);
        return janela.exec();
    });
    janelas.Registra<TForm6>([&plataforma](TForm6 &dialogo, QWidget *pai) {
        JanelaSecoesS8 janela(dialogo, plataforma, pai);
        return janela.exec();
    });
    janelas.Registra<TForm7>([&plataforma](TForm7 &dialogo, QWidget *pai) {
        JanelaPerfilS8 janela(dialogo, plataforma, pai);
        return janela.exec();
    });
}

} // namespace niv
