/*
 * Builds the fixed-size update-history dialog: a thin top frame, an editable text area filled with
 * the history document as Markdown, and a bottom bar with a centred Fechar button. Mostra binds a
 * TaLog for the length of one exec. The button then hands the closing decision to that TaLog's
 * Button1Click and its ModalResult. The editor subclass refuses any drop or paste whose MIME data
 * carries URLs, while other text goes through QTextEdit's usual handling.
 */
#include "app/ui/history_window.h"

#include "base/ui/window_placement.h"
#include "app/update_history.h"

#include <QFrame>
#include <QMimeData>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace niv {

namespace {

// The history's editor: the user may type in it for the session, but files
// dropped or pasted on it are not taken in.
class EditorHistorico : public QTextEdit
{
public:
    using QTextEdit::QTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData *dados) const override
    {
        // Refusing URL data here makes a drag of files show as not accepted at all. Plain text
        // still passes through the base check.
        return !dados->hasUrls() && QTextEdit::canInsertFromMimeData(dados);
    }
    void insertFromMimeData(const QMimeData *dados) override
    {
        if (!dados->hasUrls())
            QTextEdit::insertFromMimeData(dados);
    }
};

} // namespace

JanelaHistorico::JanelaHistorico(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("aLog"));
    setWindowTitle(QStringLiteral("Histórico de Atualizações"));
    setFixedSize(822, 550);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *panel1 = new QFrame(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setFixedHeight(9);
    layout->addWidget(panel1);

    m_texto = new EditorHistorico(this);
    m_texto->setObjectName(QStringLiteral("WPRichText1"));
    m_texto->setFrameShape(QFrame::NoFrame);
    m_texto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont fonte(QStringLiteral("Arial"));
    fonte.setStyleHint(QFont::SansSerif);
    fonte.setPointSize(11);
    m_texto->document()->setDefaultFont(fonte);
    m_texto->document()->setDocumentMargin(24);
    m_texto->setMarkdown(DocumentoHistorico());
    layout->addWidget(m_texto, 1);

    auto *panel2 = new QFrame(this);
    panel2->setObjectName(QStringLiteral("Panel2"));
    panel2->setFixedHeight(41);
    auto *barra = new QHBoxLayout(panel2);
    auto *fechar = new QPushButton(QStringLiteral("Fechar"), panel2);
    fechar->setObjectName(QStringLiteral("Button1"));
    barra->addStretch();
    barra->addWidget(fechar);
    barra->addStretch();
    layout->addWidget(panel2);
    connect(fechar, &QPushButton::clicked, this, [this] {
        // With no TaLog bound, as when the button is clicked outside Mostra, the dialog simply
        // rejects.
        if (!m_aLog) {
            reject();
            return;
        }
        m_aLog->Button1Click();
        // A ModalResult of zero leaves the dialog open, since the handler chose no result.
        if (m_aLog->ModalResult != 0)
            done(m_aLog->ModalResult);
    });

    CentraNaTela(this, parent);
}

int JanelaHistorico::Mostra(TaLog &aLog)
{
    m_aLog = &aLog;
    const int resultado = exec();
    // Cleared once exec returns, so a later click cannot reach a TaLog that belonged to an earlier
    // showing.
    m_aLog = nullptr;
    return resultado;
}

} // namespace niv
