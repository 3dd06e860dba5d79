/*
 * Builds the Qt window for TForm3: two read-only path fields, each with a Localizar button, and
 * the OK and Cancelar buttons. Every click, and the dialog's own reject, runs the matching TForm3
 * handler through ExecutaEvento. After that the fields are copied back from the form's Edit1 and
 * Edit2 texts. The dialog ends only when the form reports itself closed, accepted or rejected as
 * the form's Aceito says, so the form holds the state and the window mirrors it.
 */
#include "reports/ui/template_dialog.h"

#include "base/ui/window_placement.h"
#include "base/ui/window_translator.h"
#include "fieldbook/guarded_call.h"
#include "reports/template_choice.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace niv {

namespace {

QLabel *rotulo(const char *nome, const QString &texto, QWidget *pai)
{
    auto *label = new QLabel(texto, pai);
    label->setObjectName(QString::fromLatin1(nome));
    return label;
}

QLineEdit *caminho(const char *nome, const QString &dica, QWidget *pai)
{
    // Read-only: a path is replaced through "Localizar", never typed.
    auto *edit = new QLineEdit(pai);
    edit->setObjectName(QString::fromLatin1(nome));
    edit->setReadOnly(true);
    edit->setToolTip(dica);
    edit->setMinimumWidth(380);
    return edit;
}

QPushButton *botao(const char *nome, const QString &texto, QWidget *pai)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    // With autoDefault off, a button does not become the dialog's default when it takes focus, so
    // Enter does not press it.
    b->setAutoDefault(false);
    return b;
}

} // namespace

JanelaModelos::JanelaModelos(TForm3 &formulario, Plataforma &plataforma, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_form(formulario), m_plataforma(plataforma)
{
    TForm3 &f = m_form;
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(f.Caption);
    setModal(true);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setVerticalSpacing(4);
    layout->addWidget(rotulo("Label1", f.Label1.caption, this), 0, 0);
    m_edit1 = caminho("Edit1", QStringLiteral("Modelo do Relatório de Nivelamento"), this);
    layout->addWidget(m_edit1, 0, 1);
    auto *bitBtn1 = botao("BitBtn1", QStringLiteral("Localizar"), this);
    layout->addWidget(bitBtn1, 0, 2);

    auto *secoes = new QVBoxLayout;
    secoes->setSpacing(0);
    secoes->addWidget(rotulo("Label2", f.Label2.caption, this));
    secoes->addWidget(rotulo("Label3", f.Label3.caption, this));
    layout->addLayout(secoes, 1, 0);
    m_edit2 = caminho("Edit2", QStringLiteral("Modelo do Relatório de Seções Transversais"), this);
    layout->addWidget(m_edit2, 1, 1);
    auto *bitBtn2 = botao("BitBtn2", QStringLiteral("Localizar"), this);
    layout->addWidget(bitBtn2, 1, 2);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    auto *button1 = botao("Button1", QStringLiteral("OK"), this);
    auto *button2 = botao("Button2", QStringLiteral("Cancelar"), this);
    botoes->addWidget(button1);
    botoes->addWidget(button2);
    layout->addLayout(botoes, 2, 0, 1, 3);

    connect(bitBtn1, &QPushButton::clicked, this, [this] { executa([this] { m_form.BitBtn1Click(); }); });
    connect(bitBtn2, &QPushButton::clicked, this, [this] { executa([this] { m_form.BitBtn2Click(); }); });
    connect(button1, &QPushButton::clicked, this, [this] { executa([this] { m_form.Button1Click(); }); });
    connect(button2, &QPushButton::clicked, this, [this] { executa([this] { m_form.Button2Click(); }); });

    setTabOrder(m_edit1, bitBtn1);
    setTabOrder(bitBtn1, m_edit2);
    setTabOrder(m_edit2, bitBtn2);
    setTabOrder(bitBtn2, button1);
    setTabOrder(button1, button2);

    // The fields show the form's paths before translation and sizing.
    mostra();
    TraduzJanela(this, QString::fromLatin1(TForm3::NomeClasse));
    // Sized after translation, so translated captions count in the hint, and never smaller than
    // 597 by 114.
    setFixedSize(sizeHint().expandedTo(QSize(597, 114)));
    CentraNaTela(this, parent);
    m_edit1->setFocus();
}

// Escape and the close box come here; rather than closing directly, the form's Cancelar handler
// runs, and the dialog closes only if executa then finds the form closed.
void JanelaModelos::reject()
{
    executa([this] { m_form.Button2Click(); });
}

// A handler that leaves the form open keeps the dialog up; the fields are refreshed from the form
// either way.
void JanelaModelos::executa(const std::function<void()> &handler)
{
    ExecutaEvento(m_plataforma, handler);
    mostra();
    if (m_form.Fechado())
        done(m_form.Aceito() ? QDialog::Accepted : QDialog::Rejected);
}

void JanelaModelos::mostra()
{
    m_edit1->setText(m_form.Edit1.text);
    m_edit2->setText(m_form.Edit2.text);
}

} // namespace niv
