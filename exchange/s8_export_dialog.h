#pragma once

#include "base/modal_window.h"
#include "exchange/export_file.h"
#include "fieldbook/controls.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace niv {

class TCaderneta;

// What the two S8 export dialogs share, as state and handlers: the file row
// with its save dialog, the station interval that cb3 asks for, and the
// "Exportar" button that follows the file name.
class DialogoExportacaoS8 : public JanelaModal
{
public:
    TCaderneta &caderneta() { return m_caderneta; }

    // ---- Components -------------------------------------------------------
    QString Caption;
    Label Label1, Label2;
    Edit Edit1, edit2;
    Controle SpeedButton1, Button2;
    CheckBox cb3;
    DialogoArquivo sd1;

    // ---- Handlers ---------------------------------------------------------
    // Button2 follows the path: enabled exactly while Edit1 holds text.
    void Edit1Change();
    // Runs sd1; the chosen file goes into Edit1.
    void SpeedButton1Click();
    // The interval is asked for only when names become chainages.
    void cb3Click();

    // True once an export has closed the dialog.
    bool Fechado() const { return m_fechado; }

protected:
    DialogoExportacaoS8(TCaderneta &caderneta, const QString &caption);

    // The export of Button2: the file named in Edit1, when the user lets it
    // be replaced, gets what `escreve` makes of its path; then the dialog
    // closes. The whole file is made before it is written, so an error
    // halfway leaves a former file of that name as it was.
    void Exporta(const std::function<void(const QString &caminho)> &escreve);

private:
    TCaderneta &m_caderneta;
    DestinoExportacao m_destino;
    bool m_fechado = false;
};

} // namespace niv
