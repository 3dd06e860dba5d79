/*
 * Shows a TForm2's downloaded file in a read-only viewer and lets the user choose the stretch to
 * import with six buttons that run TForm2's handlers. The file's lines go into the viewer in
 * slices of 4096 lines, one slice per event-loop turn. The form keeps its selection as offsets;
 * InicioLinhas gives each line's starting offset. posicaoDocumento turns those offsets into viewer
 * positions, and selecaoDoUsuario turns viewer positions back into offsets. After each handler the
 * dialog redraws the caption and the enabled buttons and reselects the form's stretch. It closes
 * once the form is Encerrado: rejected when ImportacaoCancelada is 1, accepted otherwise.
 */
#include "exchange/ui/stretch_selection_dialog.h"

#include "base/dictionary.h"
#include "base/ui/window_translator.h"
#include "exchange/stretch_selection.h"
#include "fieldbook/field_book.h"
#include "fieldbook/guarded_call.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace niv {

namespace {

// Both captions at the top use this centred, bold, 16-pixel style.
QLabel *rotulo(const QString &nome, const QString &texto, QWidget *pai)
{
    auto *label = new QLabel(texto, pai);
    label->setObjectName(nome);
    label->setAlignment(Qt::AlignCenter);
    QFont fonte = label->font();
    fonte.setBold(true);
    fonte.setPixelSize(16);
    label->setFont(fonte);
    return label;
}

} // namespace

SelecaoTrechosDialogo::SelecaoTrechosDialogo(TForm2 &formulario, Plataforma &plataforma,
                                             QWidget *parent)
    : QDialog(parent), m_form(formulario), m_plataforma(plataforma)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(m_form.Caption);
    setWindowState(Qt::WindowMaximized);

    auto *layout = new QVBoxLayout(this);

    auto *groupBox1 = new QGroupBox(this);
    groupBox1->setObjectName(QStringLiteral("GroupBox1"));
    groupBox1->setMinimumHeight(57);
    auto *layoutTopo = new QVBoxLayout(groupBox1);
    layoutTopo->addWidget(rotulo(QStringLiteral("Label1"), m_form.Label1.caption, groupBox1));
    m_label2 = rotulo(QStringLiteral("Label2"), m_form.Label2.caption, groupBox1);
    layoutTopo->addWidget(m_label2);
    // The work buffer lives in the dialog's state; its widget is never shown.
    auto *re3 = new QPlainTextEdit(groupBox1);
    re3->setObjectName(QStringLiteral("re3"));
    re3->setReadOnly(true);
    re3->setLineWrapMode(QPlainTextEdit::NoWrap);
    re3->hide();
    layout->addWidget(groupBox1);

    m_re2 = new QPlainTextEdit(this);
    m_re2->setObjectName(QStringLiteral("re2"));
    m_re2->setReadOnly(true);
    // Undo is off and only selection is allowed: the user can select text but not edit it, and
    // each selection is passed back to the form.
    m_re2->setUndoRedoEnabled(false);
    m_re2->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_re2->setWordWrapMode(QTextOption::NoWrap);
    m_re2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_re2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_re2->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont courier(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPixelSize(11);
    m_re2->setFont(courier);
    // The chosen stretch stays highlighted while a button has the focus.
    QPalette paleta = m_re2->palette();
    paleta.setColor(QPalette::Inactive, QPalette::Highlight,
                    paleta.color(QPalette::Active, QPalette::Highlight));
    paleta.setColor(QPalette::Inactive, QPalette::HighlightedText,
                    paleta.color(QPalette::Active, QPalette::HighlightedText));
    m_re2->setPalette(paleta);
    // Stretch factor 1 gives the viewer all the spare height between the two group boxes.
    layout->addWidget(m_re2, 1);

    auto *groupBox2 = new QGroupBox(this);
    groupBox2->setObjectName(QStringLiteral("GroupBox2"));
    groupBox2->setMinimumHeight(52);
    auto *layoutBotoes = new QHBoxLayout(groupBox2);
    // Each entry holds an object name, a caption, the TForm2 handler and a minimum width in
    // pixels. m_botoes keeps the buttons in table order, so index i is Button(i+1) for botao and
    // sincroniza.
    struct Botao
    {
        const char *nome;
        QString texto;
        void (TForm2::*handler)();
        int largura;
    };
    const Botao botoes[] = {
        {"Button1", QStringLiteral("<- Anterior"), &TForm2::Button1Click, 85},
        {"Button2", QStringLiteral("Proximo ->"), &TForm2::Button2Click, 85},
        {"Button3", QStringLiteral("Importar BF"), &TForm2::Button3Click, 85},
        {"Button4", QStringLiteral("Importar BFFB"), &TForm2::Button4Click, 85},
        {"Button5", QStringLiteral("Importar BFFB -> BF"), &TForm2::Button5Click, 110},
        {"Button6", QStringLiteral("Cancelar"), &TForm2::Button6Click, 85},
    };
    for (const Botao &b : botoes) {
        const QString nome = QString::fromLatin1(b.nome);
        auto *botao = new QPushButton(b.texto, groupBox2);
        botao->setObjectName(nome);
        botao->setAutoDefault(false);
        botao->setMinimumWidth(b.largura);
        // The member pointer is captured by value, so each button calls executa with its own
        // handler.
        connect(botao, &QPushButton::clicked, this, [this, h = b.handler] { executa(h); });
        layoutBotoes->addWidget(botao);
        m_botoes.push_back(botao);
    }
    // The trailing stretch keeps the buttons packed to the left.
    layoutBotoes->addStretch();
    layout->addWidget(groupBox2);

    // The tab order starts at Importar BF, then Anterior and Proximo, then the other imports, and
    // ends at Cancelar.
    setTabOrder(m_botoes[2], m_botoes[0]);
    setTabOrder(m_botoes[0], m_botoes[1]);
    setTabOrder(m_botoes[1], m_botoes[3]);
    setTabOrder(m_botoes[3], m_botoes[4]);
    setTabOrder(m_botoes[4], m_botoes[5]);

    // Captions and hints in the interface's language. The viewer's text is
    // the downloaded file, which no dictionary entry names, so it is left
    // out rather than read whole for a lookup.
    TraduzJanela(this, QStringLiteral("TForm2"), TraduzTitulo | TraduzDica, Dicionario::global());

    // The document is filled a slice of lines at a time, so the whole file
    // never exists as one more text.
    auto *documento = new QTextDocument(m_re2);
    documento->setDocumentLayout(new QPlainTextDocumentLayout(documento));
    documento->setUndoRedoEnabled(false);
    documento->setDefaultFont(m_re2->font());
    m_re2->setDocument(documento);
    // The line starts are read once before loading. Block n of the viewer must match entry n, and
    // the starts must ascend, for the upper_bound lookup.
    m_inicioLinha = m_form.InicioLinhas();
    // The first slice loads here; carregaFatia schedules the remaining slices itself.
    carregaFatia();
    // Both signals are needed: a click that only moves the cursor and leaves no selection emits
    // cursorPositionChanged but not selectionChanged.
    connect(m_re2, &QPlainTextEdit::selectionChanged, this,
            &SelecaoTrechosDialogo::selecaoDoUsuario);
    connect(m_re2, &QPlainTextEdit::cursorPositionChanged, this,
            &SelecaoTrechosDialogo::selecaoDoUsuario);
    sincroniza();
}

SelecaoTrechosDialogo::~SelecaoTrechosDialogo() = default;

QPushButton *SelecaoTrechosDialogo::botao(int numero) const
{
    // Numbers run from 1 like the object names; any number outside 1..6 gives nullptr.
    return numero >= 1 && numero <= int(m_botoes.size()) ? m_botoes[size_t(numero - 1)] : nullptr;
}

void SelecaoTrechosDialogo::carregaFatia()
{
    // Once a button has ended the dialog its lines are the chosen stretch,
    // no longer the file shown.
    const QStringList &linhas = m_form.re2;
    // Loading stops here, which also ends the chain of single-shot timers.
    if (m_form.Encerrado() || m_carregadas >= linhas.size())
        return;
    constexpr qsizetype fatia = 4096;
    const qsizetype fim = std::min(linhas.size(), m_carregadas + fatia);
    QString texto;
    // Every line but the very first gets a break before it, so each slice continues the last block
    // of the one before. For 10000 lines the slices cover 0-4095, 4096-8191 and 8192-9999, over
    // three turns.
    for (qsizetype j = m_carregadas; j < fim; ++j) {
        if (j > 0)
            texto += u'\n';
        texto += linhas[j];
    }
    // Appending text can emit the viewer's cursor signals; the flag keeps selecaoDoUsuario from
    // sending them back to the form.
    m_mudandoSelecao = true;
    QTextCursor cursor(m_re2->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(texto);
    m_mudandoSelecao = false;
    m_carregadas = fim;

    // A selection whose end had not loaded is drawn again now that more lines are in. It scrolls
    // only if its start was still missing when the scroll was asked for.
    if (m_selecaoPendente)
        mostraSelecao(m_rolagemPendente);
    // Queuing the next slice with a zero delay returns to the event loop between slices, so the
    // window paints and answers input while loading.
    if (m_carregadas < linhas.size())
        QTimer::singleShot(0, this, &SelecaoTrechosDialogo::carregaFatia);
}

bool SelecaoTrechosDialogo::posicaoDocumento(qint64 deslocamento, int &posicao) const
{
    const QTextDocument *documento = m_re2->document();
    // The default is the document's end, which is also the answer for any offset when there is no
    // line table.
    posicao = std::max(documento->characterCount() - 1, 0);
    if (m_inicioLinha.empty())
        return true;
    // Offsets at or below zero map to the start without a lookup.
    if (deslocamento <= 0) {
        posicao = 0;
        return true;
    }
    const auto apos = std::upper_bound(m_inicioLinha.begin(), m_inicioLinha.end(), deslocamento);
    const auto linha = qsizetype(apos - m_inicioLinha.begin()) - 1;
    // That line has not been appended yet; false tells the caller to try again after a later
    // slice.
    if (linha >= m_carregadas)
        return false;
    const QTextBlock bloco = documento->findBlockByNumber(int(linha));
    if (!bloco.isValid())
        return false;
    // An offset inside a line break stands at the end of its line.
    const qint64 coluna = std::min<qint64>(deslocamento - m_inicioLinha[size_t(linha)],
                                           bloco.length() - 1);
    posicao = int(bloco.position() + coluna);
    return true;
}

void SelecaoTrechosDialogo::mostraSelecao(bool rolar)
{
    int inicio = 0, fim = 0;
    const bool inicioCarregado = posicaoDocumento(m_form.SelStart(), inicio);
    const bool fimCarregado = posicaoDocumento(m_form.SelStart() + m_form.SelLength(), fim);
    // The selection is redone after later slices while its end is missing. The scroll is owed only
    // if the start was missing too.
    m_selecaoPendente = !fimCarregado;
    m_rolagemPendente = rolar && !inicioCarregado;

    m_mudandoSelecao = true;
    // The scroll positions are saved before setTextCursor, which scrolls to make the cursor
    // visible.
    const int vertical = m_re2->verticalScrollBar()->value();
    const int horizontal = m_re2->horizontalScrollBar()->value();
    // The cursor rests at the start of the stretch, so that is what scrolls
    // into view; text appended while the file loads does not move it.
    QTextCursor cursor(m_re2->document());
    cursor.setKeepPositionOnInsert(true);
    cursor.setPosition(fim);
    cursor.setPosition(inicio, QTextCursor::KeepAnchor);
    m_re2->setTextCursor(cursor);
    if (rolar && inicioCarregado) {
        // The vertical bar of a non-wrapping QPlainTextEdit counts lines, so the block number puts
        // the stretch's first line at the top.
        m_re2->verticalScrollBar()->setValue(cursor.blockNumber());
        m_re2->horizontalScrollBar()->setValue(0);
    } else if (!rolar) {
        // Showing the rest of a selection as it loads leaves the view where
        // the user has it.
        m_re2->verticalScrollBar()->setValue(vertical);
        m_re2->horizontalScrollBar()->setValue(horizontal);
    }
    m_mudandoSelecao = false;
}

void SelecaoTrechosDialogo::selecaoDoUsuario()
{
    // Changes the dialog makes itself are ignored, and so is everything when there is no line
    // table to map through.
    if (m_mudandoSelecao || m_inicioLinha.empty())
        return;
    const QTextCursor cursor = m_re2->textCursor();
    // An offset is the line's start plus the column. A block with no entry in the table maps to 0.
    auto deslocamento = [&](int posicao) -> qint64 {
        const QTextBlock bloco = m_re2->document()->findBlock(posicao);
        const int linha = bloco.blockNumber();
        if (linha < 0 || size_t(linha) >= m_inicioLinha.size())
            return 0;
        return m_inicioLinha[size_t(linha)] + (posicao - bloco.position());
    };
    const qint64 inicio = deslocamento(cursor.selectionStart());
    m_form.SetSelecao(inicio, deslocamento(cursor.selectionEnd()) - inicio);
}

void SelecaoTrechosDialogo::sincroniza()
{
    m_label2->setText(m_form.Label2.caption);
    // The states are in the same order as the button table, so index i pairs each button with its
    // own state.
    const Controle *estados[] = {&m_form.Button1, &m_form.Button2, &m_form.Button3,
                                 &m_form.Button4, &m_form.Button5, &m_form.Button6};
    for (size_t i = 0; i < m_botoes.size(); ++i)
        m_botoes[i]->setEnabled(estados[i]->enabled);
}

void SelecaoTrechosDialogo::executa(void (TForm2::*handler)())
{
    TForm2 &form = m_form;
    ExecutaEvento(m_plataforma, [&form, handler] { (form.*handler)(); });
    if (m_form.Encerrado()) {
        // done() does not call reject(), so FormClose runs only when the user closes the window,
        // not when a button ends the form.
        done(m_form.caderneta().ImportacaoCancelada == 1 ? QDialog::Rejected : QDialog::Accepted);
        return;
    }
    sincroniza();
    // The handler may have moved the form's stretch. It is reselected and scrolled into view, and
    // focus goes back to the viewer.
    mostraSelecao(true);
    m_re2->setFocus(Qt::OtherFocusReason);
}

void SelecaoTrechosDialogo::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // The stretches are found once, when the dialog first shows; coming
    // back to it from another window keeps the stretch the user chose.
    if (!m_ativada) {
        m_ativada = true;
        // If FormActivate already ends the form, executa closes the dialog from inside this first
        // show.
        executa(&TForm2::FormActivate);
    }
}

void SelecaoTrechosDialogo::reject()
{
    TForm2 &form = m_form;
    // Escape or the close button gives the form its FormClose before the dialog closes as
    // rejected.
    ExecutaEvento(m_plataforma, [&form] { form.FormClose(); });
    QDialog::reject();
}

} // namespace niv
