/*
 * Shows a Testadia's three thread fields in a modal dialog and hands every key, focus change and
 * close request to the Testadia's rules before the fields act. Each rule call goes through
 * executa, which runs it (through executaEvento when set) and then sincroniza. sincroniza copies
 * the Testadia's texts into the fields, closes the dialog once ModalResult is nonzero, and
 * otherwise focuses the field the rules name. Typing flows back through each field's textChanged
 * into the matching Edit. Outside Mostra m_estadia is null and the dialog applies no rules.
 */
#include "fieldbook/ui/stadia_dialog_widget.h"

#include "fieldbook/stadia_dialog.h"
#include "fieldbook/ui/align_edit.h"
#include "fieldbook/ui/key_codes.h"
#include "fieldbook/virtual_keys.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace niv {

JanelaEstadia::JanelaEstadia(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("estadia"));
    setWindowTitle(QStringLiteral("Fios estadimétricos"));
    setModal(true);
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(3);
    const char *rotulos[] = {"Fio Superior", "Fio Médio", "Fio Inferior"};
    const char *nomes[] = {"fs", "fm", "fi"};
    TAlignEdit *campos[3] = {};
    for (int i = 0; i < 3; ++i) {
        auto *rotulo = new QLabel(QString::fromUtf8(rotulos[i]), this);
        rotulo->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        campos[i] = new TAlignEdit(this);
        campos[i]->setObjectName(QString::fromLatin1(nomes[i]));
        campos[i]->SetEntrada(enString);
        campos[i]->SetAlignment(Qt::AlignCenter);
        campos[i]->setFixedWidth(80);
        campos[i]->installEventFilter(this);
        layout->addWidget(rotulo, i, 0);
        layout->addWidget(campos[i], i, 1);
        // Texts set by sincroniza itself are skipped through m_sincronizando, so only the user's
        // typing is written back into the Testadia.
        connect(campos[i], &QLineEdit::textChanged, this, [this, i](const QString &texto) {
            if (m_sincronizando || !m_estadia)
                return;
            Edit *alvo[] = {&m_estadia->fs, &m_estadia->fm, &m_estadia->fi};
            alvo[i]->text = texto;
        });
    }
    m_fs = campos[0];
    m_fm = campos[1];
    m_fi = campos[2];
    setTabOrder(m_fs, m_fm);
    setTabOrder(m_fm, m_fi);
    setFixedSize(sizeHint());
}

TAlignEdit *JanelaEstadia::Campo(const QString &nome) const
{
    if (nome == u"fs")
        return m_fs;
    if (nome == u"fm")
        return m_fm;
    if (nome == u"fi")
        return m_fi;
    return nullptr;
}

int JanelaEstadia::Mostra(Testadia &estadia, const QPoint &posicao)
{
    m_estadia = &estadia;
    m_estadia->ModalResult = 0;
    // Kept on the screen, wherever the cell is.
    QPoint p = posicao;
    if (const QScreen *tela = QGuiApplication::screenAt(posicao) ? QGuiApplication::screenAt(posicao)
                                                               : QGuiApplication::primaryScreen()) {
        const QRect area = tela->availableGeometry();
        // The upper bound never drops below the lower one, which std::clamp requires; in an area 0
        // to 1919 wide, a 200-pixel dialog asked for at x 1850 lands at 1719.
        p.setX(std::clamp(p.x(), area.left(), std::max(area.left(), area.right() - width())));
        p.setY(std::clamp(p.y(), area.top(), std::max(area.top(), area.bottom() - height())));
    }
    move(p);
    executa([this] { m_estadia->FormShow(); });
    // Set only after FormShow, so the caret that FormShow leaves is applied on the field's first
    // focus-in inside exec.
    m_cursorPendente = true;
    const int resultado = exec();
    // Cleared after exec, so events that reach the filter or reject later take the default path.
    m_estadia = nullptr;
    return resultado;
}

void JanelaEstadia::executa(const std::function<void()> &evento, bool ajustaFoco)
{
    if (!m_estadia)
        return;
    if (executaEvento)
        executaEvento(evento);
    else
        evento();
    sincroniza(ajustaFoco);
}

void JanelaEstadia::sincroniza(bool ajustaFoco)
{
    if (!m_estadia)
        return;
    m_sincronizando = true;
    const std::pair<TAlignEdit *, const Edit *> campos[] = {
        {m_fs, &m_estadia->fs}, {m_fm, &m_estadia->fm}, {m_fi, &m_estadia->fi}};
    for (const auto &[campo, estado] : campos) {
        // Only differing texts are set, so an unchanged field keeps its caret and selection.
        if (campo->text() != estado->text)
            campo->setText(estado->text);
    }
    m_sincronizando = false;

    if (m_estadia->ModalResult != 0) {
        // Leaving the field here is no exit of the dialog's rules: they ran
        // already, and the next opening enters a field afresh.
        if (QWidget *focado = focusWidget())
            focado->clearFocus();
        done(m_estadia->ModalResult);
        return;
    }
    // Before the dialog is visible the focus is left alone; showEvent syncs again once it is
    // visible.
    if (!ajustaFoco || !isVisible())
        return;
    TAlignEdit *alvo = Campo(m_estadia->foco);
    if (alvo && !alvo->hasFocus())
        alvo->setFocus(Qt::OtherFocusReason);
}

void JanelaEstadia::aplicaCursor(TAlignEdit *campo)
{
    if (!m_estadia || campo != Campo(m_estadia->foco))
        return;
    // The caret is clamped to the text, so a SelStart of 10 over a five-character text puts it at
    // 5.
    campo->setCursorPosition(std::min<int>(m_estadia->SelStart, int(campo->text().size())));
    if (m_estadia->SelLength > 0)
        campo->setSelection(m_estadia->SelStart, m_estadia->SelLength);
}

void JanelaEstadia::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    sincroniza();
}

bool JanelaEstadia::eventFilter(QObject *objeto, QEvent *evento)
{
    auto *campo = qobject_cast<TAlignEdit *>(objeto);
    if (!campo || !m_estadia)
        return QDialog::eventFilter(objeto, evento);

    if (evento->type() == QEvent::FocusIn) {
        const auto motivo = static_cast<QFocusEvent *>(evento)->reason();
        if (m_cursorPendente && campo == Campo(m_estadia->foco)) {
            // The caret the dialog's show left, once the field has taken the
            // focus (and selected its text, as it does on entering).
            m_cursorPendente = false;
            // Deferred to the event loop, so it runs after the field's own focus-in handling.
            QTimer::singleShot(0, campo, [this, campo] { aplicaCursor(campo); });
        }
        // Focus that returns with the window or after a popup runs no rule, and neither does focus
        // that arrives where the rules already put it.
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason
            && campo->objectName() != m_estadia->foco) {
            // The user moved the focus: the field being left runs its exit
            // first, and may keep the focus or send it elsewhere; the focus
            // follows once this move is over.
            const QString nome = campo->objectName();
            // Runs without adjusting the focus while this focus event is still being delivered;
            // when the rules name another field, the deferred sincroniza moves the focus there.
            executa([this, nome] { m_estadia->MudaFoco(nome); }, false);
            if (m_estadia && m_estadia->foco != nome)
                QTimer::singleShot(0, this, [this] { sincroniza(); });
        }
        return false;
    }

    if (evento->type() == QEvent::KeyPress) {
        // The dialog sees every key first.
        auto *tecla = static_cast<QKeyEvent *>(evento);
        int codigo = CodigoVirtual(tecla->key(), tecla->modifiers());
        if (codigo != 0)
            executa([this, &codigo] { m_estadia->FormKeyDown(codigo); });
        // Once the key-down rules have closed the dialog, or m_estadia is gone, the key is
        // consumed and types nothing.
        if (!m_estadia || m_estadia->ModalResult != 0)
            return true;
        QChar caractere = CaractereDaTecla(tecla->key(), tecla->modifiers(), tecla->text());
        if (caractere.isNull())
            return false;
        if (caractere.unicode() == vk::Escape) {
            // The field puts back its text from entering, then the dialog closes.
            static_cast<QObject *>(campo)->event(tecla);
            executa([this, &caractere] { m_estadia->FormKeyPress(caractere); });
            return true;
        }
        executa([this, &caractere] { m_estadia->FormKeyPress(caractere); });
        // The rules get the character by reference. If they null it the key is consumed; otherwise
        // the field handles the original event and types it.
        return caractere.isNull() || !m_estadia || m_estadia->ModalResult != 0;
    }
    return QDialog::eventFilter(objeto, evento);
}

// With a Testadia the dialog closes only if FechaJanela sets a ModalResult, which sincroniza then
// acts on; without one the default reject applies.
void JanelaEstadia::reject()
{
    // The close box, and any other request to close, count as Esc.
    if (m_estadia)
        executa([this] { m_estadia->FechaJanela(); });
    else
        QDialog::reject();
}

void JanelaEstadia::closeEvent(QCloseEvent *evento)
{
    if (m_estadia && isVisible()) {
        // A close of the visible dialog is refused here and handed to reject, so the rules decide
        // whether it closes.
        evento->ignore();
        reject();
        return;
    }
    QDialog::closeEvent(evento);
}

} // namespace niv
