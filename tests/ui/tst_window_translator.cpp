/*
 * Checks TraduzJanela, which rewrites a window's captions, titles, menu texts, tips and plain-text
 * lines from the process-wide Dicionario for the language chosen with DefineIdioma. Texts are
 * looked up by the window class name passed in and by each object's name. JanelaPrincipal builds a
 * small main window looked up under Tnivelquelvar, while the other tests build dialogs inline
 * under their own class names. Each test sets the language before translating, and cleanup resets
 * it to Nativo so later tests start from Portuguese.
 */
#include "base/dictionary.h"
#include "base/ui/window_translator.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace niv;

namespace {

// Sets objectName from a Latin-1 name and returns the same pointer, so a widget can be created,
// named and stored in one expression.
template<typename T>
T *com(T *objeto, const char *nome)
{
    objeto->setObjectName(QString::fromLatin1(nome));
    return objeto;
}

// A window laid out like a small part of the main window: names as the
// code's objectNames (lower case), texts as designed.
struct JanelaPrincipal
{
    // Declared first so it exists before the constructor body parents every widget to it. The raw
    // pointers below are owned through Qt parenting and die with it.
    QMainWindow janela;
    QLabel *label5;
    QLabel *label6;
    QLabel *semNome;
    QPushButton *bt1;
    QCheckBox *cb1;
    QGroupBox *rg1;
    // These radio buttons have no objectName, yet the test expects them translated as items of
    // rg1.
    QRadioButton *modos[3];
    QMenu *arquivo1;
    QAction *novo1;
    QAction *sair1;
    QComboBox *lista;
    QLineEdit *edit1;
    // Its lines are translated one by one. A line without an entry is kept as it is, and the
    // others are replaced.
    QPlainTextEdit *re1;
    QDialog *dialogo;
    QPushButton *botaoDoDialogo;

    JanelaPrincipal()
    {
        janela.setWindowTitle(QStringLiteral("Nivelamento Geométrico - semnome.niv"));
        auto *central = new QWidget(&janela);
        auto *layout = new QVBoxLayout(central);
        label5 = com(new QLabel(QStringLiteral("Altitude no Eixo:"), central), "label5");
        label6 = com(new QLabel(QStringLiteral("Comprimento:"), central), "label6");
        // A label without a name is never looked up, whatever its text.
        semNome = new QLabel(QStringLiteral("Obra"), central);
        bt1 = com(new QPushButton(QStringLiteral("Apagar Estaca"), central), "bt1");
        // The tool tip "Obra" is expected to stay the same even in Spanish.
        bt1->setToolTip(QStringLiteral("Obra"));
        cb1 = com(new QCheckBox(QStringLiteral("Distribuir Erro"), central), "cb1");
        rg1 = com(new QGroupBox(QStringLiteral("Nivelamento"), central), "rg1");
        auto *itens = new QVBoxLayout(rg1);
        const char *const nomes[] = {"Ré-Vante", "Ré-Vante-Vante-Ré", "Seções Transversais"};
        for (int i = 0; i < 3; ++i) {
            modos[i] = new QRadioButton(QString::fromUtf8(nomes[i]), rg1);
            itens->addWidget(modos[i]);
        }
        lista = com(new QComboBox(central), "lista");
        // Neither item has an entry under lista, so the list must come through unchanged.
        lista->addItems({QStringLiteral("Obra"), QStringLiteral("12")});
        edit1 = com(new QLineEdit(QStringLiteral("Cliente"), central), "edit1");
        re1 = com(new QPlainTextEdit(central), "re1");
        re1->setPlainText(QStringLiteral("INSTRUÇÕES DE USO\nlinha sem entrada\n"
                                         "6 - Tecle F12 para um novo início."));
        for (QWidget *w : {static_cast<QWidget *>(label5), static_cast<QWidget *>(label6),
                           static_cast<QWidget *>(semNome), static_cast<QWidget *>(bt1),
                           static_cast<QWidget *>(cb1), static_cast<QWidget *>(rg1),
                           static_cast<QWidget *>(lista), static_cast<QWidget *>(edit1),
                           static_cast<QWidget *>(re1)})
            layout->addWidget(w);
        janela.setCentralWidget(central);

        arquivo1 = com(janela.menuBar()->addMenu(QStringLiteral("Arquivo")), "arquivo1");
        // The status tip is set but the tool tip is not, so the tool tip follows the text after
        // translation.
        novo1 = com(arquivo1->addAction(QStringLiteral("Novo")), "novo1");
        novo1->setStatusTip(QStringLiteral("Novo"));
        sair1 = com(arquivo1->addAction(QStringLiteral("Sair")), "sair1");

        // A dialog parented to the window keeps its own texts.
        dialogo = new QDialog(&janela);
        // This button has the same name as the window's bt1. Only the scope of the walk keeps it
        // from being translated, since it lives in a separate top-level dialog.
        botaoDoDialogo = com(new QPushButton(QStringLiteral("Apagar Estaca"), dialogo), "bt1");
    }
};

} // namespace

class TestWindowTranslator : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void principalParaEspanholEVolta();
    void textoMudadoPeloCodigoEhNovoNativo();
    void propriedadesPorJanela_data();
    void propriedadesPorJanela();
    void dialogoDeTrechos();
    void dicaDoDialogoDeModelos();
};

void TestWindowTranslator::cleanup()
{
    // Dicionario::global is shared across tests. Resetting it here keeps a failing test's Spanish
    // from leaking into the next one.
    Dicionario::global().DefineIdioma(Dicionario::Nativo);
}

void TestWindowTranslator::principalParaEspanholEVolta()
{
    JanelaPrincipal j;
    Dicionario::global().DefineIdioma(Dicionario::Espanhol);
    TraduzJanela(&j.janela, QStringLiteral("Tnivelquelvar"));

    QCOMPARE(j.label5->text(), QStringLiteral("Altitud en el Eje:"));
    QCOMPARE(j.label6->text(), QStringLiteral("Longitud:"));
    QCOMPARE(j.semNome->text(), QStringLiteral("Obra"));
    QCOMPARE(j.bt1->text(), QStringLiteral("Borrar Estaca"));
    // bt1 has no hint entry: a tool tip is looked up under its own component.
    QCOMPARE(j.bt1->toolTip(), QStringLiteral("Obra"));
    QCOMPARE(j.cb1->text(), QStringLiteral("Distribuir el Error"));
    QCOMPARE(j.rg1->title(), QStringLiteral("Nivelación"));
    QCOMPARE(j.modos[0]->text(), QStringLiteral("Atrás-Adelante"));
    QCOMPARE(j.modos[1]->text(), QStringLiteral("Atrás-Adelante-Adelante-Atrás"));
    QCOMPARE(j.modos[2]->text(), QStringLiteral("Secciones Transversales"));
    QCOMPARE(j.arquivo1->title(), QStringLiteral("Archivo"));
    QCOMPARE(j.arquivo1->menuAction()->text(), QStringLiteral("Archivo"));
    QCOMPARE(j.novo1->text(), QStringLiteral("Nuevo"));
    QCOMPARE(j.novo1->statusTip(), QStringLiteral("Nuevo"));
    // The default tool tip follows the text; no tool tip of its own was set.
    QCOMPARE(j.novo1->toolTip(), QStringLiteral("Nuevo"));
    QCOMPARE(j.sair1->text(), QStringLiteral("Salir"));
    // No entries for the station list or the Cliente edit: left as they are.
    QCOMPARE(j.lista->itemText(0), QStringLiteral("Obra"));
    QCOMPARE(j.edit1->text(), QStringLiteral("Cliente"));
    QCOMPARE(j.re1->toPlainText(), QStringLiteral("INSTRUCCIONES DE USO\nlinha sem entrada\n"
                                                  "6 - Pulse F12 para un nuevo inicio."));
    // The window has no entry of its own; the dialog inside it is not this
    // window's to translate.
    QCOMPARE(j.janela.windowTitle(), QStringLiteral("Nivelamento Geométrico - semnome.niv"));
    QCOMPARE(j.botaoDoDialogo->text(), QStringLiteral("Apagar Estaca"));

    // A second pass in the same language changes nothing.
    TraduzJanela(&j.janela, QStringLiteral("Tnivelquelvar"));
    QCOMPARE(j.bt1->text(), QStringLiteral("Borrar Estaca"));
    QCOMPARE(j.modos[0]->text(), QStringLiteral("Atrás-Adelante"));

    // Back to Portuguese, and English, which has no texts, shows Portuguese too.
    for (int idioma : {int(Dicionario::Nativo), int(Dicionario::Ingles)}) {
        Dicionario::global().DefineIdioma(idioma);
        TraduzJanela(&j.janela, QStringLiteral("Tnivelquelvar"));
        QCOMPARE(j.label5->text(), QStringLiteral("Altitude no Eixo:"));
        QCOMPARE(j.bt1->text(), QStringLiteral("Apagar Estaca"));
        QCOMPARE(j.cb1->text(), QStringLiteral("Distribuir Erro"));
        QCOMPARE(j.rg1->title(), QStringLiteral("Nivelamento"));
        QCOMPARE(j.modos[1]->text(), QStringLiteral("Ré-Vante-Vante-Ré"));
        QCOMPARE(j.arquivo1->title(), QStringLiteral("Arquivo"));
        QCOMPARE(j.novo1->text(), QStringLiteral("Novo"));
        QCOMPARE(j.novo1->statusTip(), QStringLiteral("Novo"));
        QCOMPARE(j.re1->toPlainText(), QStringLiteral("INSTRUÇÕES DE USO\nlinha sem entrada\n"
                                                      "6 - Tecle F12 para um novo início."));
    }
}

void TestWindowTranslator::textoMudadoPeloCodigoEhNovoNativo()
{
    JanelaPrincipal j;
    Dicionario::global().DefineIdioma(Dicionario::Espanhol);
    TraduzJanela(&j.janela, QStringLiteral("Tnivelquelvar"));
    QCOMPARE(j.label6->text(), QStringLiteral("Longitud:"));

    // The computation writes its result; a later pass must not bring back
    // the designed caption over it.
    j.label6->setText(QStringLiteral("Longitud: 120.00 m."));
    // The list gains a third item after the first pass. The later pass must neither rebuild the
    // list nor drop the added item.
    j.lista->addItem(QStringLiteral("14"));
    Dicionario::global().DefineIdioma(Dicionario::Nativo);
    TraduzJanela(&j.janela, QStringLiteral("Tnivelquelvar"));
    QCOMPARE(j.label6->text(), QStringLiteral("Longitud: 120.00 m."));
    QCOMPARE(j.lista->count(), 3);
    QCOMPARE(j.lista->itemText(2), QStringLiteral("14"));
    // A designed text that the code never touched still returns to Portuguese, so only texts
    // changed after the last pass are kept.
    QCOMPARE(j.bt1->text(), QStringLiteral("Apagar Estaca"));
}

void TestWindowTranslator::propriedadesPorJanela_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<bool>("traduzido");
    QTest::newRow("main window") << "Tnivelquelvar" << true;
    // The main window's class is matched without regard to case. Tform5, with a lower-case f, is
    // expected not to translate.
    QTest::newRow("main window, other case") << "tnivelquelvar" << true;
    QTest::newRow("template dialog") << "TForm3" << true;
    QTest::newRow("about box") << "TForm4" << true;
    // These windows carry no translator although the dictionary has their texts.
    QTest::newRow("section export") << "TForm6" << false;
    QTest::newRow("profile export") << "TForm7" << false;
    QTest::newRow("levelling report") << "Tform5" << false;
}

void TestWindowTranslator::propriedadesPorJanela()
{
    QFETCH(QString, classe);
    QFETCH(bool, traduzido);
    // A window of the export dialogs' making, under each class name.
    QWidget janela;
    janela.setWindowTitle(QStringLiteral("Exportação de arquivos de seção para formato Autodesk S8"));
    auto *botao = com(new QPushButton(QStringLiteral("OK"), &janela), "Button1");
    auto *exportar = com(new QPushButton(QStringLiteral("Exportar"), &janela), "Button2");
    Dicionario::global().DefineIdioma(Dicionario::Espanhol);
    TraduzJanela(&janela, classe);
    // Only TForm3 and TForm4 have an OK entry. For TForm6 traduzido is false, so the button stays
    // "OK"; for Tnivelquelvar temOk is false, so it stays too.
    const bool temOk = classe == QLatin1String("TForm3") || classe == QLatin1String("TForm4");
    QCOMPARE(botao->text(), traduzido && temOk ? QStringLiteral("Aceptar") : QStringLiteral("OK"));
    // Exportar is an entry of TForm6 and TForm7 only, which translate nothing.
    QCOMPARE(exportar->text(), QStringLiteral("Exportar"));
    // No class translates this window title.
    QCOMPARE(janela.windowTitle(),
             QStringLiteral("Exportação de arquivos de seção para formato Autodesk S8"));
}

void TestWindowTranslator::dialogoDeTrechos()
{
    QDialog form2;
    form2.setWindowTitle(QStringLiteral("Seleção de Trechos"));
    // Names here start with capitals, as the dialog's own component names, unlike the main
    // window's lower-case ones.
    auto *label1 = com(new QLabel(QStringLiteral("Selecione o Trecho do Arquivo a Importar"), &form2), "Label1");
    auto *button2 = com(new QPushButton(QStringLiteral("Proximo ->"), &form2), "Button2");
    auto *re2 = com(new QPlainTextEdit(&form2), "re2");
    // The viewer shows imported file content, which has no entries under re2 and must stay
    // untouched.
    re2->setPlainText(QStringLiteral("110001+0000000A 83..10+00000000\nCancelar"));
    auto *label2 = com(new QLabel(QStringLiteral("Trecho: 1"), &form2), "Label2");

    Dicionario::global().DefineIdioma(Dicionario::Espanhol);
    TraduzJanela(&form2, QStringLiteral("TForm2"));
    QCOMPARE(form2.windowTitle(), QStringLiteral("Selección de Tramos"));
    QCOMPARE(label1->text(), QStringLiteral("Seleccione el Tramo del Archivo a Importar"));
    QCOMPARE(button2->text(), QStringLiteral("Próximo ->"));
    // The viewer's lines have no entries under re2: the file stays as read.
    QCOMPARE(re2->toPlainText(), QStringLiteral("110001+0000000A 83..10+00000000\nCancelar"));
    QCOMPARE(label2->text(), QStringLiteral("Tramo: 1"));
}

void TestWindowTranslator::dicaDoDialogoDeModelos()
{
    QDialog form3;
    form3.setWindowTitle(QStringLiteral("Identificação dos Modelos de Relatórios"));
    auto *edit1 = com(new QLineEdit(&form3), "Edit1");
    edit1->setToolTip(QStringLiteral("Modelo do Relatório de Nivelamento"));
    // Tool tip and text hold the same sentence, so the test can show that only the tip is
    // translated.
    edit1->setText(QStringLiteral("Modelo do Relatório de Nivelamento"));
    auto *bitbtn2 = com(new QPushButton(QStringLiteral("Localizar"), &form3), "BitBtn2");

    Dicionario::global().DefineIdioma(Dicionario::Espanhol);
    TraduzJanela(&form3, QStringLiteral("TForm3"));
    QCOMPARE(form3.windowTitle(), QStringLiteral("Identificación de los Modelos de Informes"));
    QCOMPARE(edit1->toolTip(), QStringLiteral("Modelo del Informe de Nivelación"));
    // The path box's text is data: this dialog translates hints and captions only.
    QCOMPARE(edit1->text(), QStringLiteral("Modelo do Relatório de Nivelamento"));
    QCOMPARE(bitbtn2->text(), QStringLiteral("Buscar"));
}

// Runs every private slot in order with cleanup after each, inside the QApplication that
// QTEST_MAIN creates.
QTEST_MAIN(TestWindowTranslator)
#include "tst_window_translator.moc"
