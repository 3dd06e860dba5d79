/*
 * Drives the main window with synthesized keys, mouse clicks and context-menu events through
 * QtTest, then checks the field book's cells, cursor, row count, messages and focus. Each test
 * gets a freshly created and shown window from init, and cleanup closes it. Tests that expect the
 * stadia dialog register a handler with quandoAbrir before sending the triggering key. That
 * handler records what the dialog showed into a Visto and then acts on it, so the assertions after
 * the key click can check both the dialog's opening state and its effect on the grid. sg1 and
 * editor are fetched from the window on every use, so they always reflect the current view.
 */
#include "app/ui/main_window.h"
#include "fieldbook/stadia_dialog.h"
#include "fieldbook/ui/align_edit.h"
#include "fieldbook/ui/grid_model.h"
#include "fieldbook/ui/grid_view.h"
#include "fieldbook/ui/stadia_dialog_widget.h"
#include "support/book_builder.h"
#include "ui/support/window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QtTest>

using namespace niv;

// The window's keys and mouse with real events, down to the field book's
// handlers: three-thread entry through the stadia dialog, new start, rows
// appended from the keyboard, Enter walking through a row, the header
// fields, the popup menu and the row selection.
class TestWindowKeys : public QObject, public JanelaTeste, public CaixasRoteirizadas
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tecladoNumericoAbreEstadiaComDigito_data();
    void tecladoNumericoAbreEstadiaComDigito();
    void estadiaConfirmadaPreencheLinha();
    void fioMedioQueNaoConfereMantemDialogo();
    void f9MostraFiosSemMudarCelula();
    void escNoCampoRestauraEFecha();
    void caixaDeFecharContaComoEsc();
    void f12NovoInicio();
    void insertEBaixoAcrescentamLinhas();
    void enterPercorreALinha();
    void enterNosCamposDoCabecalho();
    void enterNaCaixaDeEstacasSegueParaOEixo();
    void popupLevaCursorEApagaLinha();
    void popupDoTecladoFicaNaCelulaAtual_data();
    void popupDoTecladoFicaNaCelulaAtual();
    void copiarComEditorAbertoCopiaLinhas();
    void shiftCliqueSelecionaLinhas();

private:
    // Snapshot filled inside the dialog handler. aberto is set through quandoEstadiaAbrir. The
    // three thread fields and the focused widget's name are copied before the test's action runs.
    struct Visto
    {
        bool aberto = false;
        // These stay empty QStrings until the handler runs, so a test where the dialog never opens
        // compares against defaults.
        QString fs, fm, fi, foco;
    };

    // Looked up by name on each call rather than cached, so it follows whatever view the window
    // currently holds.
    VisaoGrade *sg1() const { return janela->GradeVisual(QStringLiteral("sg1")); }
    // Most keys in these tests are sent here, and focus checks compare against it, so it is
    // re-read through sg1 each time.
    QLineEdit *editor() const { return sg1()->editor(); }
    void tresFios();
    void vaiPara(int coluna, int linha);
    // While the stadia dialog is up: note what it shows, then act on it.
    void quandoAbrir(Visto &visto, std::function<void(JanelaEstadia *)> acao);
    static void digitaNoFoco(const QString &texto);
};

// criaJanela must come first: roteirizaCaixas needs the platform of the window just created, and
// the boxes are scripted before the window is shown.
void TestWindowKeys::init()
{
    criaJanela();
    roteirizaCaixas(janela->plataforma());
    mostraJanela();
}

void TestWindowKeys::cleanup()
{
    fechaJanela();
}

// Three-thread mode is switched on by a real mouse click on cbest rather than by setting the flag,
// so the window's own click handling runs. The QVERIFY confirms the book's flag followed the
// click.
void TestWindowKeys::tresFios()
{
    QTest::mouseClick(janela->findChild<QCheckBox *>(QStringLiteral("cbest")), Qt::LeftButton, {},
                      QPoint(6, 6));
    QVERIFY(c().cbest.checked);
}

// Focuses the grid, moves the book's cursor to (coluna, linha) and calls Sincroniza so the view
// catches up. Afterwards either the cell editor or, on a read-only cell, the grid itself must hold
// focus.
void TestWindowKeys::vaiPara(int coluna, int linha)
{
    foca(sg1());
    c().MoveCursor(c().sg1, coluna, linha);
    janela->Sincroniza();
    QVERIFY(editor()->hasFocus() || sg1()->hasFocus());
}

// Each character goes to whichever widget has focus at that moment. A \r or \t that moves focus to
// the next field therefore redirects the characters after it. Each QChar is narrowed to char, so
// the text is expected to be plain ASCII.
void TestWindowKeys::digitaNoFoco(const QString &texto)
{
    for (const QChar ch : texto)
        QTest::keyClick(QApplication::focusWidget(), char(ch.unicode()));
}

// visto is captured by reference and must outlive the dialog, while acao is copied into the
// lambda. Field texts and focus are read before acao runs, so visto holds the dialog as it opened,
// not what acao typed.
void TestWindowKeys::quandoAbrir(Visto &visto, std::function<void(JanelaEstadia *)> acao)
{
    quandoEstadiaAbrir(
        [&visto, acao](JanelaEstadia *d) {
            visto.fs = d->Campo(QStringLiteral("fs"))->text();
            visto.fm = d->Campo(QStringLiteral("fm"))->text();
            visto.fi = d->Campo(QStringLiteral("fi"))->text();
            visto.foco = QApplication::focusWidget()->objectName();
            acao(d);
        },
        &visto.aberto);
}

// Keypad digits and minus open the dialog and carry the key into fs. Main-row 7 and period open it
// with fs empty. Main-row 0 and 1 do not open it and are typed into the cell instead.
void TestWindowKeys::tecladoNumericoAbreEstadiaComDigito_data()
{
    QTest::addColumn<int>("tecla");
    QTest::addColumn<bool>("tecladoNumerico");
    QTest::addColumn<bool>("abre");
    QTest::addColumn<QString>("superior");
    QTest::newRow("keypad 7") << int(Qt::Key_7) << true << true << "7";
    QTest::newRow("keypad minus") << int(Qt::Key_Minus) << true << true << "-";
    QTest::newRow("main 7") << int(Qt::Key_7) << false << true << "";
    QTest::newRow("main period") << int(Qt::Key_Period) << false << true << "";
    QTest::newRow("main 0") << int(Qt::Key_0) << false << false << "";
    QTest::newRow("main 1") << int(Qt::Key_1) << false << false << "";
}

void TestWindowKeys::tecladoNumericoAbreEstadiaComDigito()
{
    QFETCH(int, tecla);
    QFETCH(bool, tecladoNumerico);
    QFETCH(bool, abre);
    QFETCH(QString, superior);
    tresFios();
    vaiPara(3, 2);
    Visto visto;
    // The handler is registered only when the dialog should open, and it closes the dialog with
    // Esc from fs so no result reaches the cell.
    if (abre)
        quandoAbrir(visto, [](JanelaEstadia *d) { QTest::keyClick(d->Campo(QStringLiteral("fs")), Qt::Key_Escape); });
    // The modifier alone decides keypad versus main row for the same Qt key code.
    QTest::keyClick(editor(), Qt::Key(tecla), tecladoNumerico ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(visto.aberto, abre);
    if (abre) {
        QCOMPARE(visto.fs, superior);
        QCOMPARE(visto.fm, QString());
        QCOMPARE(visto.fi, QString());
        QCOMPARE(visto.foco, QStringLiteral("fs"));
        // Closed without a result: the reading key leaves the cell empty.
        QCOMPARE(c().sg1.Cells(3, 2), QString());
        QVERIFY(!janela->Estadia()->isVisible());
        // The grid's editor keeps the window's focus.
        QCOMPARE(janela->focusWidget(), editor());
    } else {
        // Typed into the cell as any digit.
        QCOMPARE(c().sg1.Cells(3, 2), QString(QChar(u'0' + (tecla - Qt::Key_0))));
    }
}

void TestWindowKeys::estadiaConfirmadaPreencheLinha()
{
    tresFios();
    vaiPara(2, 2);
    Visto visto;
    // The keypad 1 that opens the dialog stays in fs with the caret after it, so typing ".5"
    // completes 1.5. Each \r confirms a field and moves on: fm gets 1.25, fi gets 1, and the last
    // \r confirms the dialog.
    quandoAbrir(visto, [](JanelaEstadia *) {
        // The caret stands after the digit the key carried in.
        digitaNoFoco(QStringLiteral(".5\r1.25\r1\r"));
    });
    QTest::keyClick(editor(), Qt::Key_1, Qt::KeypadModifier);
    QVERIFY(visto.aberto);
    QCOMPARE(visto.fs, QStringLiteral("1"));
    // The middle thread lands in the reading column with five decimals. Upper and lower threads
    // fill their own columns, and the partial distance is (1.50 − 1.00) × 100 = 50.00.
    QCOMPARE(c().sg1.Cells(2, 2), QStringLiteral("1.25000"));
    QCOMPARE(c().sg1.Cells(col::FioSuperior, 2), QStringLiteral("1.50000"));
    QCOMPARE(c().sg1.Cells(col::FioInferior, 2), QStringLiteral("1.00000"));
    QCOMPARE(c().sg1.Cells(col::DistParcial, 2), QStringLiteral("50.00"));
    QCOMPARE(c().sg1.Cells(col::Visada, 2), QStringLiteral("RÉ"));
    // After a confirmed dialog the cursor stands on column 3 with an empty editor, and no message
    // was shown.
    QCOMPARE(c().sg1.Col(), 3);
    QCOMPARE(editor()->text(), QString());
    QVERIFY(mensagens.isEmpty());
    // The distance column stays read-only in three-thread mode.
    QVERIFY(!(sg1()->modelo()->flags(sg1()->modelo()->Indice(5, 2)) & Qt::ItemIsEditable));
}

void TestWindowKeys::fioMedioQueNaoConfereMantemDialogo()
{
    tresFios();
    vaiPara(4, 2);
    Visto visto;
    QString focoAposErro;
    quandoAbrir(visto, [&](JanelaEstadia *d) {
        // The middle thread 1.252 is rejected. The QTRY waits for focus to come back to fs, which
        // shows the dialog stayed open after the message.
        digitaNoFoco(QStringLiteral("1.5\t1.252\t1\t"));
        QTRY_VERIFY(QApplication::focusWidget() == d->Campo(QStringLiteral("fs")));
        // This is set only after the QTRY passes. A failing QTRY returns from the lambda early,
        // leaving the string empty so the outer QCOMPARE fails too.
        focoAposErro = QStringLiteral("fs");
        // F9 is the key that leaves the dialog here. Afterwards the row's cells stay empty, but
        // the dialog's fm keeps the value it was given, formatted to 1.25200.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    });
    QTest::keyClick(editor(), Qt::Key_5, Qt::KeypadModifier);
    QCOMPARE(mensagens, QStringList{QStringLiteral("Fio médio não confere!!!")});
    QCOMPARE(focoAposErro, QStringLiteral("fs"));
    QCOMPARE(c().estadia->fm.text, QStringLiteral("1.25200"));
    QCOMPARE(c().sg1.Cells(4, 2), QString());
    QCOMPARE(c().sg1.Cells(col::FioSuperior, 2), QString());
}

void TestWindowKeys::f9MostraFiosSemMudarCelula()
{
    EscreveLinhas(c(), {{"INÍCIO", "A", "", "", "", "", "0.00", "500.00000"},
                        {"RÉ", "A", "1.40000", "", "", "20.00"}});
    // The thread columns are written directly, so the dialog has stored values to show: upper 1.5
    // and lower 1.3 around the middle reading 1.4.
    c().sg1.SetCells(col::FioSuperior, 2, QStringLiteral("1.50000"));
    c().sg1.SetCells(col::FioInferior, 2, QStringLiteral("1.30000"));
    tresFios();
    vaiPara(2, 2);
    Visto visto;
    quandoAbrir(visto, [](JanelaEstadia *d) { QTest::keyClick(d->Campo(QStringLiteral("fs")), Qt::Key_F9); });
    // F9 on a filled reading opens the dialog with the row's three threads instead of typing into
    // the cell. Closing it with F9 from fs leaves the reading and the cursor column as they were.
    QTest::keyClick(editor(), Qt::Key_F9);
    QVERIFY(visto.aberto);
    QCOMPARE(visto.fs, QStringLiteral("1.50000"));
    QCOMPARE(visto.fm, QStringLiteral("1.40000"));
    QCOMPARE(visto.fi, QStringLiteral("1.30000"));
    QCOMPARE(c().sg1.Cells(2, 2), QStringLiteral("1.40000"));
    QCOMPARE(c().sg1.Col(), 2);
}

void TestWindowKeys::escNoCampoRestauraEFecha()
{
    tresFios();
    vaiPara(2, 2);
    Visto visto;
    QString textoAoFechar;
    quandoAbrir(visto, [&](JanelaEstadia *d) {
        // \r confirms the carried-in 8 in fs, which formats it and moves focus to fm, where 1.4 is
        // typed before Esc.
        digitaNoFoco(QStringLiteral("\r1.4"));
        QCOMPARE(QApplication::focusWidget(), d->Campo(QStringLiteral("fm")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        textoAoFechar = c().estadia->fm.text;
    });
    QTest::keyClick(editor(), Qt::Key_8, Qt::KeypadModifier);
    QVERIFY(visto.aberto);
    // Esc from fm drops its unconfirmed 1.4, while the confirmed fs keeps 8.00000. The grid cell
    // stays empty.
    QCOMPARE(textoAoFechar, QString());
    QCOMPARE(c().estadia->fs.text, QStringLiteral("8.00000"));
    QCOMPARE(c().sg1.Cells(2, 2), QString());
}

void TestWindowKeys::caixaDeFecharContaComoEsc()
{
    tresFios();
    vaiPara(2, 2);
    Visto visto;
    // Closing the window directly, without a key, must end like Esc: the dialog is hidden,
    // reFechado is the result and the cell is untouched.
    quandoAbrir(visto, [](JanelaEstadia *d) { d->close(); });
    QTest::keyClick(editor(), Qt::Key_3, Qt::KeypadModifier);
    QVERIFY(visto.aberto);
    QVERIFY(!janela->Estadia()->isVisible());
    QCOMPARE(c().estadia->ModalResult, int(reFechado));
    QCOMPARE(c().sg1.Cells(2, 2), QString());
}

void TestWindowKeys::f12NovoInicio()
{
    EscreveLinhas(c(), {{"INÍCIO", "A", "", "", "", "", "0.00", "500.00000"},
                        {"RÉ", "A", "1.40000"},
                        {"VANTE", "B", "", "", "1.20000"}});
    // Book row 3 is the VANTE B row, which F12 turns into a start.
    vaiPara(1, 3);
    QTest::keyClick(editor(), Qt::Key_F12);
    QCOMPARE(c().sg1.Cells(col::Visada, 3), QStringLiteral("INÍCIO"));
    // After F12 the cursor jumps to column 6 while the row keeps its 1.20000 reading.
    QCOMPARE(c().sg1.Col(), 6);
    QCOMPARE(c().sg1.Cells(4, 3), QStringLiteral("1.20000"));
    // The book counts a title row that the model lacks, so book row 3 is model row 2. The same
    // offset explains RowCount 4 against model rowCount 3 in the Insert test.
    QCOMPARE(sg1()->modelo()->headerData(2, Qt::Vertical).toString(), QStringLiteral("INÍCIO"));
}

void TestWindowKeys::insertEBaixoAcrescentamLinhas()
{
    vaiPara(3, 1);
    // Insert appends a row and puts the cursor on its first data column, (1, 3).
    QTest::keyClick(editor(), Qt::Key_Insert);
    QCOMPARE(c().sg1.RowCount(), 4);
    QCOMPARE(QPoint(c().sg1.Col(), c().sg1.Row()), QPoint(1, 3));
    QCOMPARE(sg1()->modelo()->rowCount(), 3);
    // Down on another row only moves; on the last row it appends and enters.
    QTest::keyClick(editor(), Qt::Key_Up);
    QTest::keyClick(editor(), Qt::Key_Down);
    QCOMPARE(c().sg1.RowCount(), 4);
    // Moving right first shows that Down on the last row appends and returns to column 1 whatever
    // column it starts from.
    QTest::keyClick(editor(), Qt::Key_Right);
    QTest::keyClick(editor(), Qt::Key_Down);
    QCOMPARE(c().sg1.RowCount(), 5);
    QCOMPARE(QPoint(c().sg1.Col(), c().sg1.Row()), QPoint(1, 4));
    QVERIFY(editor()->hasFocus());
    // Once the book has grown, the mode is locked.
    QVERIFY(!janela->findChild<QWidget *>(QStringLiteral("rg1"))->isEnabled());
}

void TestWindowKeys::enterPercorreALinha()
{
    vaiPara(1, 2);
    QTest::keyClicks(editor(), "RN-1");
    // Return moves along the row instead of down.
    QTest::keyClick(editor(), Qt::Key_Return);
    QCOMPARE(c().sg1.Col(), 2);
    QTest::keyClicks(editor(), "1.5");
    QTest::keyClick(editor(), Qt::Key_Return);
    // Readings are formatted to five decimals when the cell is left, so 1.5 becomes 1.50000.
    QCOMPARE(c().sg1.Cells(2, 2), QStringLiteral("1.50000"));
    QTest::keyClick(editor(), Qt::Key_Return);
    QTest::keyClick(editor(), Qt::Key_Return);
    // Two empty Returns pass columns 3 and 4 to the distance column 5.
    QCOMPARE(c().sg1.Col(), 5);
    QTest::keyClicks(editor(), "30");
    // Keypad Enter counts as Return. From the distance column it commits 30 as 30.00, wraps to
    // column 1 of the next row, appends that row, and clears Salvo.
    QTest::keyClick(editor(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(c().sg1.Cells(5, 2), QStringLiteral("30.00"));
    QCOMPARE(QPoint(c().sg1.Col(), c().sg1.Row()), QPoint(1, 3));
    QCOMPARE(c().sg1.RowCount(), 4);
    QVERIFY(!c().Salvo);
    // On a start row the progressive leads to the altitude.
    vaiPara(6, 1);
    QTest::keyClick(editor(), Qt::Key_Return);
    QCOMPARE(c().sg1.Col(), 7);
    QCOMPARE(c().sg1.Row(), 1);
    QVERIFY(mensagens.isEmpty());
}

void TestWindowKeys::enterNosCamposDoCabecalho()
{
    auto *edit1 = janela->findChild<QLineEdit *>(QStringLiteral("edit1"));
    foca(edit1);
    QVERIFY(c().Salvo);
    QTest::keyClicks(edit1, "Obra");
    // Any typed character in a header field marks the book unsaved.
    QVERIFY(!c().Salvo);
    QTest::keyClick(edit1, Qt::Key_Return);
    // QTRY, because focus moves to edit2 only after the Return has been handled.
    QTRY_VERIFY(janela->findChild<QLineEdit *>(QStringLiteral("edit2"))->hasFocus());
    QCOMPARE(edit1->text(), QStringLiteral("Obra"));
    // The interval field too, with its own Enter swallowed first.
    c().edit10.enabled = true;
    janela->Sincroniza();
    auto *edit10 = janela->findChild<TAlignEdit *>(QStringLiteral("edit10"));
    foca(edit10);
    QTest::keyClick(edit10, Qt::Key_Return);
    QTRY_VERIFY(janela->findChild<QCheckBox *>(QStringLiteral("cbest"))->hasFocus());
}

void TestWindowKeys::enterNaCaixaDeEstacasSegueParaOEixo()
{
    // The station box holds the focus for its own edit: Enter moves past
    // both, to the axis altitude, and leaving the box switches stations.
    QTest::mouseClick(janela->findChild<QWidget *>(QStringLiteral("rg1item2")), Qt::LeftButton, {},
                      QPoint(6, 6));
    auto *lista = janela->findChild<QComboBox *>(QStringLiteral("lista"));
    foca(lista);
    // Keys go to whichever widget took focus, which may be the combo's inner line edit rather than
    // lista itself.
    QTest::keyClicks(QApplication::focusWidget(), "7");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), janela->findChild<QWidget *>(QStringLiteral("edit6")));
    QCOMPARE(c().EstacaAtual, QStringLiteral("7"));
    QCOMPARE(lista->currentText(), QStringLiteral("7"));
}

void TestWindowKeys::popupLevaCursorEApagaLinha()
{
    EscreveLinhas(c(), {{"INÍCIO", "A", "", "", "", "", "0.00", "500.00000"},
                        {"RÉ", "A", "1.40000"},
                        {"VANTE", "B", "", "", "1.20000"},
                        {"RÉ", "B", "1.30000"}});
    vaiPara(1, 2);
    auto *pm1 = janela->findChild<QMenu *>(QStringLiteral("pm1"));
    bool mostrado = false;
    // The popup runs its own event loop inside sendEvent, so only a timer can observe it as
    // visible and close it to let sendEvent return. The timer is parented to pm1 so it dies with
    // the menu.
    QTimer::singleShot(50, pm1, [pm1, &mostrado] {
        mostrado = pm1->isVisible();
        pm1->close();
    });
    const QRect celula = sg1()->visualRect(sg1()->modelo()->Indice(2, 3));
    QTest::mouseMove(sg1()->viewport(), celula.center());
    // A press precedes the context-menu event, as on a real right click.
    QTest::mousePress(sg1()->viewport(), Qt::RightButton, {}, celula.center());
    QContextMenuEvent menu(QContextMenuEvent::Mouse, celula.center(),
                           sg1()->viewport()->mapToGlobal(celula.center()));
    QApplication::sendEvent(sg1()->viewport(), &menu);
    QVERIFY(mostrado);
    // Opening the popup brought the cursor to the clicked cell.
    QCOMPARE(QPoint(c().sg1.Col(), c().sg1.Row()), QPoint(2, 3));
    QVERIFY(janela->findChild<QAction *>(QStringLiteral("ap1"))->isEnabled());
    janela->findChild<QAction *>(QStringLiteral("ap1"))->trigger();
    // Deleting row 3 (VANTE B) of five rows leaves four. The RÉ B row moves up into row 3, and its
    // reading shows in the open editor.
    QCOMPARE(c().sg1.RowCount(), 4);
    QCOMPARE(c().sg1.Cells(1, 3), QStringLiteral("B"));
    QCOMPARE(c().sg1.Cells(2, 3), QStringLiteral("1.30000"));
    QCOMPARE(sg1()->modelo()->rowCount(), 3);
    QCOMPARE(editor()->text(), QStringLiteral("1.30000"));
}

// secoes switches to section mode, which uses sg2, pm2 and menuitem1. Column 5 adds three-thread
// mode so that the cell is read-only.
void TestWindowKeys::popupDoTecladoFicaNaCelulaAtual_data()
{
    QTest::addColumn<bool>("secoes");
    QTest::addColumn<bool>("shiftF10");
    QTest::addColumn<int>("coluna");
    QTest::newRow("sg1, menu key") << false << false << 1;
    QTest::newRow("sg1, Shift+F10") << false << true << 1;
    QTest::newRow("sg2, menu key") << true << false << 1;
    QTest::newRow("sg2, Shift+F10") << true << true << 1;
    // The distance column is read-only with three threads: the grid itself
    // has the focus there, without a cell editor.
    QTest::newRow("sg1, menu key, read-only cell") << false << false << 5;
    QTest::newRow("sg1, Shift+F10, read-only cell") << false << true << 5;
}

// The popup opened from the keyboard, after a click elsewhere: it opens at
// the current cell and Apagar Linha removes the current row, not the one
// last under the mouse.
void TestWindowKeys::popupDoTecladoFicaNaCelulaAtual()
{
    QFETCH(bool, secoes);
    QFETCH(bool, shiftF10);
    QFETCH(int, coluna);
    const char *nome = secoes ? "sg2" : "sg1";
    if (secoes) {
        QTest::mouseClick(janela->findChild<QWidget *>(QStringLiteral("rg1item2")), Qt::LeftButton, {},
                          QPoint(6, 6));
        EscreveSecao(c(), {{"INÍCIO", "A", "", "", "", "", "", "100.00000"},
                           {"RÉ", "A", "1.40000"},
                           {"SEÇÃO", "B", "", "1.20000"},
                           {"SEÇÃO", "C", "", "1.30000"},
                           {"VANTE", "D", "", "", "1.10000"}});
    } else {
        EscreveLinhas(c(), {{"INÍCIO", "A", "", "", "", "", "0.00", "500.00000"},
                            {"RÉ", "A", "1.40000"},
                            {"VANTE", "B", "", "", "1.20000"},
                            {"RÉ", "B", "1.30000"},
                            {"VANTE", "C", "", "", "1.10000"}});
    }
    if (coluna == col::DistParcial)
        tresFios();
    janela->Sincroniza();
    // g is the book's grid and v its view; assertions read the book, events go to the view.
    Grade &g = secoes ? c().sg2 : c().sg1;
    VisaoGrade *v = janela->GradeVisual(QString::fromLatin1(nome));
    // On the read-only column no editor is opened, so keys and the menu request go to the view
    // itself.
    QWidget *focado = coluna == col::DistParcial ? static_cast<QWidget *>(v) : v->editor();
    // The mouse last clicked row 5; the keyboard then went up to row 3.
    clicaCelula(nome, coluna, 5);
    QTRY_COMPARE(QApplication::focusWidget(), focado);
    QTest::keyClick(focado, Qt::Key_Up);
    QTest::keyClick(focado, Qt::Key_Up);
    QCOMPARE(QPoint(g.Col(), g.Row()), QPoint(coluna, 3));
    // The contents of rows 4 and 5 are saved so that, after deleting row 3, each can be checked
    // one row higher.
    const QString seguinte = g.Cells(1, 4);
    const QString ultima = g.Cells(1, 5);

    auto *popup = janela->findChild<QMenu *>(QString::fromLatin1(secoes ? "pm2" : "pm1"));
    auto *apagar = janela->findChild<QAction *>(QString::fromLatin1(secoes ? "menuitem1" : "ap1"));
    QPoint ondeAbriu;
    bool aberto = false;
    // A repeating 5 ms timer polls until the popup is visible, because the menu blocks inside the
    // key or event call below. It then stops and deletes itself, so it acts only once.
    auto *temporizador = new QTimer(janela.get());
    temporizador->setInterval(5);
    connect(temporizador, &QTimer::timeout, janela.get(), [&, temporizador] {
        if (!popup->isVisible())
            return;
        temporizador->stop();
        temporizador->deleteLater();
        aberto = true;
        ondeAbriu = popup->pos();
        // Clicks the centre of the delete action's own geometry, as a user would.
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(apagar).center());
        // If the click did not close the menu, it is closed here so the blocking call returns.
        if (popup->isVisible())
            popup->close();
    });
    temporizador->start();
    if (shiftF10) {
        QTest::keyClick(focado, Qt::Key_F10, Qt::ShiftModifier);
    } else {
        // The menu key reaches the focused control as a context menu
        // request from the keyboard, at the mouse pointer.
        const QPoint ponteiro =
            v->viewport()->mapToGlobal(v->visualRect(v->modelo()->Indice(coluna, 5)).center());
        // The event's position is the pointer over row 5, the row that must be ignored.
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, focado->mapFromGlobal(ponteiro), ponteiro);
        QApplication::sendEvent(focado, &menu);
    }
    QVERIFY(aberto);
    QTRY_VERIFY(!popup->isVisible());
    // The popup took activation from the window, so it is given back before later checks.
    reativaJanela();

    QCOMPARE(g.RowCount(), 5);
    QCOMPARE(QPoint(g.Col(), g.Row()), QPoint(coluna, 3));
    QCOMPARE(g.Cells(1, 3), seguinte);
    QCOMPARE(g.Cells(1, 4), ultima);
    const QRect celula = v->visualRect(v->modelo()->Indice(coluna, 3));
    // The menu opens at the bottom-left corner of the current cell, mapped to global coordinates,
    // not at the pointer.
    QCOMPARE(ondeAbriu, v->viewport()->mapToGlobal(celula.bottomLeft()));
}

void TestWindowKeys::copiarComEditorAbertoCopiaLinhas()
{
    EscreveLinhas(c(), {{"INÍCIO", "A", "", "", "", "", "0.00", "500.00000"},
                        {"RÉ", "A", "1.40000"}});
    vaiPara(2, 2);
    QVERIFY(editor()->hasFocus());
    // Ctrl+C in the open editor copies the whole row, not the editor's text.
    QTest::keyClick(editor(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("RÉ\tA\t1.40000\t\t\t\t\t\t\t\t\t\t\t\r\n"));
    // Pasting a row through the editor's Ctrl+V replaces whole rows too.
    QApplication::clipboard()->setText(QStringLiteral("VANTE\tB\t\t\t1.20000\t\r\n"));
    QTest::keyClick(editor(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(c().sg1.Cells(1, 2), QStringLiteral("B"));
    QCOMPARE(c().sg1.Cells(4, 2), QStringLiteral("1.20000"));
    // The pasted row replaces row 2 entirely, so the reading that was in column 2 is cleared.
    QCOMPARE(c().sg1.Cells(2, 2), QString());
}

void TestWindowKeys::shiftCliqueSelecionaLinhas()
{
    EscreveLinhas(c(), {{"INÍCIO", "A", "", "", "", "", "0.00", "500.00000"},
                        {"RÉ", "A", "1.40000"},
                        {"VANTE", "B", "", "", "1.20000"},
                        {"RÉ", "B", "1.30000"},
                        {"VANTE", "C", "", "", "1.10000"}});
    vaiPara(1, 1);
    auto centro = [this](int coluna, int linha) {
        return sg1()->visualRect(sg1()->modelo()->Indice(coluna, linha)).center();
    };
    // The first shift-click enters row selection and hides the editor.
    QTest::mouseClick(sg1()->viewport(), Qt::LeftButton, Qt::ShiftModifier, centro(1, 2));
    QVERIFY(c().sg1.RowSelect());
    QVERIFY(!editor()->isVisible());
    QTest::mouseClick(sg1()->viewport(), Qt::LeftButton, Qt::ShiftModifier, centro(3, 4));
    // The range runs from the first shift-clicked row 2, not from the cursor's row 1, down to row
    // 4.
    QCOMPARE(c().sg1.Selection().topo, 2);
    QCOMPARE(c().sg1.Selection().base, 4);
    // Column 9 of a middle row is selected, which shows whole rows are selected rather than cells.
    QVERIFY(sg1()->selectionModel()->isSelected(sg1()->modelo()->Indice(9, 3)));
    QTest::keyClick(sg1(), Qt::Key_C, Qt::ControlModifier);
    // Three selected rows give three CR LF row ends on the clipboard.
    QCOMPARE(QApplication::clipboard()->text().count(QStringLiteral("\r\n")), 3);
    // A plain click returns to cell editing.
    QTest::mouseClick(sg1()->viewport(), Qt::LeftButton, {}, centro(2, 5));
    QVERIFY(!c().sg1.RowSelect());
    QTRY_VERIFY(editor()->isVisible());
}

// QTEST_MAIN creates the QApplication the widgets need and runs each private slot in turn, with
// init and cleanup around every test.
QTEST_MAIN(TestWindowKeys)
#include "tst_window_keys.moc"
