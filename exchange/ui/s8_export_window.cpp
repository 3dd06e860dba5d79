/*
 * Builds the widgets the S8 export dialogs share and binds each one to a state struct that a
 * subclass passes in. Each row helper adds its widgets at the next free grid row, so rows appear
 * in the order the subclass calls the helpers. A user event first copies the widget's value into
 * its state. Then executa runs the handler through ExecutaEvento, redraws through sincroniza and
 * the subclass's mostraEstado, and accepts the dialog once encerrado is true. While a redraw runs,
 * m_sincronizando keeps the edits' textChanged slots from writing back into the state or running
 * handlers.
 */
#include "exchange/ui/s8_export_window.h"

#include "fieldbook/controls.h"
#include "fieldbook/guarded_call.h"
#include "fieldbook/ui/align_edit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace niv {

JanelaExportacaoS8::JanelaExportacaoS8(Plataforma &plataforma, const QString &nome,
                                       const QString &titulo, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_plataforma(plataforma)
{
    setObjectName(nome);
    setWindowTitle(titulo);
    setModal(true);
    // The layout starts empty; each subclass fills it by calling the row helpers in order.
    m_layout = new QGridLayout(this);
}

void JanelaExportacaoS8::executa(const std::function<void()> &handler)
{
    // The redraw comes after the handler so any control the handler changed shows at once, and
    // encerrado is checked only after that redraw.
    ExecutaEvento(m_plataforma, handler);
    sincroniza();
    if (encerrado())
        accept();
}

void JanelaExportacaoS8::sincroniza()
{
    // setText inside mostraEstado emits textChanged; with the flag set, the slots below drop those
    // signals instead of treating them as typing.
    m_sincronizando = true;
    mostraEstado();
    m_sincronizando = false;
}

void JanelaExportacaoS8::linhaArquivo(Edit &estado, const std::function<void()> &edit1Change,
                                      const std::function<void()> &speedButton1Click)
{
    // The row is read before anything is added, so the label, the edit and the button all land on
    // the same row.
    const int linha = m_layout->rowCount();
    auto *label1 = new QLabel(QStringLiteral("Arquivo"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    m_edit1 = new QLineEdit(this);
    m_edit1->setObjectName(QStringLiteral("Edit1"));
    m_edit1->setMinimumWidth(320);
    label1->setBuddy(m_edit1);
    // estado is captured by reference, so the state struct must live as long as the dialog; the
    // subclasses pass members of a form they hold by reference.
    connect(m_edit1, &QLineEdit::textChanged, this, [this, &estado, edit1Change](const QString &texto) {
        // Without this check, a redraw that sets Edit1's text would run Edit1Change again from
        // inside executa.
        if (m_sincronizando)
            return;
        estado.text = texto;
        executa(edit1Change);
    });
    // A speed button: clicked with the mouse, never in the tab order.
    m_speedButton1 = new QToolButton(this);
    m_speedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    m_speedButton1->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    m_speedButton1->setFocusPolicy(Qt::NoFocus);
    // The click only runs SpeedButton1Click through executa; whatever that handler changes shows
    // in the redraw that follows.
    connect(m_speedButton1, &QToolButton::clicked, this,
            [this, speedButton1Click] { executa(speedButton1Click); });
    m_layout->addWidget(label1, linha, 0);
    m_layout->addWidget(m_edit1, linha, 1);
    m_layout->addWidget(m_speedButton1, linha, 2);
}

QCheckBox *JanelaExportacaoS8::caixa(const char *nome, const QString &texto, CheckBox &estado,
                                     const std::function<void()> &click)
{
    auto *caixa = new QCheckBox(texto, this);
    caixa->setObjectName(QString::fromLatin1(nome));
    // Only a user's click runs the handler, as with the dialog's own boxes.
    connect(caixa, &QCheckBox::clicked, this, [this, &estado, click](bool marcado) {
        // The new checked value is stored before the handler runs, so the handler sees the box as
        // the user left it.
        estado.checked = marcado;
        executa(click);
    });
    // The box spans all three columns of its own row, so its text may run under the edit and the
    // button.
    m_layout->addWidget(caixa, m_layout->rowCount(), 0, 1, 3);
    return caixa;
}

TAlignEdit *JanelaExportacaoS8::campo(const char *nomeRotulo, const QString &rotulo,
                                      const char *nome, Edit &estado, QLabel **label)
{
    const int linha = m_layout->rowCount();
    auto *texto = new QLabel(rotulo, this);
    texto->setObjectName(QString::fromLatin1(nomeRotulo));
    auto *edit = new TAlignEdit(this);
    edit->setObjectName(QString::fromLatin1(nome));
    texto->setBuddy(edit);
    // Unlike Edit1, typing here runs no handler: only the text is kept, for handlers that run
    // later.
    connect(edit, &QLineEdit::textChanged, this, [this, &estado](const QString &novo) {
        if (!m_sincronizando)
            estado.text = novo;
    });
    m_layout->addWidget(texto, linha, 0);
    m_layout->addWidget(edit, linha, 1);
    // Handing back the label lets a subclass enable or disable the caption together with the field
    // in mostraEstado.
    if (label)
        *label = texto;
    return edit;
}

void JanelaExportacaoS8::botaoExportar(const std::function<void()> &button2Click)
{
    m_button2 = new QPushButton(QStringLiteral("Exportar"), this);
    m_button2->setObjectName(QStringLiteral("Button2"));
    // Enter in a field does not export: only the button does.
    m_button2->setAutoDefault(false);
    connect(m_button2, &QPushButton::clicked, this, [this, button2Click] { executa(button2Click); });
    // The button sits in column 1 of its own row, aligned right, so it lines up under the right
    // edge of the edits.
    m_layout->addWidget(m_button2, m_layout->rowCount(), 1, 1, 1, Qt::AlignRight);
}

void JanelaExportacaoS8::mostraArquivo(const Edit &edit1, const Controle &button2)
{
    mostra(m_edit1, edit1);
    m_button2->setEnabled(button2.enabled);
}

void JanelaExportacaoS8::mostra(QCheckBox *caixa, const CheckBox &estado)
{
    // setChecked does not emit clicked, so redrawing a box never runs its handler.
    caixa->setChecked(estado.checked);
    caixa->setEnabled(estado.enabled);
}

void JanelaExportacaoS8::mostra(QLineEdit *edit, const Edit &estado)
{
    // When the text already matches, setText is skipped so the cursor and selection of a user who
    // is typing stay put; it runs only when a handler changed the text.
    if (edit->text() != estado.text)
        edit->setText(estado.text);
    edit->setEnabled(estado.enabled);
}

} // namespace niv
