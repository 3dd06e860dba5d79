/*
 * Runs the book-file and station commands by triggering the window's actions or clicking its
 * buttons. Answers to questions are queued in respostas and file names for the file dialogs in
 * arquivos, while each question asked is recorded in perguntas. Each test seeds its state either
 * through the controls or by writing c() directly and then calling janela->Sincroniza so the
 * widgets show it. Afterwards it checks the widgets, the grid model, c() and the files written
 * under ambiente->arquivo. init and cleanup give each test a new window.
 */
#include "app/ui/main_window.h"
#include "fieldbook/ui/grid_model.h"
#include "fieldbook/ui/grid_view.h"
#include "support/book_builder.h"
#include "ui/support/window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace niv;

// The menu commands of the book file and the station line, run from the
// window: questions and file dialogs answered by script, the window's state
// checked after each.
class TestWindowCommands : public QObject, public JanelaTeste, public CaixasRoteirizadas
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sairPerguntaAntesDeFechar();
    void caixaDeFecharSemAlteracoesFecha();
    void novoDescartaOLivro();
    void salvarComoEAbrir();
    void abrirComFocoNoModoVaiParaAGrade();
    void distanciaSegueOsTresFiosDoLivroAberto();
    void importarPerguntaAntes();
    void colarFixaOModo();
    void estacoesPelaCaixa();
    void apagarEstaca();
};

void TestWindowCommands::init()
{
    criaJanela();
    roteirizaCaixas(janela->plataforma(), Mensagens::EntreAsPerguntas);
    mostraJanela();
}

void TestWindowCommands::cleanup()
{
    fechaJanela();
}

void TestWindowCommands::sairPerguntaAntesDeFechar()
{
    auto *edit1 = w<QLineEdit>("edit1");
    foca(edit1);
    QTest::keyClicks(edit1, "Prefeitura");
    // Cancel answers the save question, so the window stays open; No on the second try closes it
    // without saving.
    respostas = {QMessageBox::Cancel};
    w<QAction>("sair1")->trigger();
    QCOMPARE(perguntas, QStringList{QStringLiteral("Deseja Salvar as Alterações?")});
    QVERIFY(janela->isVisible());
    respostas = {QMessageBox::No};
    w<QAction>("sair1")->trigger();
    QVERIFY(!janela->isVisible());
}

void TestWindowCommands::caixaDeFecharSemAlteracoesFecha()
{
    // A new window starts saved, so closing it asks nothing.
    QVERIFY(c().Salvo);
    QVERIFY(janela->close());
    QVERIFY(perguntas.isEmpty());
}

void TestWindowCommands::novoDescartaOLivro()
{
    EscreveLinhas(c(), {{"INÍCIO", "A", "", "", "", "", "0.00", "500.00000"},
                        {"RÉ", "A", "1.40000"},
                        {"VANTE", "B", "", "", "1.20000"},
                        {"RÉ", "B", "1.30000"}});
    c().edit1.text = QStringLiteral("Prefeitura");
    c().rg1.enabled = false;
    // Marking the book unsaved is what makes Novo ask; Sincroniza carries the direct writes into
    // the widgets.
    c().Salvo = false;
    janela->Sincroniza();
    respostas = {QMessageBox::Cancel};
    w<QAction>("novo1")->trigger();
    QCOMPARE(w<QLineEdit>("edit1")->text(), QStringLiteral("Prefeitura"));
    respostas = {QMessageBox::No};
    w<QAction>("novo1")->trigger();
    // One question for each trigger: Cancel kept the book, and No let Novo discard it.
    QCOMPARE(perguntas.size(), 2);
    QCOMPARE(w<QLineEdit>("edit1")->text(), QString());
    // After Novo the grid is back to a new book's two rows, rg1 is enabled again and the title
    // reads semnome.niv.
    QCOMPARE(w<VisaoGrade>("sg1")->modelo()->rowCount(), 2);
    QVERIFY(w<QWidget>("rg1")->isEnabled());
    QCOMPARE(janela->windowTitle(), QStringLiteral("Nivelamento Geométrico - semnome.niv"));
}

void TestWindowCommands::salvarComoEAbrir()
{
    const QString arquivo = ambiente->arquivo(QStringLiteral("rua.niv"));
    EscreveLinhas(c(), {{"INÍCIO", "A", "", "", "", "", "0.00", "500.00000"},
                        {"RÉ", "A", "1.40000", "", "", "20.00"},
                        {"VANTE", "B", "", "", "1.20000", "20.00"}});
    c().edit1.text = QStringLiteral("Prefeitura");
    janela->Sincroniza();
    // The scripted save dialog returns this path.
    arquivos = {arquivo};
    w<QAction>("salvarcomo1")->trigger();
    QVERIFY(QFileInfo::exists(arquivo));
    QVERIFY(janela->windowTitle().endsWith(QStringLiteral("rua.niv")));

    // No answer is queued; the book was just saved, and the empty perguntas at the end shows that
    // neither Novo nor Abrir asked anything.
    w<QAction>("novo1")->trigger();
    QCOMPARE(w<QLineEdit>("edit1")->text(), QString());
    arquivos = {arquivo};
    w<QAction>("abrir1")->trigger();
    QCOMPARE(w<QLineEdit>("edit1")->text(), QStringLiteral("Prefeitura"));
    ModeloGrade *m = w<VisaoGrade>("sg1")->modelo();
    // The VANTE reading written before saving comes back in column 4 after the round trip.
    QCOMPARE(m->data(m->Indice(4, 3)).toString(), QStringLiteral("1.20000"));
    QCOMPARE(m->headerData(2, Qt::Vertical).toString(), QStringLiteral("VANTE"));
    // A book opened with rows disables the mode buttons.
    QVERIFY(!w<QWidget>("rg1")->isEnabled());
    QVERIFY(perguntas.isEmpty());
}

void TestWindowCommands::abrirComFocoNoModoVaiParaAGrade()
{
    // Opening a book disables the mode buttons; the focus they had goes to
    // the grid, not nowhere.
    auto *modo = w<QRadioButton>("rg1item0");
    foca(modo);
    arquivos = {QStringLiteral(NIV_TEST_DATA "/niv/re_vante.niv")};
    w<QAction>("abrir1")->trigger();
    QVERIFY(!modo->isEnabled());
    // QTRY waits for the focus to settle on the grid's cell editor once the book has opened.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w<VisaoGrade>("sg1")->editor()));
    QTest::keyClicks(QApplication::focusWidget(), "P");
    // The key lands in the grid's current cell, which shows the editor is live.
    QCOMPARE(c().sg1.Cells(c().sg1.Col(), c().sg1.Row()), QStringLiteral("P"));
}

void TestWindowCommands::distanciaSegueOsTresFiosDoLivroAberto()
{
    // A book kept without three threads.
    const QString semFios = ambiente->arquivo(QStringLiteral("sem fios.niv"));
    arquivos = {semFios};
    // Saved before cbest is clicked, so the file is written with three threads off.
    w<QAction>("salvarcomo1")->trigger();
    QVERIFY(QFileInfo::exists(semFios));

    // Three threads on: the distance is theirs alone.
    clica(w<QCheckBox>("cbest"));
    ModeloGrade *m = w<VisaoGrade>("sg1")->modelo();
    // With three threads on, the distance cell at column 5, row 2 is not editable.
    QVERIFY(!(m->flags(m->Indice(5, 2)) & Qt::ItemIsEditable));

    // The book opened shows them off, and the distance is typed again.
    respostas = {QMessageBox::No};
    arquivos = {semFios};
    w<QAction>("abrir1")->trigger();
    QVERIFY(!w<QCheckBox>("cbest")->isChecked());
    QVERIFY(!w<QCheckBox>("cbest2")->isChecked());
    QVERIFY(m->flags(m->Indice(5, 2)) & Qt::ItemIsEditable);
    clicaCelula("sg1", 5, 2);
    // Enter commits the cell, and 25 is shown with two decimals as "25.00".
    QTest::keyClicks(QApplication::focusWidget(), "25\r");
    QCOMPARE(m->data(m->Indice(5, 2)).toString(), QStringLiteral("25.00"));
}

void TestWindowCommands::importarPerguntaAntes()
{
    c().edit1.text = QStringLiteral("Prefeitura");
    c().Salvo = false;
    janela->Sincroniza();
    respostas = {QMessageBox::Cancel};
    // Importing asks about saving first; Cancel stops it, and edit1 keeps its text.
    w<QAction>("arquivoraw1")->trigger();
    QCOMPARE(perguntas, QStringList{QStringLiteral("Deseja Salvar as Alterações?")});
    QCOMPARE(w<QLineEdit>("edit1")->text(), QStringLiteral("Prefeitura"));
}

void TestWindowCommands::colarFixaOModo()
{
    // Two rows pasted into a new book, no key typed.
    QGuiApplication::clipboard()->setText(QStringLiteral("RÉ\tA\t1.50000\t\t\t30.00\t\r\n"
                                                         "VANTE\tB\t\t\t1.20000\t30.00\t\r\n"));
    clicaCelula("sg1", 1, 2);
    w<QAction>("colar2")->trigger();
    QCOMPARE(c().sg1.RowCount(), 4);
    // Pasting fixes the mode just as typing does, so rg1 is disabled.
    QVERIFY(!w<QWidget>("rg1")->isEnabled());
    // The click reaches a disabled button, so the mode stays ReVante.
    clica(w<QRadioButton>("rg1item2"));
    QCOMPARE(c().ItemIndex(), int(ReVante));
    QVERIFY(w<VisaoGrade>("sg1")->isVisible());

    // Saved, the book keeps its mode and the rows.
    const QString arquivo = ambiente->arquivo(QStringLiteral("colado.niv"));
    arquivos = {arquivo};
    // Closing an unsaved book writes it to the scripted path without recording a question.
    w<QAction>("fechar1")->trigger();
    QFile salvo(arquivo);
    QVERIFY(salvo.open(QIODevice::ReadOnly));
    const QByteArray bytes = salvo.readAll();
    QVERIFY(bytes.startsWith("BF\r\n"));
    QVERIFY(bytes.contains("1.50000"));
    QVERIFY(bytes.contains("1.20000"));

    // Novo gives the choice back.
    w<QAction>("novo1")->trigger();
    QVERIFY(w<QWidget>("rg1")->isEnabled());
    QVERIFY(perguntas.isEmpty());
}

void TestWindowCommands::estacoesPelaCaixa()
{
    // The click at (6, 6) lands on the button's indicator and switches to cross sections.
    QTest::mouseClick(w<QRadioButton>("rg1item2"), Qt::LeftButton, {}, QPoint(6, 6));
    auto *lista = w<QComboBox>("lista");
    // Naming a station and leaving the box makes it current.
    foca(lista);
    QTest::keyClicks(lista, "1");
    // Moving the focus to edit1 commits the name typed into the station box.
    foca(w<QLineEdit>("edit1"));
    QCOMPARE(c().EstacaAtual, QStringLiteral("1"));
    EscreveSecao(c(), {{"INÍCIO", "EIXO", "", "", "", "", "", "100.00000"},
                       {"RÉ", "EIXO", "1.50000"},
                       {"SEÇÃO", "LE", "", "2.00000", "", "-5.00", "", "99.50000"}});
    janela->Sincroniza();
    // Another name stores the section of the first.
    foca(lista);
    // selectAll makes "2" replace "1" rather than append to it.
    lista->lineEdit()->selectAll();
    QTest::keyClicks(lista, "2");
    foca(w<QLineEdit>("edit1"));
    QCOMPARE(c().EstacaAtual, QStringLiteral("2"));
    // Only station 1 is listed; the current station 2 is not counted in the list.
    QCOMPARE(lista->count(), 1);
    ModeloGrade *m = w<VisaoGrade>("sg2")->modelo();
    QCOMPARE(m->data(m->Indice(1, 3)).toString(), QString());
    // Picking the first from the list (the keys move through it) brings its
    // section back.
    foca(lista);
    // Key_Down moves to the single listed name, which reloads its section.
    QTest::keyClick(lista, Qt::Key_Down);
    QCOMPARE(c().EstacaAtual, QStringLiteral("1"));
    QCOMPARE(m->data(m->Indice(1, 3)).toString(), QStringLiteral("LE"));
    QCOMPARE(m->data(m->Indice(6, 3)).toString(), QStringLiteral("99.50000"));
    QCOMPARE(lista->currentText(), QStringLiteral("1"));
    QVERIFY(!c().Salvo);
}

void TestWindowCommands::apagarEstaca()
{
    QTest::mouseClick(w<QRadioButton>("rg1item2"), Qt::LeftButton, {}, QPoint(6, 6));
    // Station 7 is set in c() directly and then shown through Sincroniza.
    c().lista.Add(QStringLiteral("7"));
    c().lista.text = QStringLiteral("7");
    c().EstacaAtual = QStringLiteral("7");
    EscreveSecao(c(), {{"INÍCIO", "EIXO", "", "", "", "", "", "100.00000"}, {"RÉ", "EIXO", "1.50000"}});
    janela->Sincroniza();
    // Yes confirms the deletion asked by bt1.
    respostas = {QMessageBox::Yes};
    QTest::mouseClick(w<QPushButton>("bt1"), Qt::LeftButton);
    QCOMPARE(perguntas, QStringList{QStringLiteral("Deseja Apagar os Dados da Estaca 7 ?")});
    QCOMPARE(w<QComboBox>("lista")->count(), 0);
    QCOMPARE(w<QComboBox>("lista")->currentText(), QString());
    ModeloGrade *m = w<VisaoGrade>("sg2")->modelo();
    // The section's cell is cleared along with the station's entry in the list.
    QCOMPARE(m->data(m->Indice(2, 2)).toString(), QString());
}

QTEST_MAIN(TestWindowCommands)
#include "tst_window_commands.moc"
