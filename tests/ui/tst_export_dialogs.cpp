/*
 * Exercises the export commands of the Exportar menu through their dialogs, with real keys and
 * clicks on named child widgets. Books are filled through the window's Executa, and the platform's
 * boxes are scripted with messages folded into `perguntas`. An expected empty list therefore also
 * catches stray boxes. quandoAberto is armed before an action is triggered and runs the checks
 * from inside the dialog's modal loop. The written files are then compared with golden files or
 * read back.
 */
#include "app/ui/main_window.h"
#include "base/text_file.h"
#include "exchange/ui/s8_profile_window.h"
#include "exchange/ui/s8_section_window.h"
#include "fieldbook/field_book.h"
#include "fieldbook/ui/align_edit.h"
#include "support/export_books.h"
#include "support/golden_file.h"
#include "ui/support/typing.h"
#include "ui/support/window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace niv;

namespace {

// Runs `acao` on the export dialog of this kind once it is up as the modal
// window; a dialog still up afterwards is closed, so that a failed check
// inside ends the test instead of leaving it waiting.
template <typename Janela>
void quandoAberto(std::function<void(Janela &)> acao, bool *aberto)
{
    // A zero timer runs on the next event-loop pass; until a modal of this type is active it
    // re-arms itself, with no limit on the attempts.
    QTimer::singleShot(0, [acao, aberto] {
        auto *janela = qobject_cast<Janela *>(QApplication::activeModalWidget());
        if (!janela) {
            quandoAberto<Janela>(acao, aberto);
            return;
        }
        *aberto = true;
        acao(*janela);
        // A dialog that the actions did not close is rejected, which ends its modal loop and lets
        // the trigger return.
        if (janela->isVisible())
            janela->reject();
    });
}

template <typename W>
W *filho(QWidget &janela, const char *nome)
{
    // A missing child aborts the run instead of letting every later check fail on a null pointer.
    W *achado = janela.findChild<W *>(QString::fromLatin1(nome));
    if (!achado)
        qFatal("no widget %s", nome);
    return achado;
}

// The widgets that take the focus, in the dialog's tab order from `inicio`.
QStringList ordemDeTabulacao(QWidget *inicio, int quantos)
{
    QStringList nomes;
    QWidget *w = inicio;
    // The walk follows nextInFocusChain and counts only widgets that accept Tab focus. It stops
    // after `quantos` names or when the chain wraps back to `inicio`.
    while (nomes.size() < quantos) {
        if (w->focusPolicy() & Qt::TabFocus)
            nomes.append(w->objectName());
        w = w->nextInFocusChain();
        if (w == inicio)
            break;
    }
    return nomes;
}

void digita(QLineEdit *edit, const QString &texto)
{
    edit->setFocus(Qt::TabFocusReason);
    // Selecting all and pressing Backspace clears the old text by key. An empty `texto` then
    // leaves the field empty.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, texto);
}

} // namespace

// The export commands from the Exportar menu, their dialogs driven by real
// keys and clicks.
class TestExportDialogs : public QObject, public JanelaTeste, public CaixasRoteirizadas
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void planilhaPeloMenu();
    void perfilPeloDialogo();
    void secoesPeloDialogo();

private:
    QTemporaryDir pasta;
    QString caminho(const QString &nome) const { return pasta.filePath(nome); }
};

void TestExportDialogs::init()
{
    criaJanela();
    // Messages go into `perguntas`, so any box shown besides the expected questions makes the
    // comparisons fail.
    roteirizaCaixas(janela->plataforma(), Mensagens::EntreAsPerguntas);
    mostraJanela();
}

void TestExportDialogs::cleanup()
{
    fechaJanela();
}

void TestExportDialogs::planilhaPeloMenu()
{
    janela->Executa([this] { LivroReVante(c(), true); });
    // The save dialog leaves the question about an existing file to the
    // export, which asks once.
    QList<bool> dialogoPergunta;
    // The dialog returns a name without an extension; the export writes planilha.txt. Whether each
    // dialog would ask about overwriting is recorded.
    janela->plataforma().escolheArquivo = [&](const DialogoArquivo &d, bool) -> std::optional<QString> {
        dialogoPergunta.append(d.perguntaSubstituir);
        return caminho(QStringLiteral("planilha"));
    };
    w<QAction>("planilhaexcell1")->trigger();
    const QString arquivo = caminho(QStringLiteral("planilha.txt"));
    // The first line of the sheet names the file it was written to.
    QCOMPARE(LeArquivoTexto(arquivo).value(0), QStringLiteral("Arquivo: ") + arquivo);

    GravaBytesArquivo(arquivo, "antigo\r\n");
    // The export itself asks about the existing file, and answering No leaves the old bytes
    // untouched.
    respostas = {QMessageBox::No};
    w<QAction>("planilhaexcell1")->trigger();
    QCOMPARE(perguntas, QStringList{QStringLiteral("O arquivo %1 já existe. Deseja substituí-lo?").arg(arquivo)});
    QCOMPARE(LeBytesArquivo(arquivo), QByteArray("antigo\r\n"));
    // Neither save dialog was asked to question the overwrite itself, since the export does that.
    QCOMPARE(dialogoPergunta, (QList<bool>{false, false}));
}

void TestExportDialogs::perfilPeloDialogo()
{
    janela->Executa([this] { LivroEstacas(c()); });
    const QString arquivo = caminho(QStringLiteral("perfil.txt"));
    bool aberto = false;
    // The handler is armed before the trigger, because the trigger blocks in the dialog's modal
    // loop until the dialog closes.
    quandoAberto<JanelaPerfilS8>([&](JanelaPerfilS8 &d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Exportação de arquivos de perfil para formato Autodesk S8"));
        auto *edit1 = filho<QLineEdit>(d, "Edit1");
        auto *edit2 = filho<TAlignEdit>(d, "edit2");
        auto *cb1 = filho<QCheckBox>(d, "cb1");
        auto *cb3 = filho<QCheckBox>(d, "cb3");
        auto *button2 = filho<QPushButton>(d, "Button2");
        QCOMPARE(ordemDeTabulacao(edit1, 5),
                 (QStringList{"Edit1", "edit2", "Button2", "cb3", "cb1"}));
        QCOMPARE(edit2->text(), QStringLiteral("20.00"));
        QCOMPARE(edit2->Entrada(), enDistancia);
        // Until a file name is typed, the distance field, cb3 and Button2 stay disabled.
        QVERIFY(!edit2->isEnabled() && !cb3->isEnabled() && !button2->isEnabled());

        digita(edit1, arquivo);
        QVERIFY(button2->isEnabled());
        digita(edit1, QString());
        QVERIFY(!button2->isEnabled());
        digita(edit1, arquivo);

        // Checking cb1 enables cb3, still unchecked. Checking cb3 then enables the distance field
        // and its label.
        clica(cb1);
        QVERIFY(cb3->isEnabled() && !cb3->isChecked());
        clica(cb3);
        QVERIFY(edit2->isEnabled() && filho<QLabel>(d, "Label2")->isEnabled());
        digita(edit2, QStringLiteral("20"));
        clica(button2);
        QTRY_VERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }, &aberto);
    // The trigger returns only once the dialog has closed, so `aberto` can be checked right after.
    w<QAction>("perfilautodesks81")->trigger();
    QVERIFY(aberto);
    QCOMPARE(perguntas, QStringList());
    NIV_COMPARA_GOLDEN(LeBytesArquivo(arquivo), "export/perfil_estacas_progressivas.txt");
}

void TestExportDialogs::secoesPeloDialogo()
{
    janela->Executa([this] {
        LivroSecoes(c());
        // The book is given a file name, which the end of this test expects to find written.
        c().NomeArquivo = caminho(QStringLiteral("obra.niv"));
    });
    QVERIFY(w<QAction>("exportarseesautodesks81")->isEnabled());
    const QString arquivo = caminho(QStringLiteral("secoes.txt"));
    GravaBytesArquivo(arquivo, "antigo\r\n");
    // The scripted path answers the dialog's save button. The file already exists, yet no question
    // is expected: the save dialog is taken to have asked.
    arquivos = {arquivo};
    bool aberto = false;
    quandoAberto<JanelaSecoesS8>([&](JanelaSecoesS8 &d) {
        auto *edit1 = filho<QLineEdit>(d, "Edit1");
        auto *edit10 = filho<TAlignEdit>(d, "edit10");
        auto *edit2 = filho<TAlignEdit>(d, "edit2");
        auto *cb3 = filho<QCheckBox>(d, "cb3");
        auto *button2 = filho<QPushButton>(d, "Button2");
        QCOMPARE(ordemDeTabulacao(edit1, 5),
                 (QStringList{"Edit1", "edit10", "edit2", "Button2", "cb3"}));
        QCOMPARE(edit10->text(), QStringLiteral("STN"));
        // The surface name is a line of the file: a character it does not
        // keep is refused, and a line under the field says why until the
        // next key is taken.
        auto *aviso = filho<QLabel>(d, "aviso");
        QVERIFY(!aviso->isVisible());
        edit10->setFocus(Qt::TabFocusReason);
        edit10->end(false);
        // A character the file cannot hold is refused, leaving "STN" unchanged, and the warning
        // line appears.
        DigitaTexto(edit10, QString::fromUtf8("Δ"));
        QCOMPARE(edit10->text(), QStringLiteral("STN"));
        QVERIFY(aviso->isVisible());
        QCOMPARE(aviso->text(), QString::fromUtf8("O arquivo não guarda o caractere \"Δ\"."));
        // The dialog has grown to its size hint, so the warning line is not cut off.
        QVERIFY(d.height() >= d.sizeHint().height());
        // The next accepted key clears the warning; Backspace then removes the X, restoring "STN".
        DigitaTexto(edit10, QStringLiteral("X"));
        QVERIFY(aviso->text().isEmpty());
        QTest::keyClick(edit10, Qt::Key_Backspace);
        QVERIFY(cb3->isChecked() && edit2->isEnabled() && !button2->isEnabled());
        clica(cb3);
        QVERIFY(!edit2->isEnabled() && !filho<QLabel>(d, "Label2")->isEnabled());

        // The file chosen in the save dialog, whose own question the user
        // has answered there.
        QTest::mouseClick(filho<QToolButton>(d, "SpeedButton1"), Qt::LeftButton);
        QCOMPARE(edit1->text(), arquivo);
        QVERIFY(button2->isEnabled());
        clica(button2);
        QTRY_VERIFY(!d.isVisible());
    }, &aberto);
    w<QAction>("exportarseesautodesks81")->trigger();
    QVERIFY(aberto);
    // Exactly one file dialog came up, and it was a save dialog.
    QCOMPARE(dialogos, QStringList{QStringLiteral("salvar")});
    QCOMPARE(perguntas, QStringList());
    NIV_COMPARA_GOLDEN(LeBytesArquivo(arquivo), "export/secoes_nomes.txt");
    // After the export the book's current station is 12+5.3 and its file exists at the name set
    // above.
    QCOMPARE(c().EstacaAtual, QStringLiteral("12+5.3"));
    QVERIFY(QFileInfo::exists(c().NomeArquivo));
}

QTEST_MAIN(TestExportDialogs)
#include "tst_export_dialogs.moc"
