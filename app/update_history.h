#pragma once

#include "base/modal_window.h"

#include <QString>

namespace niv {

class TCaderneta;

// The update-history window "Histórico de Atualizações". Its view is made
// once, at start-up, and only hidden when closed, so the document keeps its
// scroll position and whatever the user typed until the program ends;
// nothing typed there is saved.
class TaLog : public JanelaModal
{
public:
    static constexpr const char *NomeClasse = "TaLog";
    const char *Classe() const override { return NomeClasse; }

    int ModalResult = 0;

    // "Fechar": closes the window.
    void Button1Click() { ModalResult = 1; }
};

// Info > Histórico: shows the history window modally.
void Histrico1Click(TCaderneta &caderneta);

// The program's version history as the build embeds it: Markdown, one
// section per version ("## <version> (<date>)"), newest first.
QString DocumentoHistorico();

} // namespace niv
