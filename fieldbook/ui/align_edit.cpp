#include "fieldbook/ui/align_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMessageBox>

namespace niv {

namespace {

void caixaPadrao(QWidget * /*controle*/, const QString &titulo, const QString &texto)
{
    // A box of its own, not tied to the field's window, modal for the program.
    QMessageBox caixa(QMessageBox::Critical, titulo, texto, QMessageBox::Ok);
    caixa.setWindowModality(Qt::ApplicationModal);
    caixa.exec();
}

TAlignEdit::ApresentacaoErro &apresentacaoAtual()
{
    static TAlignEdit::ApresentacaoErro apresentacao = caixaPadrao;
    return apresentacao;
}

// Focus moves that do not leave the control inside its own window: another
// window or a popup took the focus for a while.
bool saidaTemporaria(Qt::FocusReason motivo)
{
    return motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason
           || motivo == Qt::MenuBarFocusReason;
}

} // namespace

TAlignEdit::TAlignEdit(QWidget *parent) : QLineEdit(parent)
{
    m_corComFoco = palette().color(QPalette::Base);
    m_corSemFoco = m_corComFoco;
    m_fonteComFoco = font();
    m_fonteSemFoco = font();
    connect(this, &QLineEdit::textChanged, this, &TAlignEdit::textoMudou);
}

TAlignEdit::ApresentacaoErro TAlignEdit::DefineApresentacaoErro(ApresentacaoErro apresentacao)
{
    ApresentacaoErro anterior = apresentacaoAtual();
    apresentacaoAtual() = apresentacao ? std::move(apresentacao) : ApresentacaoErro(caixaPadrao);
    return anterior;
}

void TAlignEdit::SetColorOnFocus(const QColor &cor)
{
    m_corComFoco = cor;
    if (m_emFoco)
        aplicaAparencia(true);
}

void TAlignEdit::SetColorOnNoFocus(const QColor &cor)
{
    m_corSemFoco = cor;
    // Shown at once, even while the control has the focus.
    QPalette paleta = palette();
    paleta.setColor(QPalette::Base, cor);
    setPalette(paleta);
}

void TAlignEdit::SetFontOnFocus(const QFont &fonte)
{
    m_fonteComFoco = fonte;
    if (m_emFoco)
        setFont(fonte);
}

void TAlignEdit::SetFontOnNoFocus(const QFont &fonte)
{
    m_fonteSemFoco = fonte;
    setFont(fonte);
}

void TAlignEdit::SetExitOnReturn(bool valor)
{
    m_saiComEnter = valor;
    if (valor)
        m_multiLinha = false;
}

void TAlignEdit::SetMultiLine(bool valor)
{
    if (valor == m_multiLinha)
        return;
    if (valor) {
        m_saiComEnter = false;
    } else {
        // Each carriage return goes with the character after it (the line
        // feed of a CR LF pair).
        QString texto = text();
        qsizetype i = 0;
        while ((i = texto.indexOf(u'\r', i)) >= 0)
            texto.remove(i, 2);
        if (texto != text())
            setText(texto);
        m_quebraLinha = false;
    }
    m_multiLinha = valor;
}

void TAlignEdit::SetWordWrap(bool valor)
{
    if (valor == m_quebraLinha)
        return;
    m_quebraLinha = valor;
    SetMultiLine(true);
}

void TAlignEdit::aplicaAparencia(bool comFoco)
{
    QPalette paleta = palette();
    paleta.setColor(QPalette::Base, comFoco ? m_corComFoco : m_corSemFoco);
    setPalette(paleta);
    setFont(comFoco ? m_fonteComFoco : m_fonteSemFoco);
}

void TAlignEdit::focusInEvent(QFocusEvent *evento)
{
    QLineEdit::focusInEvent(evento);
    if (m_emFoco)
        return; // back from another window or a popup: still the same visit
    m_emFoco = true;
    aplicaAparencia(true);
    emit OnEnter();
    m_textoGuardado = text();
    selectAll();
}

void TAlignEdit::focusOutEvent(QFocusEvent *evento)
{
    QLineEdit::focusOutEvent(evento);
    if (!m_emFoco || saidaTemporaria(evento->reason()))
        return;
    m_emFoco = false;
    aplicaAparencia(false);
    emit OnExit();
}

void TAlignEdit::keyPressEvent(QKeyEvent *evento)
{
    const int tecla = evento->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        // Enter never breaks the line: it asks for the next control.
        evento->accept();
        focusNextChild();
        return;
    }
    if (tecla == Qt::Key_Escape)
        setText(m_textoGuardado);
    if (!m_saiComEnter && !m_multiLinha && (tecla == Qt::Key_Up || tecla == Qt::Key_Down)) {
        // One line: Up and Down move the caret as Left and Right do.
        QKeyEvent lateral(QEvent::KeyPress, tecla == Qt::Key_Up ? Qt::Key_Left : Qt::Key_Right,
                          evento->modifiers());
        QLineEdit::keyPressEvent(&lateral);
        evento->setAccepted(lateral.isAccepted());
        return;
    }
    // Control with a letter is a control character (copy, paste, cut...),
    // whatever text the platform attaches to it.
    const bool controle = evento->modifiers().testFlag(Qt::ControlModifier)
                          && !evento->modifiers().testFlag(Qt::AltModifier);
    const QString texto = controle ? QString() : evento->text();
    for (const QChar c : texto) {
        if (!CaractereAceito(m_entrada, c)) {
            evento->accept(); // dropped without a word
            return;
        }
    }
    QLineEdit::keyPressEvent(evento);
}

void TAlignEdit::keyReleaseEvent(QKeyEvent *evento)
{
    // Key releases raise nothing.
    evento->accept();
}

void TAlignEdit::textoMudou()
{
    if (m_emFoco) {
        if (const auto caixa = TestaEntrada(m_entrada, text())) {
            // The text stays as typed; only the box tells what is wrong.
            apresentacaoAtual()(this, caixa->titulo, caixa->texto);
            return;
        }
    }
    emit OnChange();
}

} // namespace niv
