#pragma once

#include "fieldbook/align_edit_rules.h"

#include <QColor>
#include <QFont>
#include <QLineEdit>

#include <functional>

namespace niv {

// The program's edit control for numbers and short texts: aligned text,
// colour and font that follow the focus, Esc back to the text it had when
// entered, one-line keys, and in the numeric modes a key filter and a test of
// the text at every change while it has the focus.
class TAlignEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TAlignEdit(QWidget *parent = nullptr);

    Qt::Alignment Alignment() const { return alignment(); }
    void SetAlignment(Qt::Alignment alinhamento) { setAlignment(alinhamento); }

    QColor ColorOnFocus() const { return m_corComFoco; }
    void SetColorOnFocus(const QColor &cor);
    QColor ColorOnNoFocus() const { return m_corSemFoco; }
    void SetColorOnNoFocus(const QColor &cor);
    QFont FontOnFocus() const { return m_fonteComFoco; }
    void SetFontOnFocus(const QFont &fonte);
    QFont FontOnNoFocus() const { return m_fonteSemFoco; }
    void SetFontOnNoFocus(const QFont &fonte);

    bool ExitOnReturn() const { return m_saiComEnter; }
    void SetExitOnReturn(bool valor);
    bool MultiLine() const { return m_multiLinha; }
    void SetMultiLine(bool valor);
    bool WordWrap() const { return m_quebraLinha; }
    void SetWordWrap(bool valor);

    Tentrada Entrada() const { return m_entrada; }
    void SetEntrada(Tentrada entrada) { m_entrada = entrada; }

    bool InFocus() const { return m_emFoco; }
    QString SavedText() const { return m_textoGuardado; }

    // How an error box of the numeric modes is shown; tests replace it to
    // record the boxes instead.
    using ApresentacaoErro = std::function<void(QWidget *controle, const QString &titulo,
                                                const QString &texto)>;
    static ApresentacaoErro DefineApresentacaoErro(ApresentacaoErro apresentacao);

signals:
    // A change of the text that passed the test of the mode.
    void OnChange();
    // Entering and leaving the control inside its window; leaving runs with
    // the unfocused state already in place.
    void OnEnter();
    void OnExit();

protected:
    void focusInEvent(QFocusEvent *evento) override;
    void focusOutEvent(QFocusEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void keyReleaseEvent(QKeyEvent *evento) override;

private:
    void textoMudou();
    void aplicaAparencia(bool comFoco);

    QColor m_corComFoco;
    QColor m_corSemFoco;
    QFont m_fonteComFoco;
    QFont m_fonteSemFoco;
    bool m_saiComEnter = false;
    bool m_emFoco = false;
    bool m_multiLinha = false;
    bool m_quebraLinha = false;
    Tentrada m_entrada = enString;
    QString m_textoGuardado;
};

} // namespace niv
