#pragma once

#include "exchange/stretch_selection.h"

#include <functional>

namespace niv {

// The stretch-selection dialog as the user meets it: it becomes active (the
// stretches are scanned), then `acao` plays the user, for example pressing
// "Proximo ->" and then "Importar BF". Returning without pressing a button
// leaves it to be closed by its close box.
inline std::function<int(TForm2 &)> NaSelecaoDeTrechos(std::function<void(TForm2 &)> acao)
{
    return [acao = std::move(acao)](TForm2 &dialogo) {
        dialogo.FormActivate();
        acao(dialogo);
        return 0;
    };
}

} // namespace niv
