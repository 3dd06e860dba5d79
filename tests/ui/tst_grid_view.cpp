/*
 * Exercises the grid model and view against a Grade: turning keys into codes and characters,
 * mapping indexes over a book of 100,000 rows, and a view whose line editor stays open on the
 * cursor cell. preparaVisao builds a fresh Grade, ModeloGrade and VisaoGrade for each view test.
 * It routes every move through a moveCursor hook that records the requested cell, may throw
 * through recusa, and only then sets the grid cursor. Errors thrown there pass through
 * ExecutaEvento to the scripted platform. Tests then send real key and mouse events to the editor
 * or viewport and check the grid, the recorded moves and where the focus lands.
 */
#include "base/errors.h"
#include "fieldbook/guarded_call.h"
#include "fieldbook/ui/grid_model.h"
#include "fieldbook/ui/grid_view.h"
#include "fieldbook/ui/key_codes.h"
#include "fieldbook/virtual_keys.h"
#include "support/scripted_platform.h"

#include <QAction>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

using namespace niv;

// The grid model and view over a field-book grid: a large book, the editor
// that is always open, and every move asked of the field book.
class TestGridView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void codigosDeTecla_data();
    void codigosDeTecla();
    void caractereDaTecla();
    void modeloDeCemMilLinhas();
    void atualizaMantemRolagemECursor();
    void editorSempreAbertoEscreveNaGrade();
    void movimentosPassamPelaCaderneta();
    void movimentoRecusadoMantemCursor();
    void direitaEsquerdaNoTextoDoEditor();
    void ganchosDeTeclado();
    void atalhosDaGradeValemNoEditor();
    void colunaSomenteLeituraNaoTemEditor();
    void focoFicaNaGradeEntreOutrosControles();
    void retanguloECelulaSobOMouse();

private:
    // Owned per test: preparaVisao fills the grid, model and view, and cleanup resets them.
    std::unique_ptr<Grade> grade;
    std::unique_ptr<ModeloGrade> modelo;
    std::unique_ptr<VisaoGrade> visao;
    std::unique_ptr<PlataformaRoteirizada> plataforma;
    // Every cell the view asked to move to, in order, including moves that recusa then refused.
    QList<QPoint> movimentos;
    std::function<void(int, int)> recusa; // throws to refuse a move

    QLineEdit *editor() const { return visao->editor(); }
    // Builds a shown, active and focused view over a fresh grid with the given row count.
    void preparaVisao(int linhas);
};

void TestGridView::init()
{
    // A fresh scripted platform per test, so errors recorded in one test do not reach the next.
    plataforma = std::make_unique<PlataformaRoteirizada>();
    movimentos.clear();
    // Cleared so every move is accepted unless a test installs a refusal.
    recusa = nullptr;
}

void TestGridView::cleanup()
{
    // Destroyed in reverse order of construction: the view uses the model and the model reads the
    // grid, so each goes before what it depends on.
    visao.reset();
    modelo.reset();
    grade.reset();
    plataforma.reset();
}

void TestGridView::preparaVisao(int linhas)
{
    // 11 columns (0 to 10) and the given row count; row 0 and column 0 are the fixed headers, and
    // row 0 is filled with H0 to H10.
    grade = std::make_unique<Grade>(11, linhas);
    for (int c = 0; c < 11; ++c)
        grade->SetCells(c, 0, QStringLiteral("H%1").arg(c));
    modelo = std::make_unique<ModeloGrade>(*grade);
    modelo->DefineCentradas({2, 3, 4});
    visao = std::make_unique<VisaoGrade>(modelo.get());
    // The moves go through a stand-in of the field book's cursor rule.
    visao->executaEvento = [this](const std::function<void()> &evento) {
        return ExecutaEvento(*plataforma, evento);
    };
    // The request is recorded first, so a refused move still shows in movimentos; when recusa
    // throws, SetCursor is skipped and the grid keeps its cursor.
    visao->moveCursor = [this](int coluna, int linha) {
        movimentos.append(QPoint(coluna, linha));
        if (recusa)
            recusa(coluna, linha);
        grade->SetCursor(coluna, linha);
    };
    visao->resize(700, 400);
    visao->show();
    // Focus and key checks need a shown, active window; without these waits setFocus may not take
    // effect.
    QVERIFY(QTest::qWaitForWindowExposed(visao.get()));
    visao->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(visao.get()));
    // Sincroniza first puts the current index and the editor on the grid's cursor; setFocus on the
    // view then hands the focus to the editor, which QTRY waits for.
    visao->Sincroniza();
    visao->setFocus();
    QTRY_VERIFY(editor()->hasFocus());
}

void TestGridView::codigosDeTecla_data()
{
    // Each row pairs a Qt key and whether it came from the keypad with the code the view must
    // report. Digits, minus and period differ between the keypad and the main row, and keypad
    // Enter reports the same code as Return.
    QTest::addColumn<int>("tecla");
    QTest::addColumn<bool>("tecladoNumerico");
    QTest::addColumn<int>("codigo");

    QTest::newRow("keypad 0") << int(Qt::Key_0) << true << 96;
    QTest::newRow("keypad 7") << int(Qt::Key_7) << true << 103;
    QTest::newRow("main 0") << int(Qt::Key_0) << false << 48;
    QTest::newRow("main 7") << int(Qt::Key_7) << false << 55;
    QTest::newRow("keypad minus") << int(Qt::Key_Minus) << true << int(vk::Subtract);
    QTest::newRow("main minus") << int(Qt::Key_Minus) << false << int(vk::OemMinus);
    QTest::newRow("keypad point") << int(Qt::Key_Period) << true << int(vk::Decimal);
    QTest::newRow("main period") << int(Qt::Key_Period) << false << int(vk::OemPeriod);
    QTest::newRow("F9") << int(Qt::Key_F9) << false << int(vk::F9);
    QTest::newRow("F12") << int(Qt::Key_F12) << false << int(vk::F12);
    QTest::newRow("Down") << int(Qt::Key_Down) << false << int(vk::Down);
    QTest::newRow("Insert") << int(Qt::Key_Insert) << false << int(vk::Insert);
    QTest::newRow("Return") << int(Qt::Key_Return) << false << int(vk::Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true << int(vk::Return);
    QTest::newRow("letter") << int(Qt::Key_Q) << false << int('Q');
    // A key with no mapping reports 0.
    QTest::newRow("unknown") << int(Qt::Key_Launch0) << false << 0;
}

void TestGridView::codigosDeTecla()
{
    QFETCH(int, tecla);
    QFETCH(bool, tecladoNumerico);
    QFETCH(int, codigo);
    QCOMPARE(CodigoVirtual(tecla, tecladoNumerico ? Qt::KeypadModifier : Qt::NoModifier), codigo);
}

void TestGridView::caractereDaTecla()
{
    // With Control held, a letter yields its control character even when the event text is the
    // plain letter; Delete and keys with no text yield a null character.
    QCOMPARE(CaractereDaTecla(Qt::Key_C, Qt::ControlModifier, QStringLiteral("c")), QChar(3));
    QCOMPARE(CaractereDaTecla(Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16")), QChar(22));
    QCOMPARE(CaractereDaTecla(Qt::Key_7, Qt::KeypadModifier, QStringLiteral("7")), QChar(u'7'));
    QCOMPARE(CaractereDaTecla(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")), QChar(13));
    QVERIFY(CaractereDaTecla(Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f")).isNull());
    QVERIFY(CaractereDaTecla(Qt::Key_Down, Qt::NoModifier, QString()).isNull());
}

void TestGridView::modeloDeCemMilLinhas()
{
    // Grid column c and row r are model column c-1 and row r-1, so 11 grid columns give 10 model
    // columns and 100,000 grid rows give 99,999 model rows.
    Grade g(11, 100000);
    for (int r = 1; r < 100000; ++r)
        g.SetCells(2, r, QString::number(r));
    g.SetCells(12, 70000, QStringLiteral("1.10000")); // a hidden thread
    // Column 0 of row 70000 becomes that row's vertical header, read back at model row 69999.
    g.SetCells(0, 70000, QStringLiteral("RÉ"));
    // Row 0 of grid column 3 becomes the horizontal header of model column 2.
    g.SetCells(3, 0, QStringLiteral("Mira Interm."));
    g.SetEditCol(5, false);
    ModeloGrade m(g);
    m.DefineCentradas({2});

    // Row 0 and column 0 are the headers; only the shown columns are cells.
    QCOMPARE(m.rowCount(), 99999);
    QCOMPARE(m.columnCount(), 10);
    QCOMPARE(m.data(m.Indice(2, 70000)).toString(), QStringLiteral("70000"));
    // Worked mapping: grid cell (2, 70000) is model row 69999, column 1.
    QCOMPARE(m.Indice(2, 70000), m.index(69999, 1));
    QCOMPARE(m.headerData(69999, Qt::Vertical).toString(), QStringLiteral("RÉ"));
    QCOMPARE(m.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Mira Interm."));
    // Model column 11 would be grid column 12, the hidden one, so no valid index exists for it.
    QVERIFY(!m.index(69999, 11).isValid());
    QCOMPARE(m.data(m.Indice(2, 1), Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
             int(Qt::AlignHCenter));
    QCOMPARE(m.data(m.Indice(1, 1), Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
             int(Qt::AlignLeft));
    // SetEditCol(5, false) removes the editable flag for that column; column 4 keeps it.
    QVERIFY(!(m.flags(m.Indice(5, 10)) & Qt::ItemIsEditable));
    QVERIFY(m.flags(m.Indice(4, 10)) & Qt::ItemIsEditable);

    // Writing a cell through the model keeps the hidden columns of its row.
    QVERIFY(m.setData(m.Indice(4, 70000), QStringLiteral("1.2")));
    QCOMPARE(g.Cells(4, 70000), QStringLiteral("1.2"));
    QCOMPARE(g.Cells(12, 70000), QStringLiteral("1.10000"));

    // Rows the field book adds and removes reach the views as such.
    QSignalSpy inseridas(&m, &QAbstractItemModel::rowsInserted);
    QSignalSpy removidas(&m, &QAbstractItemModel::rowsRemoved);
    QSignalSpy mudadas(&m, &QAbstractItemModel::dataChanged);
    m.Atualiza();
    QCOMPARE(mudadas.count(), 0); // nothing changed since the model's own write
    // Two rows appended, 100,000 to 100,002 grid rows: rowsInserted carries first 99999 and last
    // 100000, and the model grows to 100,001 rows.
    g.SetRowCount(100002);
    m.Atualiza();
    QCOMPARE(inseridas.count(), 1);
    QCOMPARE(inseridas[0][1].toInt(), 99999);
    QCOMPARE(inseridas[0][2].toInt(), 100000);
    QCOMPARE(m.rowCount(), 100001);
    // Three removals at row 5 shift grid row 8 up to row 5, hence the value 8 below; Atualiza
    // reports them as one removal.
    g.RemoveLinha(5);
    g.RemoveLinha(5);
    g.RemoveLinha(5);
    m.Atualiza();
    QCOMPARE(removidas.count(), 1);
    QCOMPARE(m.rowCount(), 99998);
    QCOMPARE(m.data(m.Indice(2, 5)).toString(), QStringLiteral("8"));
    // Only a lower bound is checked on the dataChanged signals sent by the later updates.
    QVERIFY(mudadas.count() >= 2);
}

void TestGridView::atualizaMantemRolagemECursor()
{
    preparaVisao(100000);
    for (int r = 1; r < 100000; ++r)
        grade->SetCells(1, r, QStringLiteral("P%1").arg(r));
    grade->SetCursor(3, 50000);
    visao->Sincroniza();
    QCOMPARE(visao->currentIndex(), modelo->Indice(3, 50000));
    QVERIFY(editor()->isVisible());
    const int rolagem = visao->verticalScrollBar()->value();
    // The cursor sits deep in the book, so the view must have scrolled far down to show it.
    QVERIFY(rolagem > 40000);

    // The field book inserts a row above and changes the cursor's cell.
    grade->InsereLinha(10);
    grade->SetCells(3, 50000, QStringLiteral("1.50000"));
    visao->Sincroniza();
    // One more grid row, 100,001 in all, so 100,000 model rows.
    QCOMPARE(modelo->rowCount(), 100000);
    // Scroll position and current index stay on grid row 50000 although the rows below 10 moved
    // down by one, and the editor shows the cell's new text.
    QCOMPARE(visao->verticalScrollBar()->value(), rolagem);
    QCOMPARE(visao->currentIndex(), modelo->Indice(3, 50000));
    QCOMPARE(editor()->text(), QStringLiteral("1.50000"));
    // The old row 10 now sits at row 11.
    QCOMPARE(modelo->data(modelo->Indice(1, 11)).toString(), QStringLiteral("P10"));

    // Keys move through the large book as through a small one.
    QTest::keyClick(editor(), Qt::Key_End, Qt::ControlModifier);
    // Control+End reaches the last grid row, 100000.
    QCOMPARE(grade->Row(), 100000);
    // The editor is already on that cell, so typing writes it straight into the grid.
    QTest::keyClicks(editor(), "2.5");
    QCOMPARE(grade->Cells(3, 100000), QStringLiteral("2.5"));
}

void TestGridView::editorSempreAbertoEscreveNaGrade()
{
    preparaVisao(5);
    grade->SetCells(2, 1, QStringLiteral("1.00000"));
    grade->SetCursor(2, 1);
    visao->Sincroniza();
    QVERIFY(editor()->isVisible());
    QCOMPARE(editor()->text(), QStringLiteral("1.00000"));
    // The editor covers exactly the current cell's rectangle.
    QCOMPARE(editor()->geometry(), visao->visualRect(modelo->Indice(2, 1)));
    // Typing replaces the text selected on entering; the cell follows at once.
    QTest::keyClicks(editor(), "1.25");
    QCOMPARE(grade->Cells(2, 1), QStringLiteral("1.25"));
    // Escape restores the text the cell had when it was entered, in both the grid and the editor.
    QTest::keyClick(editor(), Qt::Key_Escape);
    QCOMPARE(grade->Cells(2, 1), QStringLiteral("1.00000"));
    QCOMPARE(editor()->text(), QStringLiteral("1.00000"));
    // The editor follows the cursor and keeps the focus.
    QTest::keyClick(editor(), Qt::Key_Down);
    QCOMPARE(grade->Row(), 2);
    QVERIFY(editor()->hasFocus());
    QCOMPARE(editor()->geometry(), visao->visualRect(modelo->Indice(2, 2)));
}

void TestGridView::movimentosPassamPelaCaderneta()
{
    preparaVisao(6);
    grade->SetCursor(1, 1);
    visao->Sincroniza();
    // Trace from (1,1): Right (2,1), Down (2,2), Tab (3,2), Backtab (2,2), Left (1,2), Up (1,1).
    QTest::keyClick(editor(), Qt::Key_Right);
    QTest::keyClick(editor(), Qt::Key_Down);
    QTest::keyClick(editor(), Qt::Key_Tab);
    QTest::keyClick(editor(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(editor(), Qt::Key_Left);
    QTest::keyClick(editor(), Qt::Key_Up);
    // The fixed row and column are never entered.
    QTest::keyClick(editor(), Qt::Key_Up);
    QTest::keyClick(editor(), Qt::Key_Left);
    QCOMPARE(movimentos, (QList<QPoint>{{2, 1}, {2, 2}, {3, 2}, {2, 2}, {1, 2}, {1, 1}}));

    // A click on a cell asks for the move too.
    const QRect celula = visao->visualRect(modelo->Indice(4, 3));
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, Qt::NoModifier, celula.center());
    QCOMPARE(movimentos.last(), QPoint(4, 3));
    QCOMPARE(grade->Col(), 4);
    QCOMPARE(grade->Row(), 3);
    // A right press does not move the cursor.
    const QRect outra = visao->visualRect(modelo->Indice(2, 5));
    QTest::mouseClick(visao->viewport(), Qt::RightButton, Qt::NoModifier, outra.center());
    QCOMPARE(grade->Row(), 3);
    // Tab from the last cell of the last row leaves nothing behind in the grid.
    grade->SetCursor(10, 5);
    visao->Sincroniza();
    const qsizetype antes = movimentos.size();
    QTest::keyClick(editor(), Qt::Key_Tab);
    // At (10,5) no move is requested at all, so the recorded list does not grow.
    QCOMPARE(movimentos.size(), antes);
}

void TestGridView::movimentoRecusadoMantemCursor()
{
    preparaVisao(5);
    grade->SetCursor(2, 2);
    visao->Sincroniza();
    // From here every move throws an ErroConversao, so the grid cursor must stay where it is.
    recusa = [](int, int) { throw ErroConversao(QStringLiteral("abc")); };
    QTest::keyClicks(editor(), "abc");
    QTest::keyClick(editor(), Qt::Key_Right);
    QCOMPARE(grade->Col(), 2);
    // The thrown error reaches the platform as one application error worded from the value; the
    // typed text and the focus are kept.
    QCOMPARE(plataforma->errosAplicacao(),
             QStringList{QStringLiteral("'abc' is not a valid floating point value")});
    QCOMPARE(editor()->text(), QStringLiteral("abc"));
    QVERIFY(editor()->hasFocus());
    // A click is refused the same way and adds a second error.
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, Qt::NoModifier,
                      visao->visualRect(modelo->Indice(5, 4)).center());
    QCOMPARE(grade->Row(), 2);
    QCOMPARE(plataforma->errosAplicacao().size(), 2);
}

void TestGridView::direitaEsquerdaNoTextoDoEditor()
{
    preparaVisao(4);
    grade->SetCells(1, 1, QStringLiteral("RN-01"));
    grade->SetCursor(1, 1);
    visao->Sincroniza();
    // The caret starts inside RN-01 (5 characters); Right moves the caret, not the grid cursor,
    // until it reaches the end of the text.
    editor()->setCursorPosition(2);
    QTest::keyClick(editor(), Qt::Key_Right);
    QCOMPARE(editor()->cursorPosition(), 3);
    QCOMPARE(grade->Col(), 1);
    QTest::keyClick(editor(), Qt::Key_End);
    QCOMPARE(grade->Col(), 1);
    // At the end of the text, Right leaves the cell.
    QTest::keyClick(editor(), Qt::Key_Right);
    QCOMPARE(grade->Col(), 2);
    // Entering a cell selects its text, so Left leaves it at once.
    QTest::keyClick(editor(), Qt::Key_Left);
    QCOMPARE(grade->Col(), 1);
    QCOMPARE(editor()->selectedText(), QStringLiteral("RN-01"));
}

void TestGridView::ganchosDeTeclado()
{
    preparaVisao(5);
    grade->SetCursor(2, 2);
    visao->Sincroniza();
    QList<int> teclas;
    QList<QChar> caracteres;
    int anula = -1;
    // teclaPressionada sees each key's code and may set it to 0 to swallow the key;
    // caractereDigitado sees each character and may null it.
    visao->teclaPressionada = [&](int &vk) {
        teclas.append(vk);
        if (vk == anula)
            vk = 0;
    };
    visao->caractereDigitado = [&](QChar &c) {
        caracteres.append(c);
        if (c == u'x')
            c = QChar();
    };
    // Keypad 7 and main 7 report different codes but the same character. X reports code 'X' and
    // character 'x', which the hook nulls, so only 77 reaches the cell. F9 has no character, and
    // Return gives 13.
    QTest::keyClick(editor(), Qt::Key_7, Qt::KeypadModifier);
    QTest::keyClick(editor(), Qt::Key_7);
    QTest::keyClick(editor(), Qt::Key_X);
    QTest::keyClick(editor(), Qt::Key_F9);
    QTest::keyClick(editor(), Qt::Key_Return);
    QCOMPARE(teclas, (QList<int>{103, 55, 'X', vk::F9, vk::Return}));
    QCOMPARE(caracteres, (QList<QChar>{u'7', u'7', u'x', QChar(13)}));
    QCOMPARE(grade->Cells(2, 2), QStringLiteral("77"));

    // A key the handler clears is spent: no move, no character.
    anula = vk::Down;
    QTest::keyClick(editor(), Qt::Key_Down);
    QCOMPARE(grade->Row(), 2);
    // Clearing the main-row 5's code (53 here) also keeps its character from the character hook,
    // so caracteres stays at 4 and the cell is unchanged.
    anula = 53;
    QTest::keyClick(editor(), Qt::Key_5);
    QCOMPARE(grade->Cells(2, 2), QStringLiteral("77"));
    QCOMPARE(caracteres.size(), 4);
    anula = -1;
    QTest::keyClick(editor(), Qt::Key_Down);
    QCOMPARE(grade->Row(), 3);
}

void TestGridView::atalhosDaGradeValemNoEditor()
{
    preparaVisao(4);
    auto *copiar = new QAction(visao.get());
    copiar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    // WidgetWithChildrenShortcut makes the action reachable while the focus is in the editor,
    // which is a child of the view.
    copiar->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    visao->addAction(copiar);
    QSignalSpy disparos(copiar, &QAction::triggered);
    QTest::keyClicks(editor(), "1.5");
    editor()->selectAll();
    // Even with text selected in the editor, Control+C fires the view's action exactly once.
    QTest::keyClick(editor(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(disparos.count(), 1);
}

void TestGridView::colunaSomenteLeituraNaoTemEditor()
{
    preparaVisao(4);
    grade->SetEditCol(5, false);
    grade->SetCells(5, 1, QStringLiteral("50.00"));
    grade->SetCursor(4, 1);
    visao->Sincroniza();
    // Moving onto read-only column 5 hides the editor and leaves the focus on the view itself,
    // where typing does not change the cell.
    QTest::keyClick(editor(), Qt::Key_Right);
    QCOMPARE(grade->Col(), 5);
    QVERIFY(!editor()->isVisible());
    QVERIFY(visao->hasFocus());
    QTest::keyClicks(visao.get(), "12");
    QCOMPARE(grade->Cells(5, 1), QStringLiteral("50.00"));
    // Keys now go to the view; moving on to editable column 6 brings the editor back with the
    // focus.
    QTest::keyClick(visao.get(), Qt::Key_Right);
    QCOMPARE(grade->Col(), 6);
    QVERIFY(editor()->hasFocus());
}

void TestGridView::focoFicaNaGradeEntreOutrosControles()
{
    // In a window with other controls, a move to a cell without an editor
    // keeps the focus in the grid; so does such a move made while another
    // window (a dialog of the program) is active.
    QWidget janela;
    auto *antes = new QLineEdit(&janela);
    grade = std::make_unique<Grade>(11, 4);
    grade->SetEditCol(5, false);
    modelo = std::make_unique<ModeloGrade>(*grade);
    auto *v = new VisaoGrade(modelo.get(), &janela);
    // Moves here only set the cursor; nothing is recorded or refused.
    v->moveCursor = [this](int coluna, int linha) { grade->SetCursor(coluna, linha); };
    // The line edits before and after the grid give the focus other places to go; the checks
    // require it to stay on the view.
    auto *depois = new QLineEdit(&janela);
    auto *layout = new QVBoxLayout(&janela);
    layout->addWidget(antes);
    layout->addWidget(v);
    layout->addWidget(depois);
    janela.resize(700, 400);
    janela.show();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    grade->SetCursor(4, 1);
    v->Sincroniza();
    v->setFocus();
    QTRY_VERIFY(v->editor()->hasFocus());
    QTest::keyClick(v->editor(), Qt::Key_Right);
    QCOMPARE(grade->Col(), 5);
    QVERIFY(!v->editor()->isVisible());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(v));

    QTest::keyClick(v, Qt::Key_Left);
    QTRY_VERIFY(v->editor()->hasFocus());
    // A second top-level window holds activation while the cursor moves onto the read-only column.
    QWidget dialogo;
    dialogo.show();
    dialogo.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialogo));
    grade->SetCursor(5, 1);
    v->Sincroniza();
    dialogo.hide();
    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(v));
}

void TestGridView::retanguloECelulaSobOMouse()
{
    preparaVisao(8);
    // Each cell's rectangle, sampled at its centre, must map back to the same cell.
    for (const QPoint celula : {QPoint(1, 1), QPoint(4, 3), QPoint(10, 7)}) {
        const QRect r = visao->RetanguloCelula(celula.x(), celula.y());
        QVERIFY(!r.isEmpty());
        QCOMPARE(visao->CelulaEm(r.center()), celula);
    }
    // Inside the grid's own coordinates the fixed row and column come first.
    const QRect primeira = visao->RetanguloCelula(1, 1);
    QVERIFY(primeira.left() >= visao->verticalHeader()->width());
    QVERIFY(primeira.top() >= visao->horizontalHeader()->height());
    // A point at y=2 lies in the header band, so it maps to row 0; likewise x=2 maps to column 0.
    QCOMPARE(visao->CelulaEm(QPoint(primeira.center().x(), 2)), QPoint(1, 0));
    QCOMPARE(visao->CelulaEm(QPoint(2, primeira.center().y())), QPoint(0, 1));
}

QTEST_MAIN(TestGridView)
#include "tst_grid_view.moc"
