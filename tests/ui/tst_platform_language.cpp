/*
 * Checks that the boxes and dialogs Qt draws for the main window show their texts in the interface
 * language once InstalaTraducoesQt has loaded its catalogue. Each data row sets the dictionary
 * language, installs the Qt catalogue for it, registers a QuandoModal callback and then triggers a
 * menu action. The callback reads the texts while the modal window is open and dismisses it. The
 * captured texts are compared only after the trigger returns. cleanup closes the window and
 * reinstalls the English catalogue, so the next row begins from it.
 */
#include "app/qt_translations.h"
#include "base/dictionary.h"
#include "ui/support/modal_wait.h"
#include "ui/support/window_fixture.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace niv;

// The boxes and dialogs that Qt draws for the program speak the interface
// language once its catalogue is loaded, as the start-up loads it.
class TestPlatformLanguage : public QObject, public JanelaTeste
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void perguntaSalvarNoIdioma_data();
    void perguntaSalvarNoIdioma();
    void dialogoSalvarNoIdioma_data();
    void dialogoSalvarNoIdioma();
};

void TestPlatformLanguage::init()
{
    criaJanela();
    mostraJanela();
}

void TestPlatformLanguage::cleanup()
{
    fechaJanela();
    // Without this the next row or test would start with the previous row's Qt catalogue still
    // installed.
    InstalaTraducoesQt(Dicionario::Ingles);
}

void TestPlatformLanguage::perguntaSalvarNoIdioma_data()
{
    QTest::addColumn<int>("idioma");
    QTest::addColumn<QString>("pergunta");
    QTest::addColumn<QStringList>("botoes");
    // The button texts are listed in Yes, No, Cancel order, the order the callback reads them in.
    // The & stays in the text as Qt's mnemonic marker.
    QTest::newRow("Portuguese") << int(Dicionario::Nativo) << "Deseja Salvar as Alterações?"
                                << QStringList{"&Sim", "&Não", "Cancelar"};
    QTest::newRow("Spanish") << int(Dicionario::Espanhol) << "¿Desea Guardar los Cambios?"
                             << QStringList{"&Sí", "&No", "Cancelar"};
}

void TestPlatformLanguage::perguntaSalvarNoIdioma()
{
    QFETCH(int, idioma);
    QFETCH(QString, pergunta);
    QFETCH(QStringList, botoes);
    // Both the dictionary language and the Qt catalogue are set. The QVERIFY fails the row if the
    // catalogue could not be installed.
    Dicionario::global().DefineIdioma(idioma);
    QVERIFY(InstalaTraducoesQt(idioma));
    // An unsaved book makes Novo ask about saving before it goes on.
    c().Salvo = false;
    QString texto;
    QStringList vistos;
    bool visto = false;
    // The callback is registered before the trigger, and visto tells afterwards whether it ran.
    QuandoModal<QMessageBox>(
        [&](QMessageBox &caixa) {
            texto = caixa.text();
            for (const auto botao : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
                vistos.append(caixa.button(botao)->text());
            // Cancel dismisses the box without saving or discarding anything, which the final
            // check relies on.
            caixa.button(QMessageBox::Cancel)->click();
        },
        &visto);
    // Novo asks first whether to save the changes.
    w<QAction>("novo1")->trigger();
    QVERIFY(visto);
    QCOMPARE(texto, pergunta);
    QCOMPARE(vistos, botoes);
    // Cancel kept the book.
    QVERIFY(!c().Salvo);
}

void TestPlatformLanguage::dialogoSalvarNoIdioma_data()
{
    QTest::addColumn<int>("idioma");
    QTest::addColumn<QString>("nomeArquivo");
    QTest::addColumn<QString>("salvar");
    // The expected texts are those of the file dialog's name label and its Save button.
    QTest::newRow("Portuguese") << int(Dicionario::Nativo) << "&Nome do arquivo:" << "Salvar";
    QTest::newRow("Spanish") << int(Dicionario::Espanhol) << "&Nombre de fichero:" << "Guardar";
}

void TestPlatformLanguage::dialogoSalvarNoIdioma()
{
    QFETCH(int, idioma);
    QFETCH(QString, nomeArquivo);
    QFETCH(QString, salvar);
    Dicionario::global().DefineIdioma(idioma);
    QVERIFY(InstalaTraducoesQt(idioma));
    QString rotulo;
    QString botao;
    bool visto = false;
    QuandoModal<QFileDialog>(
        [&](QFileDialog &dialogo) {
            // fileNameLabel and buttonBox are children of Qt's widget-based file dialog. A native
            // dialog has no such children.
            rotulo = dialogo.findChild<QLabel *>(QStringLiteral("fileNameLabel"))->text();
            botao = dialogo.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                        ->button(QDialogButtonBox::Save)
                        ->text();
            // Rejecting closes Salvar Como with no file chosen.
            dialogo.reject();
        },
        &visto);
    w<QAction>("salvarcomo1")->trigger();
    QVERIFY(visto);
    QCOMPARE(rotulo, nomeArquivo);
    QCOMPARE(botao, salvar);
}

QTEST_MAIN(TestPlatformLanguage)
#include "tst_platform_language.moc"
