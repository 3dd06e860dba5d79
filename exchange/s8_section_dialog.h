#pragma once

#include "base/modal_window.h"
#include "exchange/export_file.h"
#include "fieldbook/controls.h"

#include <QString>

namespace niv {

class TCaderneta;

// The dialog "Exportação de arquivos de seção para formato Autodesk S8" as
// state and handlers; the widget is a view of it. The user names the file,
// the surface and whether stations are written as chainages, and presses
// "Exportar".
class TForm6 : public JanelaModal
{
public:
    static constexpr const char *NomeClasse = "TForm6";
    const char *Classe() const override { return NomeClasse; }

    explicit TForm6(TCaderneta &caderneta);

    TCaderneta &caderneta() { return m_caderneta; }

    // ---- Components -------------------------------------------------------
    QString Caption;
    Label Label1, Label10, Label2;
    Edit Edit1, edit10, edit2;
    Controle SpeedButton1, Button2;
    CheckBox cb3;
    DialogoArquivo sd1;

    // ---- Handlers ---------------------------------------------------------
    // Button2 follows the path: enabled exactly while Edit1 holds text.
    void Edit1Change();
    // Runs sd1; the chosen file goes into Edit1.
    void SpeedButton1Click();
    // The interval is asked for only when stations become chainages.
    void cb3Click();
    // In cross-section mode the sections are stored, sorted and saved with
    // the book first, and the current station is loaded back afterwards,
    // also after an error; the dialog closes once the file is written.
    void Button2Click();

    // True once an export has closed the dialog.
    bool Fechado() const { return m_fechado; }

private:
    TCaderneta &m_caderneta;
    DestinoExportacao m_destino;
    bool m_fechado = false;
};

// Exportar > Seções Autodesk S8: shows the dialog.
void exportarseesautodesks81click(TCaderneta &caderneta);

} // namespace niv
