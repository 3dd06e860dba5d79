#include "exchange/ui/exchange_windows.h"

#include "base/ui/modal_windows.h"
#include "exchange/stretch_selection.h"
#include "exchange/ui/stretch_selection_dialog.h"

namespace niv {

void RegistraJanelasTroca(JanelasModais &janelas, Plataforma &plataforma)
{
    janelas.Registra<TForm2>([&plataforma](TForm2 &dialogo, QWidget *pai) {
        SelecaoTrechosDialogo janela(dialogo, plataforma, pai);
        return janela.exec();
    });
}

} // namespace niv
