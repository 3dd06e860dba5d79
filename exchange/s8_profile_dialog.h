#pragma once

#include "exchange/s8_export_dialog.h"

namespace niv {

// The dialog "Exportação de arquivos de perfil para formato Autodesk S8" as
// state and handlers; the widget is a view of it. The user names the file,
// chooses whether each line starts with the point's name or its chainage,
// and presses "Exportar".
class TForm7 : public DialogoExportacaoS8
{
public:
    static constexpr const char *NomeClasse = "TForm7";
    const char *Classe() const override { return NomeClasse; }

    explicit TForm7(TCaderneta &caderneta);

    // ---- Components -------------------------------------------------------
    CheckBox cb1;

    // ---- Handlers ---------------------------------------------------------
    // cb3 is unchecked and offered only with the name included.
    void cb1Click();
    // The export; the dialog closes once the file is written.
    void Button2Click();
};

// Exportar > Perfil Autodesk S8: shows the dialog.
void perfilautodesks81click(TCaderneta &caderneta);

} // namespace niv
