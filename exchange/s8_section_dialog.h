#pragma once

#include "exchange/s8_export_dialog.h"

namespace niv {

// The dialog "Exportação de arquivos de seção para formato Autodesk S8" as
// state and handlers; the widget is a view of it. The user names the file,
// the surface and whether stations are written as chainages, and presses
// "Exportar".
class TForm6 : public DialogoExportacaoS8
{
public:
    static constexpr const char *NomeClasse = "TForm6";
    const char *Classe() const override { return NomeClasse; }

    explicit TForm6(TCaderneta &caderneta);

    // ---- Components -------------------------------------------------------
    Label Label10;
    Edit edit10;

    // ---- Handlers ---------------------------------------------------------
    // In cross-section mode the sections are stored, sorted and saved with
    // the book first, and the current station is loaded back afterwards,
    // also after an error; the dialog closes once the file is written.
    void Button2Click();
};

// Exportar > Seções Autodesk S8: shows the dialog.
void exportarseesautodesks81click(TCaderneta &caderneta);

} // namespace niv
