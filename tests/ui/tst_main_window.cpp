/*
 * Tests the main window through real clicks and keys against the field book that c() returns. It
 * covers menus and command names, the layout of each mode, check boxes and line edits writing to
 * the book, and grid cell exits that format or refuse the typed value. init swaps TAlignEdit's
 * class-wide error presenter for one that records titles in caixasEntrada, and keeps the old one
 * in anterior for cleanup to restore. It then creates the window and records every platform
 * message box. janela->Sincroniza pushes changes made to the book from code back into the widgets
 * before controls are checked.
 */
#include "app/ui/main_window.h"
#include "fieldbook/ui/align_edit.h"
#include "fieldbook/ui/grid_model.h"
#include "fieldbook/ui/grid_view.h"
#include "support/book_builder.h"
#include "ui/support/window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace niv;

// The main window with real clicks and keys: the layout of each mode, the
// controls' events reaching the field book, and the grid's cell-leave rules
// run by moves of the view. Every box the window shows is recorded.
class TestMainWindow : public QObject, public JanelaTeste
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void comandosEMenus();
    void layoutPorModo_data();
    void layoutPorModo();
    void cliqueNoModoSelecionadoNaoFazNada();
    void caixasDeMarcarReagemSoAoClique();
    void tresFiosTornaDistanciaSomenteLeitura();
    void edit4FormataAoSair();
    void edit4InvalidoMantemFoco();
    void editsLevamTextoACaderneta();
    void edit6FormataEVaiParaAGrade();
    void saidaDaCelulaPelaGrade();
    void numeroInvalidoMantemCursor();
    void focoPorNome();

private:
    struct Mensagem
    {
        QMessageBox::Icon icone;
        QString titulo;
        QString texto;
    };
    // Every box with its icon and title: these are checked here too.
    QList<Mensagem> mensagens;
    // Titles from TAlignEdit's own error presenter, which does not go through the platform's
    // message hook.
    QStringList caixasEntrada;
    TAlignEdit::ApresentacaoErro anterior;

    QAction *acao(const char *nome) const { return w<QAction>(nome); }
};

void TestMainWindow::init()
{
    mensagens.clear();
    caixasEntrada.clear();
    // DefineApresentacaoErro returns the presenter it replaces; it is kept because the setting
    // belongs to the class and would otherwise leak into later tests.
    anterior = TAlignEdit::DefineApresentacaoErro(
        [this](QWidget *, const QString &titulo, const QString &) { caixasEntrada.append(titulo); });
    criaJanela();
    janela->plataforma().mostraMensagem = [this](QMessageBox::Icon icone, const QString &titulo,
                                                 const QString &texto) {
        mensagens.append({icone, titulo, texto});
    };
    mostraJanela();
}

void TestMainWindow::cleanup()
{
    fechaJanela();
    TAlignEdit::DefineApresentacaoErro(anterior);
}

void TestMainWindow::comandosEMenus()
{
    // The command table and the popups, in order, by name: the translator
    // finds them by these names.
    const QList<std::pair<const char *, QStringList>> menus{
        {"arquivo1",
         {"novo1", "abrir1", "fechar1", "salvarcomo1", "configurarimpressora1Acao", "imprimir2",
          "imprimir1", "sair1"}},
        {"configurarimpressora1", {"identificarrelatrios1", "editarpadroderelatrio1Acao"}},
        {"editarpadroderelatrio1", {"nivelamento1", "sees1"}},
        {"importar1", {"gif121", "ComunicaoSprinter1", "-", "arquivoraw1"}},
        {"exportar1", {"planilhaexcell1", "perfilautodesks81", "exportarseesautodesks81"}},
        {"info1", {"sobre1", "cabealho1", "Histrico1"}},
        {"pm1", {"ap1", "il1", "-", "copiar2", "colar2", "-", "selecionartudo1"}},
        {"pm2", {"menuitem1", "menuitem2", "-", "copiar1", "colar1", "-", "selecinartudo1"}},
    };
    // Compares each menu's actions, in order, with separators written as "-".
    for (const auto &[nome, itens] : menus) {
        QStringList achados;
        const auto acoes = w<QMenu>(nome)->actions();
        for (const QAction *a : acoes) {
            achados.append(a->isSeparator() ? QStringLiteral("-") : a->objectName());
            const bool atalhoDaGrade = a->objectName().startsWith(u"copiar") || a->objectName().startsWith(u"colar");
            // Only the copy and paste items carry a shortcut; every other item must have none.
            QCOMPARE(a->shortcut().isEmpty(), !atalhoDaGrade);
        }
        QCOMPARE(achados, itens);
    }
    QCOMPARE(acao("copiar2")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    QCOMPARE(acao("colar1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
    QCOMPARE(w<QMenuBar>("mm1")->actions().size(), 4);
    QCOMPARE(acao("fechar1")->text(), QStringLiteral("Salvar"));
}

void TestMainWindow::layoutPorModo_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<QString>("linhaModo");
    QTest::newRow("Ré-Vante") << 0 << "NIVELAMENTO DE RÉ-VANTE";
    QTest::newRow("Ré-Vante-Vante-Ré") << 1 << "NIVELAMENTO DE RÉ-VANTE-VANTE-RÉ";
    QTest::newRow("Seções Transversais") << 2 << "NIVELAMENTO DE SEÇÕES TRANSVERSAIS";
}

void TestMainWindow::layoutPorModo()
{
    QFETCH(int, modo);
    QFETCH(QString, linhaModo);
    c().Empresa = QStringLiteral("Topografia 100% Ltda.");
    // The first mode is laid out by the first reset; the others by a click.
    clica(w<QRadioButton>(modo == 0 ? "rg1item1" : "rg1item0"));
    // Example: for mode 0 the clicks are rg1item1 then rg1item0, so the second click always
    // changes the mode.
    clica(w<QRadioButton>(QStringLiteral("rg1item%1").arg(modo).toLatin1().constData()));
    QCOMPARE(c().ItemIndex(), modo);
    QVERIFY(w<QRadioButton>(QStringLiteral("rg1item%1").arg(modo).toLatin1().constData())->isChecked());

    const bool secoes = modo == 2;
    // The title label stacks the calculation heading, the mode line and the company name set
    // above.
    QCOMPARE(w<QLabel>("label1")->text(),
             QStringLiteral("CÁLCULO DE NIVELAMENTO GEOMÉTRICO\n") + linhaModo
                 + QStringLiteral("\nTopografia 100% Ltda."));
    QCOMPARE(janela->windowTitle(), QStringLiteral("Nivelamento Geométrico - semnome.niv"));
    // Sections mode swaps grid sg1 for sg2 and shows the section-only controls; the other two
    // modes do the opposite.
    QCOMPARE(w<VisaoGrade>("sg1")->isVisible(), !secoes);
    QCOMPARE(w<VisaoGrade>("sg2")->isVisible(), secoes);
    QCOMPARE(w<QLineEdit>("edit3")->isVisible(), !secoes);
    for (const char *nome : {"lista", "edit6", "label5", "bt1", "bt2", "cbest2", "label12"})
        QVERIFY2(w<QWidget>(nome)->isVisible() == secoes, nome);
    QCOMPARE(w<QGroupBox>("gb4")->isVisible(), !secoes);
    QCOMPARE(w<QLabel>("label4")->text(), secoes ? QStringLiteral("Estaca:") : QStringLiteral("Trecho:"));
    QCOMPARE(acao("perfilautodesks81")->isEnabled(), !secoes);
    QCOMPARE(acao("exportarseesautodesks81")->isEnabled(), secoes);
    // The group box height is AjustaEscala of 203 in sections mode and of 180 otherwise.
    QCOMPARE(w<QGroupBox>("groupbox1")->height(), AjustaEscala(c(), secoes ? 203 : 180));
    // These two options are enabled only in mode 0.
    QCOMPARE(w<QCheckBox>("cb2")->isEnabled(), modo == 0);
    QCOMPARE(w<QCheckBox>("cb3")->isEnabled(), modo == 0);
    // The designed texts stay as built.
    QCOMPARE(w<QLabel>("label9")->text(), QStringLiteral("Alt. de Fechamento"));
    QCOMPARE(w<QGroupBox>("rg1")->title(), QStringLiteral("Nivelamento"));
}

void TestMainWindow::cliqueNoModoSelecionadoNaoFazNada()
{
    clica(w<QCheckBox>("cb2"));
    QVERIFY(c().cb2.checked);
    // Clicking the mode already selected must not lay the window out again, so cb2 keeps its
    // check.
    clica(w<QRadioButton>("rg1item0"));
    QVERIFY(c().cb2.checked);
    QVERIFY(w<QCheckBox>("cb2")->isChecked());
    QVERIFY(w<QRadioButton>("rg1item0")->isChecked());

    // Another mode lays the window out again: the options go unchecked.
    clica(w<QRadioButton>("rg1item1"));
    QCOMPARE(c().ItemIndex(), 1);
    QVERIFY(!w<QCheckBox>("cb2")->isChecked());
    QVERIFY(!w<QCheckBox>("cb2")->isEnabled());
    clica(w<QRadioButton>("rg1item0"));
    QVERIFY(w<QCheckBox>("cb2")->isEnabled());
    QVERIFY(!w<QCheckBox>("cb2")->isChecked());

    // A disabled mode group takes no click.
    c().rg1.enabled = false;
    janela->Sincroniza();
    clica(w<QRadioButton>("rg1item2"));
    QCOMPARE(c().ItemIndex(), 0);
}

void TestMainWindow::caixasDeMarcarReagemSoAoClique()
{
    auto *cb2 = w<QCheckBox>("cb2");
    auto *cb3 = w<QCheckBox>("cb3");
    auto *edit10 = w<TAlignEdit>("edit10");
    // Checked from code: the box shows it, no handler runs.
    c().cb3.checked = true;
    janela->Sincroniza();
    QVERIFY(cb3->isChecked());
    QVERIFY(!edit10->isEnabled());
    // A user's click runs the handler with the box's new state.
    clica(cb3);
    QVERIFY(!c().cb3.checked);
    QVERIFY(!edit10->isEnabled());
    clica(cb3);
    QVERIFY(c().cb3.checked);
    QVERIFY(edit10->isEnabled());
    QVERIFY(w<QLabel>("label10")->isEnabled());
    // Checking cb2 unchecks cb3 from code, so cb3's handler does not run.
    clica(cb2);
    QVERIFY(cb2->isChecked());
    QVERIFY(!cb3->isChecked());
    QVERIFY(edit10->isEnabled()); // unchecked from code: the interval stays enabled
    // The keyboard's click is a click too.
    foca(cb2);
    QTest::keyClick(cb2, Qt::Key_Space);
    QVERIFY(!c().cb2.checked);
}

void TestMainWindow::tresFiosTornaDistanciaSomenteLeitura()
{
    auto *modelo1 = w<VisaoGrade>("sg1")->modelo();
    auto *modelo2 = w<VisaoGrade>("sg2")->modelo();
    // One click on cbest also checks cbest2 and makes the distance column read-only in both grids,
    // seen as grid column 5 losing its editable flag while column 4 keeps it.
    clica(w<QCheckBox>("cbest"));
    QVERIFY(w<QCheckBox>("cbest2")->isChecked());
    QVERIFY(c().cbest2.checked);
    QVERIFY(!c().sg1.EditCol(col::DistParcial));
    QVERIFY(!c().sg2.EditCol(col::DistEixo));
    QVERIFY(!(modelo1->flags(modelo1->Indice(5, 1)) & Qt::ItemIsEditable));
    QVERIFY(!(modelo2->flags(modelo2->Indice(5, 1)) & Qt::ItemIsEditable));
    QVERIFY(modelo1->flags(modelo1->Indice(4, 1)) & Qt::ItemIsEditable);

    // The second box, in the section layout, is the same option: the
    // distance becomes typable again with it.
    clica(w<QRadioButton>("rg1item2"));
    clica(w<QCheckBox>("cbest2"));
    QVERIFY(!c().cbest.checked);
    QVERIFY(modelo1->flags(modelo1->Indice(5, 1)) & Qt::ItemIsEditable);
    QVERIFY(modelo2->flags(modelo2->Indice(5, 1)) & Qt::ItemIsEditable);
    clica(w<QCheckBox>("cbest2"));
    QVERIFY(c().cbest.checked);
    QVERIFY(!(modelo2->flags(modelo2->Indice(5, 1)) & Qt::ItemIsEditable));
    // Back in mode 0, cbest shows the state set through cbest2.
    clica(w<QRadioButton>("rg1item0"));
    QVERIFY(w<QCheckBox>("cbest")->isChecked());
    QVERIFY(!(modelo1->flags(modelo1->Indice(5, 1)) & Qt::ItemIsEditable));
}

void TestMainWindow::edit4FormataAoSair()
{
    // From 500 the run rises 1.50000 - 1.40000 plus 1.20000 - 1.20000, that is 0.1, so it reaches
    // 500.1; this is why the closing altitude typed below gives a zero error.
    EscreveLinhas(c(), {{"INÍCIO", "RN-1", "", "", "", "", "0.00", "500.00000"},
                        {"RÉ", "RN-1", "1.50000", "", "", "30.00"},
                        {"VANTE", "1", "", "", "1.40000", "30.00"},
                        {"RÉ", "1", "1.20000", "", "", "25.00"},
                        {"VANTE", "RN-2", "", "", "1.20000", "25.00"}});
    clica(w<QCheckBox>("cb1"));
    QVERIFY(w<TAlignEdit>("edit4")->isEnabled());
    // The computation closed the run on the start altitude.
    QCOMPARE(w<TAlignEdit>("edit4")->text(), QStringLiteral("500.00000"));
    w<TAlignEdit>("edit4")->clear();
    auto *edit4 = w<TAlignEdit>("edit4");
    foca(edit4);
    // Each keystroke reaches the book as typed; formatting to five decimals waits until the focus
    // leaves.
    QTest::keyClicks(edit4, "500.1");
    QCOMPARE(c().edit4.text, QStringLiteral("500.1"));
    foca(w<QCheckBox>("cbest"));
    QCOMPARE(edit4->text(), QStringLiteral("500.10000"));
    QCOMPARE(c().edit4.text, QStringLiteral("500.10000"));
    // Recomputed with the new closing altitude, which the run reaches.
    QCOMPARE(w<QLabel>("label7")->text(), QStringLiteral("Erro:   0.00 mm."));
    QVERIFY(mensagens.isEmpty());
    QVERIFY(caixasEntrada.isEmpty());
}

void TestMainWindow::edit4InvalidoMantemFoco()
{
    c().edit4.enabled = true;
    janela->Sincroniza();
    auto *edit4 = w<TAlignEdit>("edit4");
    foca(edit4);
    // Typing 1,5 makes the edit's own presenter record two invalid-distance entries.
    QTest::keyClicks(edit4, "1,5");
    QCOMPARE(caixasEntrada, (QStringList{QStringLiteral("DISTÂNCIA INVÁLIDA"), QStringLiteral("DISTÂNCIA INVÁLIDA")}));
    // Leaving the field reports the conversion error once, as a critical box, and keeps the typed
    // text.
    foca(w<QCheckBox>("cb1"));
    QCOMPARE(mensagens.size(), 1);
    QCOMPARE(mensagens[0].icone, QMessageBox::Critical);
    QCOMPARE(mensagens[0].texto, QStringLiteral("'1,5' is not a valid floating point value"));
    QCOMPARE(edit4->text(), QStringLiteral("1,5"));
    // The refused exit keeps the control.
    QTRY_VERIFY(edit4->hasFocus());
}

void TestMainWindow::editsLevamTextoACaderneta()
{
    auto *edit1 = w<QLineEdit>("edit1");
    foca(edit1);
    // Keystrokes copy the text into the book at once.
    QTest::keyClicks(edit1, "Prefeitura");
    QCOMPARE(c().edit1.text, QStringLiteral("Prefeitura"));
    c().edit2.text = QStringLiteral("Rua das Flores");
    // Sincroniza fills edit2 from the book and leaves edit1's caret at the end of its ten
    // characters.
    janela->Sincroniza();
    QCOMPARE(w<QLineEdit>("edit2")->text(), QStringLiteral("Rua das Flores"));
    QCOMPARE(edit1->cursorPosition(), 10);
}

void TestMainWindow::edit6FormataEVaiParaAGrade()
{
    clica(w<QRadioButton>("rg1item2"));
    auto *edit6 = w<QLineEdit>("edit6");
    foca(edit6);
    QTest::keyClicks(edit6, "100.5");
    // Typing alone clears the book's saved flag.
    QVERIFY(!c().Salvo);
    // Tab formats the value to five decimals and sends the focus to the sections grid's editor.
    QTest::keyClick(edit6, Qt::Key_Tab);
    QCOMPARE(edit6->text(), QStringLiteral("100.50000"));
    QTRY_VERIFY(w<VisaoGrade>("sg2")->editor()->hasFocus());
    // Not a number: the error is shown and the field keeps its text and the focus.
    foca(edit6);
    edit6->setText(QStringLiteral("1,5"));
    QTest::keyClick(edit6, Qt::Key_Tab);
    QCOMPARE(mensagens.size(), 1);
    QCOMPARE(edit6->text(), QStringLiteral("1,5"));
    QTRY_VERIFY(edit6->hasFocus());
}

void TestMainWindow::saidaDaCelulaPelaGrade()
{
    auto *sg1 = w<VisaoGrade>("sg1");
    foca(sg1);
    QLineEdit *editor = sg1->editor();
    QVERIFY(editor->hasFocus());
    // Focusing the grid puts the cursor at column 1, row 2.
    QCOMPARE(QPoint(c().sg1.Col(), c().sg1.Row()), QPoint(1, 2));
    QTest::keyClick(editor, Qt::Key_Right);
    QCOMPARE(c().sg1.Col(), 2);
    QTest::keyClicks(editor, "1.2");
    QCOMPARE(c().sg1.Cells(2, 2), QStringLiteral("1.2"));
    // Leaving the cell formats 1.2 to 1.20000 and fills column 0 of the row with RÉ; the model
    // shows the formatted value and the status panel changes.
    QTest::keyClick(editor, Qt::Key_Right);
    QCOMPARE(c().sg1.Col(), 3);
    QCOMPARE(c().sg1.Cells(2, 2), QStringLiteral("1.20000"));
    QCOMPARE(c().sg1.Cells(0, 2), QStringLiteral("RÉ"));
    QCOMPARE(sg1->modelo()->data(sg1->modelo()->Indice(2, 2)).toString(), QStringLiteral("1.20000"));
    QCOMPARE(w<QLabel>("sb1painel1")->text(), QStringLiteral("F12 - Novo Início"));
    QVERIFY(!c().Salvo);
    QVERIFY(mensagens.isEmpty());
}

void TestMainWindow::numeroInvalidoMantemCursor()
{
    auto *sg1 = w<VisaoGrade>("sg1");
    foca(sg1);
    QLineEdit *editor = sg1->editor();
    QTest::keyClick(editor, Qt::Key_Right);
    QTest::keyClicks(editor, "1.2.3");
    // 1.2.3 cannot be converted, so the move right is refused with one message and the text is
    // kept.
    QTest::keyClick(editor, Qt::Key_Right);
    QCOMPARE(c().sg1.Col(), 2);
    QCOMPARE(mensagens.size(), 1);
    QCOMPARE(mensagens[0].texto, QStringLiteral("'1.2.3' is not a valid floating point value"));
    QCOMPARE(editor->text(), QStringLiteral("1.2.3"));
    QVERIFY(editor->hasFocus());
    // The mouse is refused the same way.
    QTest::mouseClick(sg1->viewport(), Qt::LeftButton, {},
                      sg1->visualRect(sg1->modelo()->Indice(1, 1)).center());
    QCOMPARE(c().sg1.Row(), 2);
    QCOMPARE(mensagens.size(), 2);
    // Mended, the move is made.
    editor->selectAll();
    QTest::keyClicks(editor, "1.3");
    QTest::keyClick(editor, Qt::Key_Up);
    QCOMPARE(c().sg1.Row(), 1);
    QCOMPARE(c().sg1.Cells(2, 2), QStringLiteral("1.30000"));
}

void TestMainWindow::focoPorNome()
{
    // Foca moves the focus by object name; ProximoControle then steps to the next control, edit3.
    janela->vista().Foca(QStringLiteral("edit2"));
    QTRY_VERIFY(w<QLineEdit>("edit2")->hasFocus());
    janela->vista().ProximoControle();
    QTRY_VERIFY(w<QLineEdit>("edit3")->hasFocus());
    // Naming the grid puts the focus in its editor.
    janela->vista().Foca(QStringLiteral("sg1"));
    QTRY_VERIFY(w<VisaoGrade>("sg1")->editor()->hasFocus());
    // An application error is shown as one box whose title is the program's window title.
    janela->plataforma().ErroAplicacao(QStringLiteral("falha"));
    QCOMPARE(mensagens.size(), 1);
    QCOMPARE(mensagens[0].titulo, QStringLiteral("Nivelamento Geométrico"));
}

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
