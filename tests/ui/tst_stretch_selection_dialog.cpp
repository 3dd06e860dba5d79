/*
 * Tests the stretch-selection dialog with real clicks, key focus and mouse events. Before each
 * test, init builds a fresh test environment, scripted platform, book and form, and fills the
 * form's re2 with generated lines in which some lines start a stretch. Most tests then open
 * SelecaoTrechosDialogo on that form and check its layout, the selection kept per stretch, the
 * Spanish texts, mouse selection, closing, and gradual loading of long text. The later tests run
 * the whole import through arquivoraw1click on a platform whose open dialog answers with a fixed
 * path. They drive the modal dialog with quandoAberto, which polls the event loop until the dialog
 * is the active modal widget.
 */
#include "app/ui/qt_platform.h"
#include "app/ui/window_view.h"
#include "base/dictionary.h"
#include "exchange/digital_level_import.h"
#include "exchange/file_commands.h"
#include "exchange/stretch_selection.h"
#include "exchange/ui/stretch_selection_dialog.h"
#include "fieldbook/field_book.h"
#include "fieldbook/guarded_call.h"
#include "support/scripted_platform.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>

using namespace niv;

namespace {

QString inicio(int n)
{
    // Builds a stretch-start line with n padded to 8 digits, so inicio(40) gives "110001+00000040
    // 83..18+12345678 ".
    return QStringLiteral("110001+%1 83..18+12345678 ").arg(n, 8, 10, QChar(u'0'));
}

QString leitura(int n)
{
    // Builds a reading line in the same way; only the 110001 lines start a new stretch in these
    // tests.
    return QStringLiteral("110002+%1 32...0+00025000 333..8+00100000 ").arg(n, 8, 10, QChar(u'0'));
}

// The real platform, with the open dialog answered by a path.
class PlataformaComArquivo : public PlataformaQt
{
public:
    // Path handed back by every open dialog, which is always reported as accepted.
    QString arquivo;
    QStringList erros;
    bool AbreArquivo(DialogoArquivo &dialogo) override
    {
        dialogo.fileName = arquivo;
        return true;
    }
    // Errors are kept rather than shown, so a test can assert that none occurred.
    void ErroAplicacao(const QString &mensagem) override { erros.append(mensagem); }
};

// Runs `acao` on the stretch dialog once it is up as the modal window.
void quandoAberto(std::function<void(SelecaoTrechosDialogo &)> acao)
{
    // A zero-delay timer fires only once control returns to an event loop; the caller then blocks
    // in the dialog's modal loop, so the action runs inside it.
    QTimer::singleShot(0, [acao] {
        auto *janela = qobject_cast<SelecaoTrechosDialogo *>(QApplication::activeModalWidget());
        if (!janela) {
            // The dialog may not be up yet: try again from the event loop.
            quandoAberto(acao);
            return;
        }
        acao(*janela);
    });
}

} // namespace

// The stretch-selection window driven by real clicks.
class TestStretchSelectionDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void layoutDaJanela();
    void botoesSeguemOTrecho();
    void emEspanhol();
    void selecaoComOMouse();
    void fechamentoCancela();
    void textoLongoChegaAosPoucos();
    void importacaoComJanelaModal();
    void fecharJanelaModalCancela();
    void reimportacaoPerguntaAntesDeSubstituir_data();
    void reimportacaoPerguntaAntesDeSubstituir();

private:
    // Supplies the temporary file paths that the reimport test uses.
    std::unique_ptr<AmbienteTeste> ambiente;
    std::unique_ptr<PlataformaRoteirizada> plataforma;
    std::unique_ptr<TCaderneta> c;
    std::unique_ptr<TForm2> form;
    // Copy of the lines given to form->re2, kept so results can be compared with slices of the
    // input.
    QStringList texto;
};

void TestStretchSelectionDialog::init()
{
    ambiente = std::make_unique<AmbienteTeste>();
    plataforma = std::make_unique<PlataformaRoteirizada>();
    c = std::make_unique<TCaderneta>(*plataforma);
    c->NovoNivelamento();
    form = std::make_unique<TForm2>(*c);
    // Stretch-start lines at 0, 40 and 90 of 120 lines.
    texto.clear();
    for (int i = 0; i < 120; ++i)
        texto.append(i == 0 || i == 40 || i == 90 ? inicio(i) : leitura(i));
    // The dialog shows whatever form->re2 holds when it is built.
    form->re2 = texto;
}

void TestStretchSelectionDialog::cleanup()
{
    form.reset();
    // Objects are released in reverse order of construction, so each goes before the object it was
    // built from.
    c.reset();
    plataforma.reset();
    ambiente.reset();
}

void TestStretchSelectionDialog::layoutDaJanela()
{
    SelecaoTrechosDialogo janela(*form, *plataforma);
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    QCOMPARE(janela.objectName(), QStringLiteral("Form2"));
    QCOMPARE(janela.windowTitle(), QStringLiteral("Seleção de Trechos"));
    QVERIFY(janela.windowState() & Qt::WindowMaximized);
    QCOMPARE(janela.findChild<QLabel *>("Label1")->text(),
             QStringLiteral("Selecione o Trecho do Arquivo a Importar"));
    // The second text editor exists but stays hidden.
    QVERIFY(!janela.findChild<QPlainTextEdit *>("re3")->isVisible());
    QPlainTextEdit *re2 = janela.re2();
    QCOMPARE(re2->objectName(), QStringLiteral("re2"));
    QVERIFY(re2->isReadOnly());
    QCOMPARE(re2->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(re2->document()->blockCount(), 120);
    QCOMPARE(re2->document()->findBlockByNumber(90).text(), inicio(90));

    const QStringList textos{"<- Anterior", "Proximo ->", "Importar BF", "Importar BFFB",
                             "Importar BFFB -> BF", "Cancelar"};
    // Buttons are numbered 1 to 6 and each one lies to the right of the one before.
    for (int b = 1; b <= 6; ++b) {
        QCOMPARE(janela.botao(b)->objectName(), QStringLiteral("Button%1").arg(b));
        QCOMPARE(janela.botao(b)->text(), textos[b - 1]);
        if (b > 1)
            QVERIFY(janela.botao(b)->x() > janela.botao(b - 1)->x());
    }
    // Tab order: Button3, Button1, Button2, Button4, Button5, Button6.
    const int ordem[] = {3, 1, 2, 4, 5, 6};
    // Walks the focus chain from each button, skipping widgets that take no focus, and checks that
    // the next one in ordem follows.
    for (int k = 0; k + 1 < 6; ++k) {
        QWidget *proximo = janela.botao(ordem[k])->nextInFocusChain();
        while (proximo->focusPolicy() == Qt::NoFocus)
            proximo = proximo->nextInFocusChain();
        QCOMPARE(proximo, janela.botao(ordem[k + 1]));
    }
}

void TestStretchSelectionDialog::botoesSeguemOTrecho()
{
    SelecaoTrechosDialogo janela(*form, *plataforma);
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    QPlainTextEdit *re2 = janela.re2();
    const QTextDocument *doc = re2->document();
    // Stretch 1 shown on activation: lines 0 to 39, whole, the next start
    // line left out.
    auto fimDaLinha = [doc](int linha) {
        const QTextBlock bloco = doc->findBlockByNumber(linha);
        return bloco.position() + bloco.length() - 1;
    };
    QCOMPARE(janela.label2()->text(), QStringLiteral("Trecho 1"));
    QCOMPARE(re2->textCursor().selectionStart(), 0);
    QCOMPARE(re2->textCursor().selectionEnd(), fimDaLinha(39));
    QVERIFY(re2->hasFocus());

    QTest::mouseClick(janela.botao(2), Qt::LeftButton);
    QCOMPARE(janela.label2()->text(), QStringLiteral("Trecho 2"));
    QCOMPARE(re2->textCursor().selectionStart(), doc->findBlockByNumber(40).position());
    QCOMPARE(re2->textCursor().selectionEnd(), fimDaLinha(89));
    // The stretch scrolled into view.
    QCOMPARE(re2->verticalScrollBar()->value(),
             std::min(40, re2->verticalScrollBar()->maximum()));
    QVERIFY(re2->verticalScrollBar()->value() > 0);

    QTest::mouseClick(janela.botao(2), Qt::LeftButton);
    QCOMPARE(janela.label2()->text(), QStringLiteral("Trecho 3"));
    QCOMPARE(re2->textCursor().selectionStart(), doc->findBlockByNumber(90).position());
    // The last stretch runs to the end of the document, whose character count includes one
    // trailing separator.
    QCOMPARE(re2->textCursor().selectionEnd(), doc->characterCount() - 1);
    // Next on the last stretch stays on stretch 3.
    QTest::mouseClick(janela.botao(2), Qt::LeftButton);
    QCOMPARE(janela.label2()->text(), QStringLiteral("Trecho 3"));
    QTest::mouseClick(janela.botao(1), Qt::LeftButton);
    QTest::mouseClick(janela.botao(1), Qt::LeftButton);
    QCOMPARE(janela.label2()->text(), QStringLiteral("Trecho 1"));
    // Going back to stretch 1 scrolls back to the top.
    QCOMPARE(re2->verticalScrollBar()->value(), 0);
    QTest::mouseClick(janela.botao(2), Qt::LeftButton);

    // Button4 ("Importar BFFB") accepts the dialog and replaces form->re2 with the current stretch
    // only.
    QTest::mouseClick(janela.botao(4), Qt::LeftButton);
    QVERIFY(!janela.isVisible());
    QCOMPARE(janela.result(), int(QDialog::Accepted));
    QCOMPARE(form->re2, texto.mid(40, 50));
    // Importing with Button4 sets import type 1 and copies the stretch label into the book's
    // edit3.
    QCOMPARE(c->TipoImportacao, 1);
    QCOMPARE(c->edit3.text, QStringLiteral("Trecho 2"));
    QCOMPARE(c->ImportacaoCancelada, 0);
}

void TestStretchSelectionDialog::emEspanhol()
{
    // Sets the language on the global dictionary, which the dialog reads for its texts.
    Dicionario::global().DefineIdioma(Dicionario::Espanhol);
    SelecaoTrechosDialogo janela(*form, *plataforma);
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    QCOMPARE(janela.windowTitle(), QStringLiteral("Selección de Tramos"));
    QCOMPARE(janela.botao(2)->text(), QStringLiteral("Próximo ->"));
    QCOMPARE(janela.findChild<QLabel *>("Label1")->text(),
             QStringLiteral("Seleccione el Tramo del Archivo a Importar"));
    QCOMPARE(janela.label2()->text(), QStringLiteral("Tramo 1"));
    QTest::mouseClick(janela.botao(2), Qt::LeftButton);
    QCOMPARE(janela.label2()->text(), QStringLiteral("Tramo 2"));
    // The viewer shows the file as it is.
    QCOMPARE(janela.re2()->document()->findBlockByNumber(0).text(), inicio(0));
}

void TestStretchSelectionDialog::selecaoComOMouse()
{
    // What the user selects is what is copied: lines 10 to 12.
    SelecaoTrechosDialogo janela(*form, *plataforma);
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    QPlainTextEdit *re2 = janela.re2();
    const QTextDocument *doc = re2->document();
    const QPoint inicioLinha10 =
        re2->cursorRect(QTextCursor(doc->findBlockByNumber(10))).center() + QPoint(2, 0);
    re2->verticalScrollBar()->setValue(0);
    QTextCursor c12(doc->findBlockByNumber(12));
    c12.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 5);
    const QPoint linha12 = re2->cursorRect(c12).center();
    // A click at line 10 and a shift-click in line 12.
    QTest::mouseClick(re2->viewport(), Qt::LeftButton, {}, inicioLinha10);
    QTest::mouseClick(re2->viewport(), Qt::LeftButton, Qt::ShiftModifier, linha12);
    QVERIFY(re2->textCursor().hasSelection());
    // Button3 ("Importar BF") copies the lines the user selected.
    QTest::mouseClick(janela.botao(3), Qt::LeftButton);
    QCOMPARE(form->re2, texto.mid(10, 3));
}

void TestStretchSelectionDialog::fechamentoCancela()
{
    // The Button5 state on the form, set before the dialog is built, decides whether the dialog's
    // Button5 is enabled.
    form->Button5.enabled = false;
    SelecaoTrechosDialogo janela(*form, *plataforma);
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    QVERIFY(!janela.botao(5)->isEnabled());
    QVERIFY(janela.botao(4)->isEnabled());
    QTest::mouseClick(janela.botao(2), Qt::LeftButton);
    // Closing the window counts as cancelling, even after moving to stretch 2.
    QVERIFY(janela.close());
    QCOMPARE(janela.result(), int(QDialog::Rejected));
    QCOMPARE(c->ImportacaoCancelada, 1);
    QCOMPARE(c->TipoImportacao, -1);
    // On cancel the form's lines, the stretch label and the import type are left alone, and the
    // type reads -1.
    QCOMPARE(form->re2, texto);
    QCOMPARE(c->edit3.text, QString());
}

void TestStretchSelectionDialog::textoLongoChegaAosPoucos()
{
    // 30,000 lines with stretch-start lines at 0, 20,000 and 29,000: the
    // window is up before the viewer holds them all, and the stretch chosen
    // meanwhile is shown and scrolled to once its lines are in.
    texto.clear();
    for (int i = 0; i < 30000; ++i)
        texto.append(i == 0 || i == 20000 || i == 29000 ? inicio(i) : leitura(i));
    form->re2 = texto;
    SelecaoTrechosDialogo janela(*form, *plataforma);
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    // Right after the window appears, the viewer holds fewer lines than the text.
    QVERIFY(janela.linhasCarregadas() < texto.size());
    QTest::mouseClick(janela.botao(2), Qt::LeftButton);
    QCOMPARE(janela.label2()->text(), QStringLiteral("Trecho 2"));
    QPlainTextEdit *re2 = janela.re2();
    // QTRY_COMPARE keeps processing events until every line has been loaded.
    QTRY_COMPARE(janela.linhasCarregadas(), texto.size());
    QCOMPARE(re2->document()->blockCount(), 30000);
    QCOMPARE(re2->textCursor().selectionStart(), re2->document()->findBlockByNumber(20000).position());
    const QTextBlock ultima = re2->document()->findBlockByNumber(28999);
    QCOMPARE(re2->textCursor().selectionEnd(), ultima.position() + ultima.length() - 1);
    // The stretch chosen while loading is selected and scrolled to once its lines arrive.
    QCOMPARE(re2->verticalScrollBar()->value(), 20000);
    // The buttons never waited for the viewer.
    QTest::mouseClick(janela.botao(3), Qt::LeftButton);
    QCOMPARE(form->re2, texto.mid(20000, 9000));
}

void TestStretchSelectionDialog::importacaoComJanelaModal()
{
    PlataformaComArquivo real;
    real.arquivo = QStringLiteral(NIV_TEST_DATA "/import/re_vante.raw");
    VistaQt vista;
    TCaderneta livro(real, vista);
    livro.NovoNivelamento();
    bool bffbAtivo = false;
    // Scheduled before the import because arquivoraw1click blocks in the dialog; the lambda
    // captures by reference so the flag can be read afterwards.
    quandoAberto([&](SelecaoTrechosDialogo &janela) {
        bffbAtivo = janela.botao(4)->isEnabled();
        QTest::mouseClick(janela.botao(2), Qt::LeftButton);
        QTest::mouseClick(janela.botao(3), Qt::LeftButton);
    });
    // ExecutaEvento runs the click handler on the platform, and the test requires it to report
    // true.
    QVERIFY(ExecutaEvento(real, [&] { arquivoraw1click(livro); }));
    QVERIFY(real.erros.isEmpty());
    QVERIFY(bffbAtivo);
    // The book name is formed from the raw file's name plus the chosen stretch label, with the
    // .niv extension.
    QVERIFY(livro.NomeArquivo.endsWith(u"/import/re_vante_Trecho 2.niv"));
    QCOMPARE(livro.sg1.Cells(col::NomeMira, 1), QStringLiteral("P3"));
    QCOMPARE(livro.sg1.Cells(col::MiraVante, 3), QStringLiteral("0.90000"));

    // A text export: the double-method buttons are off. The book imported
    // before is on no disk: the import asks first, and No lets it go.
    QStringList perguntas;
    // Records each question and answers No, so the unsaved book is not written.
    real.fazPergunta = [&](const QString &, const QString &texto, QMessageBox::StandardButtons) {
        perguntas.append(texto);
        return QMessageBox::No;
    };
    real.arquivo = QStringLiteral(NIV_TEST_DATA "/import/sprinter.txt");
    bool bffbTexto = true, bffbBfTexto = true;
    quandoAberto([&](SelecaoTrechosDialogo &janela) {
        bffbTexto = janela.botao(4)->isEnabled();
        bffbBfTexto = janela.botao(5)->isEnabled();
        QTest::mouseClick(janela.botao(3), Qt::LeftButton);
    });
    QVERIFY(ExecutaEvento(real, [&] { arquivoraw1click(livro); }));
    // Exactly one question is asked: whether to save the changes.
    QCOMPARE(perguntas, QStringList{QStringLiteral("Deseja Salvar as Alterações?")});
    QVERIFY(!bffbTexto);
    QVERIFY(!bffbBfTexto);
    QCOMPARE(livro.sg1.Cells(col::NomeMira, 1), QStringLiteral("RN1"));
}

void TestStretchSelectionDialog::fecharJanelaModalCancela()
{
    PlataformaComArquivo real;
    real.arquivo = QStringLiteral(NIV_TEST_DATA "/import/bffb.raw");
    VistaQt vista;
    TCaderneta livro(real, vista);
    livro.NovoNivelamento();
    // Closes the dialog instead of importing.
    quandoAberto([](SelecaoTrechosDialogo &janela) { janela.close(); });
    QVERIFY(ExecutaEvento(real, [&] { arquivoraw1click(livro); }));
    QCOMPARE(livro.ImportacaoCancelada, 0);
    // The book keeps its blank state: three rows, the default name and an empty edit3.
    QCOMPARE(livro.sg1.RowCount(), 3);
    QCOMPARE(livro.NomeArquivo, QStringLiteral("semnome.niv"));
    QCOMPARE(livro.edit3.text, QString());
}

void TestStretchSelectionDialog::reimportacaoPerguntaAntesDeSubstituir_data()
{
    // Each row runs the test once, answering the overwrite question with No or with Yes.
    QTest::addColumn<bool>("substitui");
    QTest::newRow("No: the saved book stays") << false;
    QTest::newRow("Yes: the book is written there") << true;
}

void TestStretchSelectionDialog::reimportacaoPerguntaAntesDeSubstituir()
{
    QFETCH(bool, substitui);
    // A stretch imported again, whose book was saved before: the first
    // Salvar shows the program's save dialog with that book's name, and
    // accepting it asks before the file is replaced.
    QFile origem(QStringLiteral(NIV_TEST_DATA "/import/re_vante.raw"));
    QVERIFY(origem.open(QIODevice::ReadOnly));
    const QString descarga = ambiente->arquivo(QStringLiteral("linha.raw"));
    QFile copia(descarga);
    QVERIFY(copia.open(QIODevice::WriteOnly));
    copia.write(origem.readAll());
    copia.close();
    const QString salvo = ambiente->arquivo(QStringLiteral("linha_Trecho 1.niv"));
    QFile anterior(salvo);
    // Writes a book under the name the import will derive, so the later save finds an existing
    // file.
    QVERIFY(anterior.open(QIODevice::WriteOnly));
    anterior.write("livro editado\r\n");
    anterior.close();

    PlataformaComArquivo real;
    real.arquivo = descarga;
    VistaQt vista;
    TCaderneta livro(real, vista);
    livro.NovoNivelamento();
    // Imports stretch 1, so the book's name is the file written above.
    quandoAberto([](SelecaoTrechosDialogo &janela) { QTest::mouseClick(janela.botao(3), Qt::LeftButton); });
    QVERIFY(ExecutaEvento(real, [&] { arquivoraw1click(livro); }));
    QCOMPARE(livro.NomeArquivo, salvo);

    // The user accepts the proposed name, then answers the question.
    QString proposto, pergunta;
    // Steps of the simulated user: 0 waits for the save dialog, 1 waits for the question, 2 means
    // answered, 3 means the second save dialog was rejected.
    int passo = 0;
    QTimer usuario;
    usuario.setInterval(10);
    // fechar1click blocks in modal dialogs, so a timer polls every 10 ms for the active modal
    // widget and answers it.
    connect(&usuario, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        // The message box is handled only after the save dialog was accepted.
        if (auto *caixa = qobject_cast<QMessageBox *>(modal); caixa && passo == 1) {
            pergunta = caixa->text();
            passo = 2;
            caixa->button(substitui ? QMessageBox::Yes : QMessageBox::No)->click();
        } else if (auto *dialogo = qobject_cast<QFileDialog *>(modal); dialogo && dialogo->isVisible()) {
            if (passo == 0) {
                proposto = dialogo->selectedFiles().value(0);
                passo = 1;
                // Queued so that accept runs from the event loop after this slot returns.
                QMetaObject::invokeMethod(dialogo, "accept", Qt::QueuedConnection);
            } else if (passo == 2) {
                // Still open after No: the user gives up.
                passo = 3;
                // Rejecting the save dialog that is shown again after No ends the close without
                // writing.
                dialogo->reject();
            }
        }
    });
    usuario.start();
    QVERIFY(ExecutaEvento(real, [&] { fechar1click(livro); }));
    usuario.stop();
    QVERIFY(real.erros.isEmpty());
    QCOMPARE(proposto, salvo);
    QVERIFY(pergunta.contains(u"linha_Trecho 1.niv"));
    // Yes ends at step 2, while No goes on to reject the save dialog and ends at step 3.
    QCOMPARE(passo, substitui ? 2 : 3);
    QVERIFY(anterior.open(QIODevice::ReadOnly));
    const QByteArray bytes = anterior.readAll();
    // The earlier content survives only when the user answered No.
    QCOMPARE(bytes == "livro editado\r\n", !substitui);
    if (substitui)
        QVERIFY(bytes.contains("RN1"));
}

// Creates the application object and runs each private slot, calling init before each test and
// cleanup after it.
QTEST_MAIN(TestStretchSelectionDialog)
#include "tst_stretch_selection_dialog.moc"
