/*
 * Drives each text editor of the main window with typed keys, clipboard pastes and an input-method
 * commit, then checks the widget's text, the value held in c(), and the reason shown both in the
 * label sb1painel2 and in c().sb1.panels[2]. init builds, scripts and shows a new window for every
 * test function and cleanup closes it, so no state carries from one test to the next. Each data
 * row pairs what is typed with the text expected to remain and the expected reason; an empty
 * reason means no key was refused. The input-box test reads the tip label inside the dialog
 * instead of the status bar.
 */
#include "app/ui/main_window.h"
#include "fieldbook/ui/grid_view.h"
#include "ui/support/modal_wait.h"
#include "ui/support/typing.h"
#include "ui/support/window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace niv;

// Every editor of the window, typed into with real keys, a paste and an
// input method: it takes no more than the book or settings file keeps of
// its field, and the status bar's third panel (a tip, in a dialog) says why
// a key was refused.
class TestTextEditors : public QObject, public JanelaTeste, public CaixasRoteirizadas
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void celulaDaGrade_data();
    void celulaDaGrade();
    void colagemEComposicaoNaCelula();
    void camposDaJanela_data();
    void camposDaJanela();
    void caixaDeEntrada();

private:
    VisaoGrade *sg1() const { return grade("sg1"); }
    QLabel *aviso() const { return w<QLabel>("sb1painel2"); }
    // Focuses the grid, moves its cursor inside janela->Executa, then waits until the cell editor
    // holds the focus, so the keys that callers type next reach the cell.
    void vaiPara(int coluna, int linha);
};

namespace {

// The expected reason for the 15-character fields, used by the name column and by the station box.
const QString quinzeCaracteres = QStringLiteral("O arquivo guarda no máximo 15 caracteres neste campo.");

} // namespace

void TestTextEditors::init()
{
    criaJanela();
    roteirizaCaixas(janela->plataforma());
    mostraJanela();
}

void TestTextEditors::cleanup()
{
    fechaJanela();
}

void TestTextEditors::vaiPara(int coluna, int linha)
{
    foca(sg1());
    janela->Executa([&] { c().MoveCursor(c().sg1, coluna, linha); });
    QTRY_VERIFY(sg1()->editor()->hasFocus());
}

void TestTextEditors::celulaDaGrade_data()
{
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("celula");
    QTest::addColumn<QString>("motivo");

    // "Estaca numero 1000" is 18 characters: the first 15 give "Estaca numero 1", and the keys for
    // "000" are refused.
    QTest::newRow("a 16th character in a name") << int(col::NomeMira) << "Estaca numero 1000"
                                                << "Estaca numero 1" << quinzeCaracteres;
    // 33 'o' are typed; 30 are kept and the last three keys are refused.
    QTest::newRow("a 31st in the observations")
        << int(col::Observacoes) << QString(33, u'o') << QString(30, u'o')
        << QStringLiteral("O arquivo guarda no máximo 30 caracteres neste campo.");
    // 'h' is taken and 'Δ' is refused, so the cell keeps "h" and the reason names 'Δ'.
    QTest::newRow("Greek in a name") << int(col::NomeMira) << QString::fromUtf8("hΔ") << "h"
                                     << QString::fromUtf8("O arquivo não guarda o caractere \"Δ\".");
    QTest::newRow("a name beginning with a blank")
        << int(col::NomeMira) << " " << ""
        << QStringLiteral("O arquivo não guarda um texto que começa com espaço neste campo.");
    // Every character is kept, so the reason stays empty and the test returns before its clearing
    // checks.
    QTest::newRow("accents the file keeps") << int(col::Observacoes) << QString::fromUtf8("Açude Œ €")
                                            << QString::fromUtf8("Açude Œ €") << "";
}

void TestTextEditors::celulaDaGrade()
{
    QFETCH(int, coluna);
    QFETCH(QString, digitado);
    QFETCH(QString, celula);
    QFETCH(QString, motivo);
    // Row 2 is used so that row 1 can serve below as the other cell that clears the reason.
    vaiPara(coluna, 2);
    DigitaTexto(sg1()->editor(), digitado);
    // Both the model cell and the editor are compared, so a refused key must change neither of
    // them.
    QCOMPARE(c().sg1.Cells(coluna, 2), celula);
    QCOMPARE(sg1()->editor()->text(), celula);
    QTRY_COMPARE(aviso()->text(), motivo);
    QCOMPARE(c().sb1.panels[2], motivo);
    if (motivo.isEmpty())
        return;
    // Another cell clears the reason, and so does the next key taken.
    janela->Executa([&] { c().MoveCursor(c().sg1, coluna, 1); });
    QVERIFY(aviso()->text().isEmpty());
    janela->Executa([&] { c().MoveCursor(c().sg1, coluna, 2); });
    // end(false) puts the cursor at the end with nothing selected, so retyping the last character
    // appends it and it is refused for the same reason again.
    sg1()->editor()->end(false);
    DigitaTexto(sg1()->editor(), digitado.right(1));
    QTRY_COMPARE(aviso()->text(), motivo);
    // In the leading-blank row the cell is empty, so a plain 'x' is the key taken; otherwise
    // Backspace is taken without bringing back the refused character.
    if (celula.isEmpty())
        QTest::keyClick(sg1()->editor(), 'x');
    else
        QTest::keyClick(sg1()->editor(), Qt::Key_Backspace);
    QTRY_VERIFY(aviso()->text().isEmpty());
}

void TestTextEditors::colagemEComposicaoNaCelula()
{
    vaiPara(col::NomeMira, 2);
    QLineEdit *editor = sg1()->editor();
    // "P" is typed first so the following checks can show that refused input leaves the existing
    // text alone.
    QTest::keyClicks(editor, QStringLiteral("P"));

    // A text composed by an input method.
    QInputMethodEvent composto;
    composto.setCommitString(QString::fromUtf8("ź"));
    // The commit string reaches the editor as an input-method event, not as a key, and 'ź' is
    // still refused, leaving "P".
    QApplication::sendEvent(editor, &composto);
    QCOMPARE(c().sg1.Cells(col::NomeMira, 2), QStringLiteral("P"));
    QTRY_COMPARE(aviso()->text(), QString::fromUtf8("O arquivo não guarda o caractere \"ź\"."));

    // The editor's own paste (a middle click, a drop) of text the file
    // does not keep, and of more than it keeps.
    QTest::keyClicks(editor, QStringLiteral("1"));
    // A key that is taken clears the reason, so each reason checked below comes from the paste
    // that follows it.
    QTRY_VERIFY(aviso()->text().isEmpty());
    QApplication::clipboard()->setText(QString::fromUtf8("Δh"));
    // The whole paste is refused, including the 'h' the field would keep, so the text stays "P1".
    editor->paste();
    QCOMPARE(editor->text(), QStringLiteral("P1"));
    QTRY_COMPARE(aviso()->text(), QString::fromUtf8("O arquivo não guarda o caractere \"Δ\"."));
    QApplication::clipboard()->setText(QStringLiteral("Estaca numero 1000"));
    editor->paste();
    // "P1" plus 18 pasted characters makes 20, which is more than 15, so the paste is refused as a
    // whole.
    QCOMPARE(c().sg1.Cells(col::NomeMira, 2), QStringLiteral("P1"));
    QTRY_COMPARE(aviso()->text(), quinzeCaracteres);

    // Ctrl+V in the editor is the grid's Colar: whole rows, brought to the
    // file's rules, with one message.
    QApplication::clipboard()->setText(QString::fromUtf8("RÉ\tEstaca numero 1000A\t1.5\t\t\t\t\t\t\t\tΔh\r\n"));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(c().sg1.Cells(col::NomeMira, 2), QStringLiteral("Estaca numero 1"));
    QCOMPARE(c().sg1.Cells(col::Observacoes, 2), QStringLiteral("?h"));
    // Both adjustments are reported together in one message.
    QCOMPARE(mensagens.size(), 1);
    QVERIFY(mensagens.first().startsWith(
        QStringLiteral("Estes textos não cabiam no arquivo como estavam e foram ajustados:")));
}

void TestTextEditors::camposDaJanela_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<bool>("secoes");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<bool>("colado");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("motivo");

    // Of "óźdź", 'ó' and 'd' are kept and both 'ź' are refused, giving "ód".
    QTest::newRow("Cliente, Polish") << "edit1" << false << QString::fromUtf8("óźdź") << false
                                     << QString::fromUtf8("ód")
                                     << QString::fromUtf8("O arquivo não guarda o caractere \"ź\".");
    QTest::newRow("Obra, long and Latin") << "edit2" << false << QString(80, u'a') << false
                                          << QString(80, u'a') << "";
    QTest::newRow("Trecho, a tab pasted") << "edit3" << false << "a\tb" << true << ""
                                          << QStringLiteral("O arquivo não guarda caracteres de controle.");
    // edit10 keeps 10 characters: the eleventh digit is refused.
    QTest::newRow("interval, 11 digits") << "edit10" << false << "12345678901" << false << "1234567890"
                                         << QStringLiteral("O arquivo guarda no máximo 10 caracteres neste campo.");
    QTest::newRow("closing altitude, pasted") << "edit4" << false << QString::fromUtf8("1Δ") << true << ""
                                              << QString::fromUtf8("O arquivo não guarda o caractere \"Δ\".");
    // Rows with secoes true use controls of the cross-section mode, which is selected before
    // typing.
    QTest::newRow("station, 16 characters") << "lista" << true << "Estaca numero 1000" << false
                                            << "Estaca numero 1" << quinzeCaracteres;
    QTest::newRow("axis altitude, a leading blank")
        << "edit6" << true << " " << false << ""
        << QStringLiteral("O arquivo não guarda um texto que começa com espaço neste campo.");
}

void TestTextEditors::camposDaJanela()
{
    QFETCH(QString, campo);
    QFETCH(bool, secoes);
    QFETCH(QString, digitado);
    QFETCH(bool, colado);
    QFETCH(QString, texto);
    QFETCH(QString, motivo);
    if (secoes)
        janela->Executa([this] { c().SetItemIndex(SecoesTransversais); });
    // edit4 and edit10 are enabled so they take focus and keys, and edit10 is emptied so the 11
    // digits start from an empty field.
    if (campo == u"edit4" || campo == u"edit10")
        janela->Executa([this] {
            c().edit4.enabled = true;
            c().edit10.enabled = true;
            c().edit10.text.clear();
        });
    QWidget *controle = janela->findChild<QWidget *>(campo);
    QLineEdit *edit = qobject_cast<QLineEdit *>(controle);
    // The station box is a QComboBox, so its line edit is the editor typed into.
    if (!edit)
        edit = qobject_cast<QComboBox *>(controle)->lineEdit();
    foca(edit);
    if (colado) {
        QApplication::clipboard()->setText(digitado);
        edit->paste();
    } else {
        DigitaTexto(edit, digitado);
    }
    QCOMPARE(edit->text(), texto);
    QTRY_COMPARE(aviso()->text(), motivo);
}

void TestTextEditors::caixaDeEntrada()
{
    // Info > Empresa: the company name goes to the settings file.
    bool visto = false;
    QString dica;
    QuandoModal<QInputDialog>(
        [&](QInputDialog &caixa) {
            QLineEdit *edit = caixa.findChild<QLineEdit *>();
            // selectAll makes the typing replace whatever company name the box opened with.
            edit->selectAll();
            DigitaTexto(edit, QString::fromUtf8("óźdź"));
            auto *aviso = caixa.findChild<QLabel *>(QStringLiteral("aviso"));
            QVERIFY(aviso && aviso->isVisible());
            // Below the field, and the box grew to hold it.
            QVERIFY(aviso->geometry().top() >= edit->geometry().bottom());
            QVERIFY(caixa.height() >= caixa.sizeHint().height());
            dica = aviso->text();
            // Accepting stores the kept text; visto is set only if this handler actually ran.
            caixa.accept();
        },
        &visto);
    w<QAction>("cabealho1")->trigger();
    QVERIFY(visto);
    QCOMPARE(dica, QString::fromUtf8("O arquivo não guarda o caractere \"ź\"."));
    // The settings value holds only the characters taken: "ód".
    QCOMPARE(c().Empresa, QString::fromUtf8("ód"));
}

QTEST_MAIN(TestTextEditors)
#include "tst_text_editors.moc"
