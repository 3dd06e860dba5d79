#pragma once

#include "base/modal_window.h"
#include "exchange/export_file.h"
#include "fieldbook/controls.h"

#include <QString>

namespace niv {

class TCaderneta;

// The dialog "Exportação de arquivos de perfil para formato Autodesk S8" as
// state and handlers; the widget is a view of it. The user names the file,
// chooses whether each line starts with the point's name or its chainage,
// and presses "Exportar".
class TForm7 : public JanelaModal
{
public:
    static constexpr const char *NomeClasse = "TForm7";
    const char *Classe() const override { return NomeClasse; }

    explicit TForm7(TCaderneta &caderneta);

    TCaderneta &caderneta() { return m_caderneta; }

    // ---- Components -------------------------------------------------------
    QString Caption;
    Label Label1, Label2;
    Edit Edit1, edit2;
    Controle SpeedButton1, Button2;
    CheckBox cb1, cb3;
    DialogoArquivo sd1;

    // ---- Handlers ---------------------------------------------------------
    // Button2 follows the path: enabled exactly while Edit1 holds text.
    void Edit1Change();
    // Runs sd1; the chosen file goes into Edit1.
    void SpeedButton1Click();
    // cb3 is unchecked and offered only with the name included.
    void cb1Click();
    // The interval is asked for only when the names become chainages.
    void cb3Click();
    // The export; the dialog closes once the file is written.
    void Button2Click();

    // True once an export has closed the dialog.
    bool Fechado() const { return m_fechado; }

private:
    TCaderneta &m_caderneta;
    DestinoExportacao m_destino;
    bool m_fechado = false;
};

// Exportar > Perfil Autodesk S8: shows the dialog.
void perfilautodesks81click(TCaderneta &caderneta);

} // namespace niv
