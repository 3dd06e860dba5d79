#include "fieldbook/ui/grid_view.h"

#include "base/ui/text_guard.h"
#include "fieldbook/book_texts.h"
#include "fieldbook/ui/key_codes.h"
#include "fieldbook/virtual_keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>

#include <algorithm>

namespace niv {

void CabecalhoLateral::DefineLargura(int largura)
{
    m_largura = largura;
    updateGeometry();
}

QSize CabecalhoLateral::sizeHint() const
{
    // Only the width counts for a row header; measuring the contents of a
    // large book's rows for the rest would be wasted on every refresh.
    return QSize(m_largura, defaultSectionSize());
}

VisaoGrade::VisaoGrade(ModeloGrade *modelo, QWidget *parent)
    : QTableView(parent), m_modelo(modelo), m_lateral(new CabecalhoLateral(this)),
      m_editor(new QLineEdit(viewport())), m_guarda(GuardaTexto::Instala(m_editor, CampoDaColuna(1)))
{
    setModel(modelo);
    setVerticalHeader(m_lateral);
    m_lateral->setSectionResizeMode(QHeaderView::Interactive);
    m_lateral->setDefaultSectionSize(20);
    m_lateral->setMinimumSectionSize(8);
    m_lateral->setSectionsClickable(false);
    m_lateral->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setFixedHeight(20);
    horizontalHeader()->setMinimumSectionSize(8);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setFocusPolicy(Qt::StrongFocus);

    m_editor->setObjectName(QStringLiteral("editorCelula"));
    m_editor->setFrame(false);
    // A thin frame marks the current cell, whose editor is always open.
    m_editor->setStyleSheet(QStringLiteral(
        "QLineEdit { border: 1px solid palette(highlight); padding: 0px 1px; }"));
    m_editor->hide();
    m_editor->installEventFilter(this);
    connect(m_editor, &QLineEdit::textEdited, this, [this](const QString &texto) {
        // What is typed is the cell's text at once, as the rules read it.
        if (!m_sincronizando && editorAberto())
            m_modelo->setData(m_modelo->Indice(grade().Col(), grade().Row()), texto);
    });

    // The corner holds the header of the row-kind column.
    if (auto *canto = findChild<QAbstractButton *>())
        canto->installEventFilter(this);
    horizontalHeader()->viewport()->installEventFilter(this);
    m_lateral->viewport()->installEventFilter(this);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &VisaoGrade::posicionaEditor);
    connect(m_lateral, &QHeaderView::sectionResized, this, &VisaoGrade::posicionaEditor);
}

void VisaoGrade::DefineLarguras(const QList<int> &larguras, double fator)
{
    for (qsizetype i = 0; i < larguras.size(); ++i) {
        const int largura = int(larguras[i] * fator + 0.5);
        if (i == 0)
            m_lateral->DefineLargura(largura);
        else
            setColumnWidth(int(i) - 1, largura);
    }
    updateGeometries();
}

QRect VisaoGrade::RetanguloCelula(int coluna, int linha) const
{
    const QModelIndex indice = m_modelo->Indice(coluna, linha);
    if (!indice.isValid())
        return QRect();
    return visualRect(indice).translated(viewport()->geometry().topLeft());
}

QPoint VisaoGrade::CelulaEm(const QPoint &posicao) const
{
    const QPoint p = posicao - viewport()->geometry().topLeft();
    const int linha = p.y() < 0 ? 0 : rowAt(p.y()) + 1;
    const int coluna = p.x() < 0 ? 0 : columnAt(p.x()) + 1;
    if (linha <= 0 && p.y() >= 0)
        return QPoint(-1, -1);
    if (coluna <= 0 && p.x() >= 0)
        return QPoint(-1, -1);
    return QPoint(coluna, linha);
}

bool VisaoGrade::CelulaPendente() const
{
    // Typed into the editor and still what the cell holds: a cell the book
    // has since moved from, or written itself, is not the user's to settle.
    const Grade &g = grade();
    return editorAberto() && m_editor->isVisible() && g.Col() == m_colunaEditor
           && g.Row() == m_linhaEditor && m_editor->text() == g.Cells(g.Col(), g.Row())
           && m_editor->text() != m_textoAssentado;
}

void VisaoGrade::MarcaAssentada()
{
    m_textoAssentado = grade().Cells(grade().Col(), grade().Row());
}

QPoint VisaoGrade::posicaoNaGrade(const QWidget *origem, const QPoint &posicao) const
{
    return origem->mapTo(this, posicao);
}

bool VisaoGrade::editorAberto() const
{
    const Grade &g = m_modelo->grade();
    return g.EditCol(g.Col()) && !g.RowSelect() && m_modelo->Indice(g.Col(), g.Row()).isValid();
}

bool VisaoGrade::executa(const std::function<void()> &evento)
{
    bool ok = true;
    if (executaEvento)
        ok = executaEvento(evento);
    else
        evento();
    Sincroniza();
    return ok;
}

void VisaoGrade::pedeMovimento(int coluna, int linha)
{
    executa([this, coluna, linha] {
        if (moveCursor)
            moveCursor(coluna, linha);
        else
            grade().SetCursor(coluna, linha);
    });
}

void VisaoGrade::Sincroniza()
{
    m_sincronizando = true;
    m_modelo->Atualiza();
    Grade &g = grade();
    const int coluna = g.Col();
    const int linha = g.Row();
    const int ultimaColuna = g.ColCount() - 1;
    const int ultimaLinha = g.RowCount() - 1;

    Retangulo s = g.Selection();
    if (g.RowSelect()) {
        s.esquerda = 1;
        s.direita = ultimaColuna;
    }
    s.esquerda = std::max(s.esquerda, 1);
    s.topo = std::max(s.topo, 1);
    s.direita = std::min(s.direita, ultimaColuna);
    s.base = std::min(s.base, ultimaLinha);
    QItemSelection selecao;
    if (s.esquerda <= s.direita && s.topo <= s.base)
        selecao.select(m_modelo->Indice(s.esquerda, s.topo), m_modelo->Indice(s.direita, s.base));
    selectionModel()->select(selecao, QItemSelectionModel::ClearAndSelect);
    const QModelIndex atual = m_modelo->Indice(coluna, linha);
    selectionModel()->setCurrentIndex(atual, QItemSelectionModel::NoUpdate);

    const bool moveu = coluna != m_colunaEditor || linha != m_linhaEditor;
    if (moveu && atual.isValid())
        scrollTo(atual);

    // The grid's focus as its window keeps it, also while a dialog of the
    // window is up: the focus comes back there when the window is active
    // again.
    const QWidget *focoDaJanela = window()->focusWidget();
    const bool gradeFocada = focoDaJanela == this || focoDaJanela == m_editor;
    if (editorAberto()) {
        m_guarda->DefineCampo(CampoDaColuna(coluna));
        const QString texto = g.Cells(coluna, linha);
        if (moveu) {
            m_textoAoEntrar = texto;
            m_textoAssentado = texto;
            m_editor->setText(texto);
            m_editor->selectAll();
        } else if (m_editor->text() != texto) {
            // The book itself wrote the cell: nothing typed is pending.
            m_textoAssentado = texto;
            m_editor->setText(texto);
            m_editor->selectAll();
        }
        m_editor->setAlignment(
            Qt::Alignment(m_modelo->data(atual, Qt::TextAlignmentRole).toInt()));
        posicionaEditor();
        m_editor->show();
        if (gradeFocada && !m_editor->hasFocus())
            m_editor->setFocus(Qt::OtherFocusReason);
    } else {
        // The focus stays in the grid while its editor goes away.
        if (gradeFocada)
            setFocus(Qt::OtherFocusReason);
        m_editor->hide();
    }
    m_colunaEditor = coluna;
    m_linhaEditor = linha;
    if (m_modelo->grade().Versao() != m_versaoVista) {
        m_versaoVista = m_modelo->grade().Versao();
        m_lateral->viewport()->update();
    }
    m_sincronizando = false;
}

void VisaoGrade::posicionaEditor()
{
    const QModelIndex atual = m_modelo->Indice(grade().Col(), grade().Row());
    if (atual.isValid())
        m_editor->setGeometry(visualRect(atual));
}

void VisaoGrade::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    posicionaEditor();
}

void VisaoGrade::updateGeometries()
{
    QTableView::updateGeometries();
    posicionaEditor();
}

void VisaoGrade::resizeEvent(QResizeEvent *evento)
{
    QTableView::resizeEvent(evento);
    posicionaEditor();
}

void VisaoGrade::focusInEvent(QFocusEvent *evento)
{
    QTableView::focusInEvent(evento);
    // The editor takes the focus only where it stays open: when the cursor
    // has just gone to a cell without one, the grid keeps the focus while
    // the editor goes away.
    if (m_editor->isVisible() && editorAberto())
        m_editor->setFocus(evento->reason());
}

int VisaoGrade::linhasPorPagina() const
{
    const int altura = std::max(rowHeight(std::max(grade().Row() - 1, 0)), 1);
    return std::max(viewport()->height() / altura, 1);
}

bool VisaoGrade::event(QEvent *evento)
{
    // Tab belongs to the grid (it moves between cells) before the focus chain
    // sees it.
    if (evento->type() == QEvent::KeyPress) {
        auto *tecla = static_cast<QKeyEvent *>(evento);
        if (tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab) {
            keyPressEvent(tecla);
            return true;
        }
    }
    return QTableView::event(evento);
}

bool VisaoGrade::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_editor) {
        if (evento->type() == QEvent::KeyPress) {
            auto *tecla = static_cast<QKeyEvent *>(evento);
            if (!processaTecla(tecla, true)) {
                // The editor types the key or moves its caret; a key it does
                // not use goes no further, the grid has had it already.
                static_cast<QObject *>(m_editor)->event(tecla);
            }
            tecla->accept();
            return true;
        }
        if (evento->type() == QEvent::ContextMenu) {
            // The cell editor is part of the grid: it opens the grid's
            // popup, not a menu of its own text.
            pedeMenu(static_cast<QContextMenuEvent *>(evento), m_editor);
            return true;
        }
        if (evento->type() == QEvent::ShortcutOverride) {
            // The grid's own shortcuts (copy and paste of rows) win over the
            // editor's copy and paste of its text.
            auto *tecla = static_cast<QKeyEvent *>(evento);
            const QKeySequence sequencia(tecla->keyCombination());
            const auto acoes = actions();
            for (const QAction *acao : acoes) {
                if (acao->isEnabled() && acao->shortcut().matches(sequencia) == QKeySequence::ExactMatch) {
                    tecla->ignore();
                    return true;
                }
            }
        }
        return false;
    }
    if (auto *canto = qobject_cast<QAbstractButton *>(objeto); canto && evento->type() == QEvent::Paint) {
        QPainter pintor(canto);
        QStyleOptionHeader opcao;
        opcao.initFrom(canto);
        // Drawn as the other fixed cells, not as a disabled button.
        opcao.state |= QStyle::State_Enabled;
        opcao.palette = horizontalHeader()->palette();
        opcao.rect = canto->rect();
        opcao.text = grade().Cells(0, 0);
        opcao.textAlignment = Qt::Alignment(
            m_modelo->headerData(0, Qt::Vertical, Qt::TextAlignmentRole).toInt());
        opcao.position = QStyleOptionHeader::OnlyOneSection;
        opcao.orientation = Qt::Horizontal;
        style()->drawControl(QStyle::CE_Header, &opcao, &pintor, canto);
        return true;
    }
    // The fixed row and column report the mouse too; the grid itself does
    // nothing with a press there beyond resizing.
    auto *origem = qobject_cast<QWidget *>(objeto);
    if (origem && (origem == horizontalHeader()->viewport() || origem == m_lateral->viewport())) {
        if (evento->type() == QEvent::MouseMove && mouseMovido) {
            const auto *mouse = static_cast<QMouseEvent *>(evento);
            mouseMovido(posicaoNaGrade(origem, mouse->position().toPoint()));
        } else if ((evento->type() == QEvent::MouseButtonPress
                    || evento->type() == QEvent::MouseButtonDblClick)
                   && mousePressionado) {
            const auto *mouse = static_cast<QMouseEvent *>(evento);
            const QPoint p = posicaoNaGrade(origem, mouse->position().toPoint());
            const bool duplo = evento->type() == QEvent::MouseButtonDblClick;
            executa([&] { mousePressionado(p, mouse->buttons(), mouse->modifiers(), duplo); });
        } else if (evento->type() == QEvent::ContextMenu) {
            pedeMenu(static_cast<QContextMenuEvent *>(evento), origem);
            return true;
        }
    }
    return QTableView::eventFilter(objeto, evento);
}

void VisaoGrade::keyPressEvent(QKeyEvent *evento)
{
    if (processaTecla(evento, false))
        evento->accept();
    else
        evento->ignore();
}

bool VisaoGrade::processaTecla(QKeyEvent *evento, bool noEditor)
{
    // Key down: the window's handler first, then the grid's own moves. A key
    // the handler clears is spent (it opened a dialog, say): the grid neither
    // moves nor types its character. A handler that fails stops the key too.
    int tecla = CodigoVirtual(evento->key(), evento->modifiers());
    if (tecla != 0 && teclaPressionada) {
        if (!executa([&] { teclaPressionada(tecla); }) || tecla == 0)
            return true;
    }
    // Shift+F10 asks for the popup as the menu key does.
    if (evento->key() == Qt::Key_F10 && evento->modifiers() == Qt::ShiftModifier) {
        abreMenuDoTeclado();
        return true;
    }
    const bool tratada = tecla != 0 && navega(tecla, evento->modifiers(), noEditor);

    // The character the key types.
    const QString texto = evento->text();
    const QChar original = CaractereDaTecla(evento->key(), evento->modifiers(), texto);
    if (original.isNull())
        return tratada;
    QChar caractere = original;
    if (caractereDigitado)
        executa([&] { caractereDigitado(caractere); });
    if (caractere.isNull())
        return true;
    switch (caractere.unicode()) {
    case 13:
    case 9:
        return true;
    case 27:
        if (editorAberto() && m_editor->text() != m_textoAoEntrar) {
            // Esc puts back the text the cell had when it was entered.
            m_editor->setText(m_textoAoEntrar);
            m_editor->selectAll();
            m_modelo->setData(m_modelo->Indice(grade().Col(), grade().Row()), m_textoAoEntrar);
        }
        return true;
    default:
        break;
    }
    if (!editorAberto())
        return true;
    if (noEditor && caractere == original)
        return tratada; // the editor types it (or acts on its control key)
    // A character changed by a handler, or typed while the grid itself had
    // the focus, goes into the editor as typed.
    if (caractere.unicode() == 8) {
        if (!noEditor)
            m_editor->backspace();
    } else if (caractere.unicode() >= 32) {
        m_editor->insert(caractere == original ? texto : QString(caractere));
    } else {
        return true; // a control key typed while the grid itself had the focus
    }
    m_modelo->setData(m_modelo->Indice(grade().Col(), grade().Row()), m_editor->text());
    if (!m_editor->hasFocus())
        m_editor->setFocus(Qt::OtherFocusReason);
    return true;
}

bool VisaoGrade::navega(int tecla, Qt::KeyboardModifiers modificadores, bool noEditor)
{
    const Grade &g = grade();
    const int coluna = g.Col();
    const int linha = g.Row();
    const int ultimaColuna = g.ColCount() - 1;
    const int ultimaLinha = g.RowCount() - 1;
    const bool ctrl = modificadores.testFlag(Qt::ControlModifier);
    const bool shift = modificadores.testFlag(Qt::ShiftModifier);
    // In the editor, Left and Right move the caret until it stands at the
    // edge of the text (or the whole text is selected).
    const int cursorEditor = m_editor->cursorPosition();
    const int tamanho = int(m_editor->text().size());
    const bool tudoSelecionado = m_editor->hasSelectedText() && m_editor->selectedText().size() == tamanho;
    const bool noInicio = !noEditor || tudoSelecionado
                          || (cursorEditor == 0 && !m_editor->hasSelectedText());
    const bool noFim = !noEditor || tudoSelecionado
                       || (cursorEditor == tamanho && !m_editor->hasSelectedText());

    int novaColuna = coluna;
    int novaLinha = linha;
    switch (tecla) {
    case vk::Up:
        novaLinha = linha - 1;
        break;
    case vk::Down:
        novaLinha = linha + 1;
        break;
    case vk::Left:
        if (!noInicio)
            return false;
        novaColuna = coluna - 1;
        break;
    case vk::Right:
        if (!noFim)
            return false;
        novaColuna = coluna + 1;
        break;
    case 33: // Page Up
        novaLinha = linha - linhasPorPagina();
        break;
    case 34: // Page Down
        novaLinha = linha + linhasPorPagina();
        break;
    case 36: // Home
        if (ctrl)
            novaLinha = 1;
        else if (noEditor)
            return false;
        else
            novaColuna = 1;
        break;
    case 35: // End
        if (ctrl)
            novaLinha = ultimaLinha;
        else if (noEditor)
            return false;
        else
            novaColuna = ultimaColuna;
        break;
    case vk::Tab:
        if (ctrl)
            return false;
        if (shift) {
            if (coluna > 1) {
                novaColuna = coluna - 1;
            } else if (linha > 1) {
                novaColuna = ultimaColuna;
                novaLinha = linha - 1;
            } else {
                focusNextPrevChild(false);
                return true;
            }
        } else {
            if (coluna < ultimaColuna) {
                novaColuna = coluna + 1;
            } else if (linha < ultimaLinha) {
                novaColuna = 1;
                novaLinha = linha + 1;
            } else {
                focusNextPrevChild(true);
                return true;
            }
        }
        break;
    default:
        return false;
    }
    novaColuna = std::clamp(novaColuna, 1, std::max(ultimaColuna, 1));
    novaLinha = std::clamp(novaLinha, 1, std::max(ultimaLinha, 1));
    if (novaColuna != coluna || novaLinha != linha)
        pedeMovimento(novaColuna, novaLinha);
    return true;
}

void VisaoGrade::pressiona(QMouseEvent *evento, bool duplo)
{
    const QPoint posicao = posicaoNaGrade(viewport(), evento->position().toPoint());
    // The press happens where the mouse last moved.
    if (mouseMovido)
        mouseMovido(posicao);
    const Qt::MouseButton botao = evento->button();
    const Qt::KeyboardModifiers teclas = evento->modifiers();
    // The grid's own handling first, under the mode in force before the
    // press; when it fails (a cell-leave rule refused the move), the
    // window's handler does not run.
    const bool ok = executa([&] {
        if (pressionaGrade) {
            pressionaGrade(posicao, botao, teclas);
        } else if (botao == Qt::LeftButton) {
            const QPoint celula = CelulaEm(posicao);
            if (celula.x() >= 1 && celula.y() >= 1) {
                if (moveCursor)
                    moveCursor(celula.x(), celula.y());
                else
                    grade().SetCursor(celula.x(), celula.y());
            }
        }
    });
    if (ok && mousePressionado)
        executa([&] { mousePressionado(posicao, evento->buttons(), teclas, duplo); });
    m_arrastando = botao == Qt::LeftButton;
    if (!hasFocus() && !m_editor->hasFocus())
        setFocus(Qt::MouseFocusReason);
}

void VisaoGrade::mousePressEvent(QMouseEvent *evento)
{
    pressiona(evento, false);
    evento->accept();
}

void VisaoGrade::mouseDoubleClickEvent(QMouseEvent *evento)
{
    pressiona(evento, true);
    evento->accept();
}

void VisaoGrade::mouseMoveEvent(QMouseEvent *evento)
{
    const QPoint posicao = posicaoNaGrade(viewport(), evento->position().toPoint());
    if (mouseMovido)
        mouseMovido(posicao);
    // Dragging with range selection stretches the selection from the cursor.
    if (m_arrastando && evento->buttons().testFlag(Qt::LeftButton) && grade().RangeSelect()) {
        const QPoint celula = CelulaEm(posicao);
        const Retangulo antes = grade().Selection();
        if (celula.x() >= 1 && celula.y() >= 1) {
            grade().EstendeSelecao(celula.x(), celula.y());
            if (!(grade().Selection() == antes))
                Sincroniza();
        }
    }
    evento->accept();
}

void VisaoGrade::mouseReleaseEvent(QMouseEvent *evento)
{
    m_arrastando = false;
    evento->accept();
}

void VisaoGrade::contextMenuEvent(QContextMenuEvent *evento)
{
    pedeMenu(evento, viewport());
    evento->accept();
}

void VisaoGrade::pedeMenu(const QContextMenuEvent *evento, const QWidget *origem)
{
    if (evento->reason() == QContextMenuEvent::Keyboard) {
        abreMenuDoTeclado();
        return;
    }
    if (!menuContexto)
        return;
    // A right-click: the popup follows the mouse, also over the cell editor.
    if (mouseMovido)
        mouseMovido(posicaoNaGrade(origem, evento->pos()));
    menuContexto(evento->globalPos(), false);
}

void VisaoGrade::abreMenuDoTeclado()
{
    if (!menuContexto)
        return;
    // At the current cell, where the user is typing.
    const QModelIndex atual = m_modelo->Indice(grade().Col(), grade().Row());
    const QPoint canto = atual.isValid() ? visualRect(atual).bottomLeft() : QPoint();
    menuContexto(viewport()->mapToGlobal(canto), true);
}

} // namespace niv
