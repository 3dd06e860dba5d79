#pragma once

#include "base/text_limits.h"

#include <QValidator>

class QLabel;
class QLineEdit;

namespace niv {

// Keeps a line edit to what its file keeps of the field (base/text_limits.h):
// a key, a paste, a drop or a text composed by an input method that would
// leave the field with a text its file does not keep as it stands is
// refused whole, with a beep, and Recusado tells why. The text the program
// itself sets is not checked: what arrives from elsewhere is brought to the
// rules before it is shown.
class GuardaTexto : public QValidator
{
    Q_OBJECT

public:
    // Installs a guard of the field on the edit, which owns it.
    static GuardaTexto *Instala(QLineEdit *edit, CampoTexto campo);

    CampoTexto Campo() const { return m_campo; }
    void DefineCampo(CampoTexto campo) { m_campo = campo; }

    State validate(QString &texto, int &posicao) const override;

signals:
    // An edit was refused; `motivo` says why, for the user.
    void Recusado(const QString &motivo);
    // The user changed the text and it was taken.
    void Aceito();

private:
    GuardaTexto(QLineEdit *edit, CampoTexto campo);
    void recusou();

    QLineEdit *m_edit;
    CampoTexto m_campo;
    mutable Recusa m_recusa;
};

// For a dialog without a status bar: the reason of a refusal shows in
// `aviso`, a label of the dialog kept hidden until then (just below the
// field), until the user's next change is taken; the dialog grows to show it.
GuardaTexto *GuardaCampoDialogo(QLineEdit *edit, CampoTexto campo, QLabel *aviso);

} // namespace niv
