/*
 * Installs on a line edit a QValidator that tests each proposed text with ConfereTexto. It keeps
 * the last refusal so that the edit's inputRejected signal can turn it into a message for the
 * user. validate stores the refusal, recusou reads and clears it, and GuardaCampoDialogo routes
 * Recusado and Aceito to a hint label.
 */
#include "base/ui/text_guard.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace niv {

GuardaTexto::GuardaTexto(QLineEdit *edit, CampoTexto campo) : QValidator(edit), m_edit(edit), m_campo(campo)
{
    // The edit is the QObject parent, so it deletes the guard; setValidator sends every user edit
    // through validate.
    edit->setValidator(this);
    connect(edit, &QLineEdit::inputRejected, this, &GuardaTexto::recusou);
    // textEdited fires only for user changes that were taken, never for setText, so Aceito marks
    // an accepted edit.
    connect(edit, &QLineEdit::textEdited, this, &GuardaTexto::Aceito);
}

GuardaTexto *GuardaTexto::Instala(QLineEdit *edit, CampoTexto campo)
{
    return new GuardaTexto(edit, campo);
}

QValidator::State GuardaTexto::validate(QString &texto, int & /*posicao*/) const
{
    m_recusa = ConfereTexto(texto, m_campo);
    return m_recusa.motivo == Recusa::Nenhum ? Acceptable : Invalid;
}

void GuardaTexto::recusou()
{
    // The edit's own length limit refuses before asking the guard.
    QString motivo = MotivoRecusa(m_recusa);
    // MotivoRecusa returns an empty text for Nenhum, which means validate did not refuse, so the
    // message uses the edit's maxLength.
    if (motivo.isEmpty())
        motivo = MotivoRecusa({Recusa::Comprimento, QString(), m_edit->maxLength()});
    // Cleared so that a later maxLength refusal does not show this stale reason.
    m_recusa = Recusa();
    QApplication::beep();
    emit Recusado(motivo);
}

GuardaTexto *GuardaCampoDialogo(QLineEdit *edit, CampoTexto campo, QLabel *aviso)
{
    GuardaTexto *guarda = GuardaTexto::Instala(edit, campo);
    aviso->hide();
    aviso->setWordWrap(true);
    QObject::connect(guarda, &GuardaTexto::Recusado, aviso, [aviso](const QString &motivo) {
        aviso->setText(motivo);
        if (aviso->isVisible())
            return;
        aviso->show();
        // A dialog of a fixed size takes the size it now needs.
        QWidget *janela = aviso->window();
        // Equal minimum and maximum sizes mean the dialog has a fixed size, which adjustSize would
        // not change.
        if (janela->minimumSize() == janela->maximumSize())
            janela->setFixedSize(janela->sizeHint());
        else
            janela->adjustSize();
    });
    QObject::connect(guarda, &GuardaTexto::Aceito, aviso, [aviso] { aviso->clear(); });
    return guarda;
}

} // namespace niv
