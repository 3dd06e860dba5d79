/*
 * Drives TAlignEdit in a small window with real key clicks and focus changes. The window holds a
 * plain line edit followed by two controls, `campo` and `outro`. init installs a recorder for the
 * control's error boxes and keeps the presenter it replaces, which cleanup restores. Each test
 * therefore reads the titles and texts shown from `caixas`. The tests cover the key filter of each
 * input mode, validation while focused and its effect on OnChange, Escape restoring the text saved
 * on entry, vertical arrows and Return, focus-dependent colour and font, and line-break removal.
 */
#include "fieldbook/ui/align_edit.h"
#include "ui/support/typing.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

using namespace niv;

// The edit control with real keys and focus changes; its error boxes are
// recorded instead of shown.
class TestAlignEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void filtroDeTeclas_data();
    void filtroDeTeclas();
    void backspaceECopiaColaRecorte();
    void textoDigitadoInvalidoMostraCaixaEFica();
    void testeDoTextoComFoco_data();
    void testeDoTextoComFoco();
    void coladoTerminandoEmAspasNaoETestado();
    void escRestauraTextoDaEntrada();
    void programaSemFocoNaoTesta();
    void setasVerticaisMovemOCursor();
    void enterPassaAoProximoControle();
    void corEFonteSeguemOFoco();
    void saidaRodaSemFoco();
    void multiLinhaRemoveQuebras();

private:
    struct Caixa
    {
        QString titulo;
        QString texto;
    };
    std::unique_ptr<QWidget> janela;
    TAlignEdit *campo = nullptr;
    TAlignEdit *outro = nullptr;
    QList<Caixa> caixas;
    TAlignEdit::ApresentacaoErro anterior;

    void foca(QWidget *w);
};

void TestAlignEdit::init()
{
    caixas.clear();
    // DefineApresentacaoErro returns the presenter it replaces, which is kept so cleanup can put
    // it back.
    anterior = TAlignEdit::DefineApresentacaoErro(
        [this](QWidget *, const QString &titulo, const QString &texto) {
            caixas.append({titulo, texto});
        });
    janela = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(janela.get());
    // A plain field first, so that the window's first focus is not the
    // control under test.
    layout->addWidget(new QLineEdit(janela.get()));
    campo = new TAlignEdit(janela.get());
    campo->setObjectName(QStringLiteral("campo"));
    outro = new TAlignEdit(janela.get());
    outro->setObjectName(QStringLiteral("outro"));
    layout->addWidget(campo);
    layout->addWidget(outro);
    janela->show();
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    janela->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(janela.get()));
}

void TestAlignEdit::cleanup()
{
    janela.reset();
    // The presenter is restored only after the window and its controls are gone.
    TAlignEdit::DefineApresentacaoErro(anterior);
}

void TestAlignEdit::foca(QWidget *w)
{
    w->setFocus(Qt::TabFocusReason);
    // Focus arrives through events, so QTRY_VERIFY keeps polling instead of checking once.
    QTRY_VERIFY(w->hasFocus());
}

void TestAlignEdit::filtroDeTeclas_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("texto");

    // The letters and the blank are swallowed key by key, so "1a2 b.5" leaves "12.5".
    QTest::newRow("distance drops letters and blanks") << int(enDistancia) << "1a2 b.5" << "12.5";
    QTest::newRow("distance keeps signs and separators") << int(enDistancia) << "-+*/,." << "-+*/,.";
    QTest::newRow("distance drops accents and quotes") << int(enDistancia) << "7é\"!)" << "7";
    QTest::newRow("angle drops letters") << int(enAngulo) << "12x.30" << "12.30";
    QTest::newRow("free text keeps everything") << int(enString) << "Fio é 1,5 \"x\"" << "Fio é 1,5 \"x\"";
}

void TestAlignEdit::filtroDeTeclas()
{
    QFETCH(int, modo);
    QFETCH(QString, digitado);
    QFETCH(QString, texto);
    // The data column holds the mode as an int, so it is cast back to Tentrada.
    campo->SetEntrada(Tentrada(modo));
    foca(campo);
    DigitaTexto(campo, digitado);
    QCOMPARE(campo->text(), texto);
}

void TestAlignEdit::backspaceECopiaColaRecorte()
{
    campo->SetEntrada(enDistancia);
    foca(campo);
    QTest::keyClicks(campo, "12.55");
    // Backspace removes the last typed 5, turning "12.55" into "12.5", a valid distance.
    QTest::keyClick(campo, Qt::Key_Backspace);
    QCOMPARE(campo->text(), QStringLiteral("12.5"));
    campo->selectAll();
    QTest::keyClick(campo, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("12.5"));
    // The selection still covers the whole text, so Ctrl+X empties the field; the clipboard then
    // gets replaced by hand before pasting.
    QTest::keyClick(campo, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(campo->text(), QString());
    QApplication::clipboard()->setText(QStringLiteral("3.25"));
    QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(campo->text(), QStringLiteral("3.25"));
    // None of these edits, including the empty field after the cut, produced an error box.
    QVERIFY(caixas.isEmpty());
}

void TestAlignEdit::textoDigitadoInvalidoMostraCaixaEFica()
{
    campo->SetEntrada(enDistancia);
    QSignalSpy mudancas(campo, &TAlignEdit::OnChange);
    foca(campo);
    QTest::keyClicks(campo, "1.2");
    // Each of the three keys leaves a valid distance, so OnChange fires once per key.
    QCOMPARE(mudancas.count(), 3);
    // A second period makes "1.2." invalid. The box is shown, the text stays as typed and OnChange
    // is not raised.
    QTest::keyClick(campo, Qt::Key_Period);
    QCOMPARE(caixas.size(), 1);
    QCOMPARE(caixas[0].titulo, QStringLiteral("DISTÂNCIA INVÁLIDA"));
    QCOMPARE(caixas[0].texto, QStringLiteral("Distância Inválida."));
    QCOMPARE(campo->text(), QStringLiteral("1.2."));
    QCOMPARE(mudancas.count(), 3);
    // Each further change that leaves it invalid shows the box again.
    QTest::keyClick(campo, Qt::Key_3);
    QCOMPARE(caixas.size(), 2);
    QCOMPARE(campo->text(), QStringLiteral("1.2.3"));
    QVERIFY(campo->InFocus());
    // Removing the 3 leaves "1.2.", still invalid, so a third box comes; the next Backspace gives
    // "1.2" and the fourth change.
    QTest::keyClick(campo, Qt::Key_Backspace);
    QCOMPARE(caixas.size(), 3);
    // Mending the text raises the change again.
    QTest::keyClick(campo, Qt::Key_Backspace);
    QCOMPARE(campo->text(), QStringLiteral("1.2"));
    QCOMPARE(caixas.size(), 3);
    QCOMPARE(mudancas.count(), 4);
}

void TestAlignEdit::testeDoTextoComFoco_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("titulo");

    // An empty title means the text must pass. In angle mode the rows show the digits after the
    // point read as minutes then seconds, so 60 in either place is refused, as is 360 degrees; a
    // lone minus or an asterisk passes as a distance but a lone plus does not.
    QTest::newRow("distance lone minus") << int(enDistancia) << "-" << "";
    QTest::newRow("distance asterisk") << int(enDistancia) << "*x" << "";
    QTest::newRow("distance lone plus") << int(enDistancia) << "+" << "DISTÂNCIA INVÁLIDA";
    QTest::newRow("angle 359.5959") << int(enAngulo) << "359.5959" << "";
    QTest::newRow("angle -12.3000") << int(enAngulo) << "-12.3000" << "";
    QTest::newRow("angle 360") << int(enAngulo) << "360" << "GRAU INVÁLIDO";
    QTest::newRow("angle 12.6000") << int(enAngulo) << "12.6000" << "MINUTO INVÁLIDO";
    QTest::newRow("angle 12.3060") << int(enAngulo) << "12.3060" << "SEGUNDO INVÁLIDO";
    QTest::newRow("free text") << int(enString) << "1,5" << "";
}

void TestAlignEdit::testeDoTextoComFoco()
{
    QFETCH(int, modo);
    QFETCH(QString, texto);
    QFETCH(QString, titulo);
    campo->SetEntrada(Tentrada(modo));
    foca(campo);
    // The spy is created after the focus moves, so only the setText below is counted.
    QSignalSpy mudancas(campo, &TAlignEdit::OnChange);
    campo->setText(texto);
    QCOMPARE(campo->text(), texto);
    // A passing text raises exactly one change and no box. A failing one shows one box with the
    // expected title and raises no change, though the text is still set.
    if (titulo.isEmpty()) {
        QVERIFY(caixas.isEmpty());
        QCOMPARE(mudancas.count(), 1);
    } else {
        QCOMPARE(caixas.size(), 1);
        QCOMPARE(caixas[0].titulo, titulo);
        QCOMPARE(mudancas.count(), 0);
    }
}

void TestAlignEdit::coladoTerminandoEmAspasNaoETestado()
{
    campo->SetEntrada(enDistancia);
    foca(campo);
    QSignalSpy mudancas(campo, &TAlignEdit::OnChange);
    // Text ending in a double quote is taken without the distance test: no box, and the change is
    // still raised.
    QApplication::clipboard()->setText(QStringLiteral("12,5\""));
    QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(campo->text(), QStringLiteral("12,5\""));
    QVERIFY(caixas.isEmpty());
    QCOMPARE(mudancas.count(), 1);
    // The quote typed by hand is dropped.
    QTest::keyClick(campo, Qt::Key_QuoteDbl, Qt::ShiftModifier);
    QCOMPARE(campo->text(), QStringLiteral("12,5\""));
}

void TestAlignEdit::escRestauraTextoDaEntrada()
{
    campo->SetEntrada(enDistancia);
    campo->setText(QStringLiteral("20.00"));
    foca(campo);
    // The text saved on entering the field is what Escape brings back.
    QCOMPARE(campo->SavedText(), QStringLiteral("20.00"));
    QTest::keyClick(campo, Qt::Key_End);
    QTest::keyClicks(campo, "5");
    QTest::keyClick(campo, Qt::Key_Home);
    QTest::keyClick(campo, Qt::Key_Delete);
    // End then 5 gives "20.005", and Home then Delete removes the leading 2, giving "0.005".
    QCOMPARE(campo->text(), QStringLiteral("0.005"));
    QTest::keyClick(campo, Qt::Key_Escape);
    QCOMPARE(campo->text(), QStringLiteral("20.00"));
    // Entering again takes the text as it is then.
    foca(outro);
    // The text is set while the field has no focus; entering again saves "7", so Escape undoes
    // only the typed 1.
    campo->setText(QStringLiteral("7"));
    foca(campo);
    QTest::keyClicks(campo, "1");
    QTest::keyClick(campo, Qt::Key_Escape);
    QCOMPARE(campo->text(), QStringLiteral("7"));
}

void TestAlignEdit::programaSemFocoNaoTesta()
{
    campo->SetEntrada(enDistancia);
    foca(outro);
    QSignalSpy mudancas(campo, &TAlignEdit::OnChange);
    // Without focus even invalid texts are not tested. The repeated "abc" changes nothing, so only
    // two changes are counted.
    campo->setText(QStringLiteral("500.10000"));
    campo->setText(QStringLiteral("abc"));
    campo->setText(QStringLiteral("abc")); // no change, nothing raised
    QVERIFY(caixas.isEmpty());
    QCOMPARE(mudancas.count(), 2);
    QVERIFY(!campo->InFocus());
}

void TestAlignEdit::setasVerticaisMovemOCursor()
{
    foca(campo);
    QTest::keyClicks(campo, "12345");
    campo->setCursorPosition(2);
    // Down acts as Right and Up as Left: 2 moves to 3, then two Ups bring it to 1.
    QTest::keyClick(campo, Qt::Key_Down);
    QCOMPARE(campo->cursorPosition(), 3);
    QTest::keyClick(campo, Qt::Key_Up);
    QTest::keyClick(campo, Qt::Key_Up);
    QCOMPARE(campo->cursorPosition(), 1);
    // Kept multi-line, the keys are not changed (a one-line field ignores them).
    campo->SetMultiLine(true);
    QTest::keyClick(campo, Qt::Key_Down);
    QCOMPARE(campo->cursorPosition(), 1);
}

void TestAlignEdit::enterPassaAoProximoControle()
{
    // In both modes Return moves the focus to the next control and leaves the text without a line
    // break.
    for (const bool multiLinha : {false, true}) {
        campo->SetMultiLine(multiLinha);
        foca(campo);
        campo->setText(QStringLiteral("1.5"));
        QTest::keyClick(campo, Qt::Key_Return);
        QVERIFY(outro->hasFocus());
        QCOMPARE(campo->text(), QStringLiteral("1.5"));
    }
}

void TestAlignEdit::corEFonteSeguemOFoco()
{
    QFont fonteFoco = campo->font();
    fonteFoco.setBold(true);
    QFont fonteSemFoco = campo->font();
    fonteSemFoco.setItalic(true);
    campo->SetColorOnFocus(Qt::yellow);
    campo->SetFontOnFocus(fonteFoco);
    campo->SetColorOnNoFocus(Qt::white);
    campo->SetFontOnNoFocus(fonteSemFoco);
    // The no-focus colour and font set while unfocused already apply, before any focus change.
    QCOMPARE(campo->palette().color(QPalette::Base), QColor(Qt::white));
    QVERIFY(campo->font().italic());
    foca(campo);
    QCOMPARE(campo->palette().color(QPalette::Base), QColor(Qt::yellow));
    QVERIFY(campo->font().bold());
    QVERIFY(!campo->font().italic());
    foca(outro);
    QCOMPARE(campo->palette().color(QPalette::Base), QColor(Qt::white));
    QVERIFY(campo->font().italic());
}

void TestAlignEdit::saidaRodaSemFoco()
{
    campo->SetEntrada(enDistancia);
    bool emFocoNaSaida = true;
    // The exit handler runs after the field has lost focus, so InFocus is false there and its
    // setText is not validated.
    connect(campo, &TAlignEdit::OnExit, this, [&] {
        emFocoNaSaida = campo->InFocus();
        // What the exit handler writes is never tested.
        campo->setText(QStringLiteral("x1"));
    });
    foca(campo);
    foca(outro);
    QVERIFY(!emFocoNaSaida);
    QCOMPARE(campo->text(), QStringLiteral("x1"));
    QVERIFY(caixas.isEmpty());
}

void TestAlignEdit::multiLinhaRemoveQuebras()
{
    campo->SetMultiLine(true);
    campo->setText(QStringLiteral("ab\r\ncd\rxe"));
    campo->SetMultiLine(false);
    QCOMPARE(campo->text(), QStringLiteral("abcde"));
    // Word wrap turns multi-line on, and exit on Return turns it off again.
    campo->SetWordWrap(true);
    QVERIFY(campo->MultiLine());
    campo->SetExitOnReturn(true);
    QVERIFY(!campo->MultiLine());
}

QTEST_MAIN(TestAlignEdit)
#include "tst_align_edit.moc"
