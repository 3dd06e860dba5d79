#include "app/ui/main_window.h"
#include "exchange/ui/stretch_selection_dialog.h"
#include "fieldbook/ui/align_edit.h"
#include "fieldbook/ui/grid_model.h"
#include "fieldbook/ui/grid_view.h"
#include "fieldbook/ui/stadia_dialog_widget.h"
#include "ui/support/window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

using namespace niv;

// Whole working sessions at the main window, as a surveyor has them: rows
// typed with the keyboard and the mouse, the options clicked, files saved
// and opened through the menus, and what the window shows checked after
// each step.
class TestSurveyorSessions : public QObject, public JanelaTeste, public CaixasRoteirizadas
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void reVanteDigitadaComFechamento();
    void distribuirErroAntesDasDistancias();
    void tresFiosNumaCorrida();
    void reVanteVanteReDigitada();
    void secoesDigitadasSalvasEReabertas();
    void nadaSePerdeSemQuerer_data();
    void nadaSePerdeSemQuerer();
    void salvarEmPastaInexistente();
    void fechamentoEOpcoesContamComoAlteracao_data();
    void fechamentoEOpcoesContamComoAlteracao();
    void linhasPelaAreaDeTransferencia();
    void importaArquivoDoNivel();

private:
    // The text a grid shows in a data cell.
    QString mostrado(const char *nome, int coluna, int linha) const
    {
        ModeloGrade *m = grade(nome)->modelo();
        return m->data(m->Indice(coluna, linha)).toString();
    }
    QString rotulo(const char *nome) const { return w<QLabel>(nome)->text(); }
    // Types into the widget that has the focus, as keys of the main
    // keyboard; "\r" is Enter.
    static void digita(const QString &texto);
    // The same on the numeric keypad (digits, point, minus and its Enter).
    static void digitaNoTeclado(const QString &texto);
    // Names a station in the station box as typed there, Enter to leave.
    void escolheEstaca(const QString &nome);
    // The section in sg2 as rows of its cells 0 to 6, 11 and 12.
    QList<QStringList> secao() const;
    // Right-clicks a cell and picks an item of the popup that opens.
    void menuDaCelula(const char *nome, int coluna, int linha, const char *item);
    // A few rows typed into a new book, in levelling or cross-section mode.
    void digitaUmPouco(bool secoes);
    // The cursor of a grid as (column, row).
    QPoint cursor(const Grade &g) const { return QPoint(g.Col(), g.Row()); }
};

void TestSurveyorSessions::init()
{
    criaJanela();
    roteirizaCaixas(janela->plataforma());
    mostraJanela();
}

void TestSurveyorSessions::cleanup()
{
    fechaJanela();
}

void TestSurveyorSessions::escolheEstaca(const QString &nome)
{
    auto *lista = w<QComboBox>("lista");
    QTest::mouseClick(lista->lineEdit(), Qt::LeftButton);
    QTRY_VERIFY(lista->hasFocus());
    QTest::keyClick(lista->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    digita(nome + u'\r');
    QTRY_VERIFY(!lista->hasFocus());
}

QList<QStringList> TestSurveyorSessions::secao() const
{
    const Grade &g = janela->caderneta().sg2;
    QList<QStringList> linhas;
    for (int r = 1; r < g.RowCount(); ++r) {
        QStringList linha;
        for (int k : {0, 1, 2, 3, 4, 5, 6, 11, 12})
            linha.append(g.Cells(k, r));
        linhas.append(linha);
    }
    return linhas;
}

void TestSurveyorSessions::menuDaCelula(const char *nome, int coluna, int linha, const char *item)
{
    VisaoGrade *v = grade(nome);
    auto *popup = janela->findChild<QMenu *>(QString::fromLatin1(v == grade("sg1") ? "pm1" : "pm2"));
    auto *acao = w<QAction>(item);
    bool escolhido = false;
    auto *temporizador = new QTimer(janela.get());
    temporizador->setInterval(5);
    connect(temporizador, &QTimer::timeout, janela.get(), [=, &escolhido] {
        if (!popup->isVisible())
            return;
        temporizador->stop();
        temporizador->deleteLater();
        escolhido = true;
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(acao).center());
        if (popup->isVisible())
            popup->close();
    });
    temporizador->start();
    const QPoint centro = v->visualRect(v->modelo()->Indice(coluna, linha)).center();
    QTest::mouseMove(v->viewport(), centro);
    QTest::mouseClick(v->viewport(), Qt::RightButton, {}, centro);
    if (!escolhido) {
        // The platform sends no context event of its own for the press.
        QContextMenuEvent menu(QContextMenuEvent::Mouse, centro, v->viewport()->mapToGlobal(centro));
        QApplication::sendEvent(v->viewport(), &menu);
    }
    QVERIFY(escolhido);
    QTRY_VERIFY(!popup->isVisible());
    reativaJanela();
}

void TestSurveyorSessions::digitaUmPouco(bool secoes)
{
    if (secoes) {
        clica(w<QRadioButton>("rg1item2"));
        escolheEstaca(QStringLiteral("1"));
        digitaNoTeclado(QStringLiteral("100\r"));
        QTRY_COMPARE(QApplication::focusWidget(), grade("sg2")->editor());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
        digitaNoTeclado(QStringLiteral("100\r"));
        digita(QStringLiteral("EIXO\r"));
        digitaNoTeclado(QStringLiteral("1.5\r"));
    } else {
        clicaCelula("sg1", 1, 2);
        digita(QStringLiteral("RN1\r"));
        digitaNoTeclado(QStringLiteral("1.5\r"));
    }
    QVERIFY(!c().Salvo);
}

// "Distribuir Erro" checked on a new book, before any distance is typed:
// the run has no length yet, so the window shows the error alone and the
// typing goes on without a box.
void TestSurveyorSessions::distribuirErroAntesDasDistancias()
{
    clica(w<QCheckBox>("cb1"));
    clicaCelula("sg1", 1, 2);
    digita(QStringLiteral("RN1\r"));
    QCOMPARE(cursor(c().sg1), QPoint(2, 2));
    digita(QStringLiteral("1.5\r"));
    QCOMPARE(mensagens, QStringList());
    QCOMPARE(cursor(c().sg1), QPoint(3, 2));
    QCOMPARE(mostrado("sg1", 2, 2), QStringLiteral("1.50000"));
    // The closing altitude is the start's: a closed loop, as yet 1.5 m off.
    QVERIFY(w<TAlignEdit>("edit4")->isEnabled());
    QCOMPARE(w<TAlignEdit>("edit4")->text(), QStringLiteral("500.00000"));
    QCOMPARE(rotulo("label7"), QStringLiteral("Erro:   -1500.00 mm."));
    QCOMPARE(rotulo("label8"), QStringLiteral("Precisão:"));
    QCOMPARE(c().sb1.panels[0], QString());

    // The distances typed afterwards bring the precision and the
    // distribution back.
    digita(QStringLiteral("\r\r50\rP1\r\r\r1.2\r50\r"));
    QCOMPARE(mensagens, QStringList());
    QCOMPARE(cursor(c().sg1), QPoint(1, 4));
    QCOMPARE(rotulo("label6"), QStringLiteral("Comprimento:   100.00 m."));
    QCOMPARE(rotulo("label7"), QStringLiteral("Erro:   -300.00 mm."));
    QCOMPARE(rotulo("label8"), QStringLiteral("Precisão:   948.68 mm raiz de k"));
    QCOMPARE(mostrado("sg1", 8, 3), QStringLiteral("-0.30000"));
    QCOMPARE(mostrado("sg1", 9, 3), QStringLiteral("500.00000"));
}

void TestSurveyorSessions::digita(const QString &texto)
{
    for (const QChar ch : texto) {
        QWidget *foco = QApplication::focusWidget();
        QVERIFY(foco);
        if (ch == u'\r')
            QTest::keyClick(foco, Qt::Key_Return);
        else
            QTest::keyClick(foco, char(ch.unicode()));
    }
}

void TestSurveyorSessions::digitaNoTeclado(const QString &texto)
{
    for (const QChar ch : texto) {
        QWidget *foco = QApplication::focusWidget();
        QVERIFY(foco);
        Qt::Key tecla = Qt::Key_unknown;
        if (ch.isDigit())
            tecla = Qt::Key(Qt::Key_0 + ch.digitValue());
        else if (ch == u'.')
            tecla = Qt::Key_Period;
        else if (ch == u'-')
            tecla = Qt::Key_Minus;
        else if (ch == u'\r')
            tecla = Qt::Key_Enter;
        QVERIFY2(tecla != Qt::Key_unknown, "not a key of the numeric keypad");
        QTest::keyClick(foco, tecla, Qt::KeypadModifier);
    }
}

// A run typed from the field sheet: the start on the INÍCIO row, back and
// fore readings with their distances, an intermediate sight, then the
// closing altitude with the error distributed.
void TestSurveyorSessions::reVanteDigitadaComFechamento()
{
    VisaoGrade *sg1 = grade("sg1");
    // The start: its name, F12 to the progressive, Enter on to the altitude.
    clicaCelula("sg1", 1, 1);
    QCOMPARE(QApplication::focusWidget(), sg1->editor());
    digita(QStringLiteral("RN0"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
    QCOMPARE(cursor(c().sg1), QPoint(6, 1));
    QCOMPARE(sg1->editor()->text(), QStringLiteral("0.00"));
    digitaNoTeclado(QStringLiteral("0\r"));
    QCOMPARE(cursor(c().sg1), QPoint(7, 1));
    digitaNoTeclado(QStringLiteral("500\r"));
    QCOMPARE(cursor(c().sg1), QPoint(1, 2));
    QCOMPARE(mostrado("sg1", 7, 1), QStringLiteral("500.00000"));
    QCOMPARE(mostrado("sg1", 6, 1), QStringLiteral("0.00"));

    // Back 1.5 at 50 m, fore 1.2 at 50 m: Enter walks the row and on.
    digita(QStringLiteral("RN0\r"));
    digitaNoTeclado(QStringLiteral("1.5\r\r\r50\r"));
    QCOMPARE(cursor(c().sg1), QPoint(1, 3));
    QCOMPARE(sg1->modelo()->headerData(1, Qt::Vertical).toString(), QStringLiteral("RÉ"));
    QCOMPARE(mostrado("sg1", 2, 2), QStringLiteral("1.50000"));
    QCOMPARE(mostrado("sg1", 5, 2), QStringLiteral("50.00"));
    digita(QStringLiteral("P1\r\r\r"));
    digitaNoTeclado(QStringLiteral("1.2\r"));
    // Leaving the fore reading labels the row and recomputes at once.
    QCOMPARE(sg1->modelo()->headerData(2, Qt::Vertical).toString(), QStringLiteral("VANTE"));
    QCOMPARE(mostrado("sg1", 7, 3), QStringLiteral("500.30000"));
    QCOMPARE(mostrado("sg1", 6, 3), QString());
    digitaNoTeclado(QStringLiteral("50\r"));
    QCOMPARE(mostrado("sg1", 6, 3), QStringLiteral("100.00"));
    QCOMPARE(rotulo("label6"), QStringLiteral("Comprimento:   100.00 m."));

    // Back 1.3 at 75 m, an intermediate sight, fore 1.1 at 75 m.
    digita(QStringLiteral("P1\r"));
    digitaNoTeclado(QStringLiteral("1.3\r\r\r75\r"));
    digita(QStringLiteral("E1\r\r"));
    digitaNoTeclado(QStringLiteral("0.9\r\r30\r"));
    QCOMPARE(sg1->modelo()->headerData(4, Qt::Vertical).toString(), QStringLiteral("INTERM"));
    QCOMPARE(mostrado("sg1", 7, 5), QStringLiteral("500.70000"));
    digita(QStringLiteral("P2\r\r\r"));
    digitaNoTeclado(QStringLiteral("1.1\r75\r"));
    QCOMPARE(cursor(c().sg1), QPoint(1, 7));
    QCOMPARE(mostrado("sg1", 7, 6), QStringLiteral("500.50000"));
    QCOMPARE(mostrado("sg1", 6, 6), QStringLiteral("250.00"));
    QCOMPARE(rotulo("label6"), QStringLiteral("Comprimento:   250.00 m."));
    QVERIFY(!w<QWidget>("rg1")->isEnabled());
    QVERIFY(!c().Salvo);

    // The closing: "Distribuir Erro", then the closing altitude.
    auto *edit4 = w<TAlignEdit>("edit4");
    QVERIFY(!edit4->isEnabled());
    clica(w<QCheckBox>("cb1"));
    QVERIFY(edit4->isEnabled());
    QCOMPARE(edit4->text(), QStringLiteral("500.00000"));
    QTest::mouseClick(edit4, Qt::LeftButton);
    QTRY_VERIFY(edit4->hasFocus());
    QTest::keyClick(edit4, Qt::Key_A, Qt::ControlModifier);
    digitaNoTeclado(QStringLiteral("500.51\r"));
    QTRY_VERIFY(!edit4->hasFocus());
    QCOMPARE(edit4->text(), QStringLiteral("500.51000"));
    QCOMPARE(rotulo("label7"), QStringLiteral("Erro:   10.00 mm."));
    QCOMPARE(rotulo("label8"), QStringLiteral("Precisão:   20.00 mm raiz de k"));
    QCOMPARE(mostrado("sg1", 8, 3), QStringLiteral("0.00400"));
    QCOMPARE(mostrado("sg1", 9, 3), QStringLiteral("500.30400"));
    // The intermediate sight takes the correction reached so far.
    QCOMPARE(mostrado("sg1", 9, 5), QStringLiteral("500.70400"));
    QCOMPARE(mostrado("sg1", 8, 6), QStringLiteral("0.00600"));
    QCOMPARE(mostrado("sg1", 9, 6), QStringLiteral("500.51000"));
    QVERIFY(mensagens.isEmpty());
}

// A run read with three threads: each reading goes in through the stadia
// dialog, which also gives the sight distance.
void TestSurveyorSessions::tresFiosNumaCorrida()
{
    VisaoGrade *sg1 = grade("sg1");
    clica(w<QCheckBox>("cbest"));
    QVERIFY(w<QCheckBox>("cbest2")->isChecked());
    clicaCelula("sg1", 1, 2);
    digita(QStringLiteral("RN0\r"));
    QCOMPARE(cursor(c().sg1), QPoint(2, 2));

    // The back sight: the keypad digit starts the upper thread, Enter walks
    // upper, middle, lower, and the last Enter runs the test.
    bool aberto = false;
    QString inicial, focoInicial;
    quandoEstadiaAbrir([&](JanelaEstadia *d) {
        inicial = d->Campo(QStringLiteral("fs"))->text();
        focoInicial = QApplication::focusWidget()->objectName();
        digitaNoTeclado(QStringLiteral(".5\r"));
        QCOMPARE(QApplication::focusWidget(), d->Campo(QStringLiteral("fm")));
        digitaNoTeclado(QStringLiteral("1.25\r"));
        QCOMPARE(QApplication::focusWidget(), d->Campo(QStringLiteral("fi")));
        digitaNoTeclado(QStringLiteral("1\r"));
    }, &aberto);
    QTest::keyClick(sg1->editor(), Qt::Key_1, Qt::KeypadModifier);
    QVERIFY(aberto);
    QCOMPARE(inicial, QStringLiteral("1"));
    QCOMPARE(focoInicial, QStringLiteral("fs"));
    QVERIFY(!janela->Estadia()->isVisible());
    QCOMPARE(mostrado("sg1", 2, 2), QStringLiteral("1.25000"));
    QCOMPARE(mostrado("sg1", 5, 2), QStringLiteral("50.00"));
    QCOMPARE(c().sg1.Cells(col::FioSuperior, 2), QStringLiteral("1.50000"));
    QCOMPARE(c().sg1.Cells(col::FioInferior, 2), QStringLiteral("1.00000"));
    QCOMPARE(sg1->modelo()->headerData(1, Qt::Vertical).toString(), QStringLiteral("RÉ"));
    // Back at the grid, one column on, ready for the next key.
    QCOMPARE(cursor(c().sg1), QPoint(3, 2));
    reativaJanela();
    QTRY_COMPARE(QApplication::focusWidget(), sg1->editor());

    // Enter past the intermediate column, the distance walked over (it is
    // the dialog's), on to the next row.
    digita(QStringLiteral("\r"));
    QCOMPARE(cursor(c().sg1), QPoint(4, 2));
    digita(QStringLiteral("\r"));
    QCOMPARE(cursor(c().sg1), QPoint(5, 2));
    QVERIFY(!sg1->editor()->isVisible());
    QVERIFY(sg1->hasFocus());
    digita(QStringLiteral("\r"));
    QCOMPARE(cursor(c().sg1), QPoint(1, 3));
    QTRY_COMPARE(QApplication::focusWidget(), sg1->editor());

    // The fore sight with a middle thread that does not agree: the box, the
    // dialog stays with the focus back on the upper thread; then mended.
    digita(QStringLiteral("P1\r\r\r"));
    QCOMPARE(cursor(c().sg1), QPoint(4, 3));
    QStringList vistoNoErro;
    bool abertoNoErro = false;
    quandoEstadiaAbrir([&](JanelaEstadia *d) {
        digitaNoTeclado(QStringLiteral(".3\r1.17\r1.1\r"));
        QTRY_COMPARE(QApplication::focusWidget(), d->Campo(QStringLiteral("fs")));
        abertoNoErro = d->isVisible();
        vistoNoErro = mensagens;
        QTest::keyClick(d->Campo(QStringLiteral("fs")), Qt::Key_Return);
        QTest::keyClick(d->Campo(QStringLiteral("fm")), Qt::Key_A, Qt::ControlModifier);
        digitaNoTeclado(QStringLiteral("1.2\r"));
        QTest::keyClick(d->Campo(QStringLiteral("fi")), Qt::Key_Return);
    }, &aberto);
    QTest::keyClick(sg1->editor(), Qt::Key_1, Qt::KeypadModifier);
    QVERIFY(aberto);
    QVERIFY(abertoNoErro);
    QCOMPARE(vistoNoErro, QStringList{QStringLiteral("Fio médio não confere!!!")});
    QCOMPARE(mensagens.size(), 1);
    QCOMPARE(mostrado("sg1", 4, 3), QStringLiteral("1.20000"));
    QCOMPARE(mostrado("sg1", 5, 3), QStringLiteral("20.00"));
    QCOMPARE(c().sg1.Cells(col::FioSuperior, 3), QStringLiteral("1.30000"));
    QCOMPARE(c().sg1.Cells(col::FioInferior, 3), QStringLiteral("1.10000"));
    QCOMPARE(sg1->modelo()->headerData(2, Qt::Vertical).toString(), QStringLiteral("VANTE"));
    QCOMPARE(mostrado("sg1", 7, 3), QStringLiteral("500.05000"));
    QCOMPARE(mostrado("sg1", 6, 3), QStringLiteral("70.00"));
    QCOMPARE(cursor(c().sg1), QPoint(5, 3));
    reativaJanela();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(sg1));
    digita(QStringLiteral("\r"));
    QCOMPARE(cursor(c().sg1), QPoint(1, 4));
}

// The double method typed in: back, fore, second fore, second back.
void TestSurveyorSessions::reVanteVanteReDigitada()
{
    clica(w<QRadioButton>("rg1item1"));
    QCOMPARE(c().ItemIndex(), 1);
    clicaCelula("sg1", 1, 2);
    digita(QStringLiteral("RN0\r"));
    digitaNoTeclado(QStringLiteral("1.5\r\r\r30\r"));
    digita(QStringLiteral("P1\r\r\r"));
    digitaNoTeclado(QStringLiteral("1.2\r30\r"));
    // A fore reading right after a fore sight is the second one.
    digita(QStringLiteral("P1\r\r\r"));
    digitaNoTeclado(QStringLiteral("1.21\r31\r"));
    // A fore reading by mistake after the second fore sight is refused.
    digita(QStringLiteral("RN0\r\r\r"));
    digitaNoTeclado(QStringLiteral("1.3\r"));
    QCOMPARE(mensagens, QStringList{QStringLiteral("Não pode existir Visada de Vante  após outra visada de Vante")});
    mensagens.clear();
    QCOMPARE(c().sg1.Cells(col::MiraVante, 5), QString());
    QCOMPARE(cursor(c().sg1), QPoint(5, 5));
    QCOMPARE(QApplication::focusWidget(), grade("sg1")->editor());
    // Back to the back-reading column with the arrows, the second back
    // sight read first and its distance after.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(cursor(c().sg1), QPoint(2, 5));
    digitaNoTeclado(QStringLiteral("1.51\r"));
    // The set-up is complete but for a distance: its altitude already shows.
    QCOMPARE(mostrado("sg1", 7, 5), QStringLiteral("500.30000"));
    QCOMPARE(mostrado("sg1", 6, 5), QString());
    digitaNoTeclado(QStringLiteral("\r\r31\r"));
    QVERIFY(mensagens.isEmpty());
    QCOMPARE(cursor(c().sg1), QPoint(1, 6));
    VisaoGrade *sg1 = grade("sg1");
    const QStringList tipos{QStringLiteral("INÍCIO"), QStringLiteral("RÉ"), QStringLiteral("VANTE"),
                            QStringLiteral("VANTE2"), QStringLiteral("RÉ2")};
    for (int linha = 1; linha <= 5; ++linha)
        QCOMPARE(sg1->modelo()->headerData(linha - 1, Qt::Vertical).toString(), tipos[linha - 1]);
    QCOMPARE(mostrado("sg1", 7, 5), QStringLiteral("500.30000"));
    QCOMPARE(mostrado("sg1", 6, 5), QStringLiteral("61.00"));
    QCOMPARE(mostrado("sg1", 7, 3), QString());
    QCOMPARE(mostrado("sg1", 7, 4), QString());
    QCOMPARE(rotulo("label6"), QStringLiteral("Comprimento:   61.00 m."));
}

// A cross-section book typed station by station, one reading with three
// threads, saved and opened again.
void TestSurveyorSessions::secoesDigitadasSalvasEReabertas()
{
    clica(w<QRadioButton>("rg1item2"));
    VisaoGrade *sg2 = grade("sg2");
    QVERIFY(sg2->isVisible());
    auto *edit6 = w<QLineEdit>("edit6");

    // Station 10: named in the box, Enter on to its axis altitude, Enter on
    // to the grid.
    escolheEstaca(QStringLiteral("10"));
    QCOMPARE(c().EstacaAtual, QStringLiteral("10"));
    QTRY_VERIFY(edit6->hasFocus());
    digitaNoTeclado(QStringLiteral("100\r"));
    QCOMPARE(edit6->text(), QStringLiteral("100.00000"));
    QTRY_COMPARE(QApplication::focusWidget(), sg2->editor());
    QCOMPARE(cursor(c().sg2), QPoint(1, 1));

    // The start with F12, the back sight, two section points (one read with
    // three threads) and the fore sight.
    digita(QStringLiteral("EIXO"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
    QCOMPARE(cursor(c().sg2), QPoint(6, 1));
    digitaNoTeclado(QStringLiteral("100\r"));
    QCOMPARE(cursor(c().sg2), QPoint(1, 2));
    digita(QStringLiteral("EIXO\r"));
    digitaNoTeclado(QStringLiteral("1.5\r\r\r\r"));
    digita(QStringLiteral("LE\r\r"));
    digitaNoTeclado(QStringLiteral("2\r\r-5\r"));
    QCOMPARE(mostrado("sg2", 6, 3), QStringLiteral("99.50000"));
    QCOMPARE(sg2->modelo()->headerData(2, Qt::Vertical).toString(), QStringLiteral("SEÇÃO"));

    clica(w<QCheckBox>("cbest2"));
    QVERIFY(c().cbest.checked);
    QTest::mouseClick(sg2->viewport(), Qt::LeftButton, {},
                      sg2->visualRect(sg2->modelo()->Indice(1, 4)).center());
    QTRY_COMPARE(QApplication::focusWidget(), sg2->editor());
    digita(QStringLiteral("LD\r\r"));
    QCOMPARE(cursor(c().sg2), QPoint(3, 4));
    bool aberto = false;
    quandoEstadiaAbrir([](JanelaEstadia *) { digitaNoTeclado(QStringLiteral(".8\r0.75\r0.7\r")); }, &aberto);
    QTest::keyClick(sg2->editor(), Qt::Key_0, Qt::KeypadModifier);
    QVERIFY(aberto);
    reativaJanela();
    QCOMPARE(mostrado("sg2", 3, 4), QStringLiteral("0.75000"));
    QCOMPARE(mostrado("sg2", 5, 4), QStringLiteral("10.00"));
    QCOMPARE(mostrado("sg2", 6, 4), QStringLiteral("100.75000"));
    QCOMPARE(c().sg2.Cells(col::FioSuperior, 4), QStringLiteral("0.80000"));
    QCOMPARE(c().sg2.Cells(col::FioInferior, 4), QStringLiteral("0.70000"));
    clica(w<QCheckBox>("cbest2"));
    QVERIFY(!c().cbest.checked);
    QTest::mouseClick(sg2->viewport(), Qt::LeftButton, {},
                      sg2->visualRect(sg2->modelo()->Indice(5, 4)).center());
    QTRY_COMPARE(QApplication::focusWidget(), sg2->editor());
    digita(QStringLiteral("\r"));
    digita(QStringLiteral("PT\r\r\r"));
    digitaNoTeclado(QStringLiteral("1.2\r\r"));
    QCOMPARE(mostrado("sg2", 6, 5), QStringLiteral("100.30000"));
    QVERIFY(mensagens.isEmpty());
    QList<QStringList> estaca10 = secao();
    QCOMPARE(estaca10.size(), 6);
    // The last Enter opened a row that stays blank: the store keeps no
    // blank rows at the end of a section.
    QCOMPARE(estaca10.takeLast(), QStringList(9, QString()));

    // Station 2, with a section of its own.
    escolheEstaca(QStringLiteral("2"));
    QCOMPARE(c().EstacaAtual, QStringLiteral("2"));
    QCOMPARE(w<QComboBox>("lista")->count(), 1);
    QCOMPARE(edit6->text(), QString());
    QCOMPARE(mostrado("sg2", 1, 1), QString());
    QTRY_VERIFY(edit6->hasFocus());
    digitaNoTeclado(QStringLiteral("101\r"));
    QTRY_COMPARE(QApplication::focusWidget(), sg2->editor());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
    digitaNoTeclado(QStringLiteral("101\r"));
    digita(QStringLiteral("EIXO\r"));
    digitaNoTeclado(QStringLiteral("1\r"));
    const QList<QStringList> estaca2 = secao();
    QCOMPARE(estaca2.size(), 2);

    // Back to 10: its rows, altitudes, threads and axis altitude as typed.
    escolheEstaca(QStringLiteral("10"));
    QCOMPARE(c().EstacaAtual, QStringLiteral("10"));
    QCOMPARE(secao(), estaca10);
    QCOMPARE(edit6->text(), QStringLiteral("100.00000"));
    QCOMPARE(mostrado("sg2", 6, 4), QStringLiteral("100.75000"));

    // Salvar: the save dialog names the file.
    const QString arquivo = ambiente->arquivo(QStringLiteral("secoes.niv"));
    arquivos = {arquivo};
    w<QAction>("fechar1")->trigger();
    QVERIFY(QFileInfo::exists(arquivo));
    QVERIFY(c().Salvo);
    QCOMPARE(janela->windowTitle(), QStringLiteral("Nivelamento Geométrico - ") + arquivo);
    // Editing goes on where it was.
    QCOMPARE(c().EstacaAtual, QStringLiteral("10"));
    QCOMPARE(secao(), estaca10);

    // A new book, then the file opened again.
    w<QAction>("novo1")->trigger();
    QVERIFY(perguntas.isEmpty());
    QCOMPARE(w<QComboBox>("lista")->count(), 0);
    arquivos = {arquivo};
    w<QAction>("abrir1")->trigger();
    QVERIFY(mensagens.isEmpty());
    auto *lista = w<QComboBox>("lista");
    QCOMPARE(lista->count(), 2);
    QCOMPARE(lista->itemText(0), QStringLiteral("10"));
    QCOMPARE(lista->itemText(1), QStringLiteral("2"));
    QCOMPARE(lista->currentText(), QStringLiteral("10"));
    QCOMPARE(secao(), estaca10);
    QCOMPARE(edit6->text(), QStringLiteral("100.00000"));
    escolheEstaca(QStringLiteral("2"));
    QCOMPARE(secao(), estaca2);
    QCOMPARE(edit6->text(), QStringLiteral("101.00000"));
    QVERIFY(mensagens.isEmpty());
}

// Every command that would put the book away asks first; Cancel, and a
// save dialog cancelled after Yes, keep the book and the window as they were.
void TestSurveyorSessions::nadaSePerdeSemQuerer_data()
{
    QTest::addColumn<QString>("comando");
    QTest::addColumn<bool>("secoes");
    QTest::addColumn<QMessageBox::StandardButton>("resposta");
    for (const char *comando : {"novo1", "abrir1", "fechar a janela"}) {
        QTest::addRow("%s, Cancel", comando) << comando << false << QMessageBox::Cancel;
        QTest::addRow("%s, Yes, save dialog cancelled", comando) << comando << false << QMessageBox::Yes;
    }
    QTest::addRow("cross-sections, closing, Yes, save dialog cancelled")
        << "fechar a janela" << true << QMessageBox::Yes;
    QTest::addRow("cross-sections, novo1, Cancel") << "novo1" << true << QMessageBox::Cancel;
}

void TestSurveyorSessions::nadaSePerdeSemQuerer()
{
    QFETCH(QString, comando);
    QFETCH(bool, secoes);
    QFETCH(QMessageBox::StandardButton, resposta);
    // A cross-section book's store writes the new book in the current folder.
    const QString pastaAnterior = QDir::currentPath();
    QDir::setCurrent(ambiente->pasta());
    auto volta = qScopeGuard([&] { QDir::setCurrent(pastaAnterior); });

    digitaUmPouco(secoes);
    const Grade &grade = secoes ? c().sg2 : c().sg1;
    const QString titulo = janela->windowTitle();
    const QString leitura = grade.Cells(col::MiraRe, 2);
    QCOMPARE(leitura, QStringLiteral("1.50000"));

    respostas = {resposta};
    if (comando == u"fechar a janela")
        QVERIFY(!janela->close());
    else
        w<QAction>(comando.toLatin1().constData())->trigger();

    QCOMPARE(perguntas, QStringList{QStringLiteral("Deseja Salvar as Alterações?")});
    // Yes on a new book asks for its name; nothing else is asked for.
    QCOMPARE(dialogos, resposta == QMessageBox::Yes ? QStringList{QStringLiteral("salvar")} : QStringList{});
    QVERIFY(janela->isVisible());
    QVERIFY(!c().Salvo);
    QCOMPARE(janela->windowTitle(), titulo);
    QCOMPARE(grade.Cells(col::MiraRe, 2), leitura);
    QCOMPARE(grade.Cells(col::Visada, 2), QStringLiteral("RÉ"));
    if (secoes) {
        QCOMPARE(c().EstacaAtual, QStringLiteral("1"));
        QCOMPARE(w<QLineEdit>("edit6")->text(), QStringLiteral("100.00000"));
        // Switching away and back still gives the section once.
        escolheEstaca(QStringLiteral("2"));
        escolheEstaca(QStringLiteral("1"));
        QCOMPARE(c().sg2.Cells(col::MiraRe, 2), leitura);
        QCOMPARE(w<QComboBox>("lista")->count(), 1);
        for (int r = 1; r < c().sg1.RowCount(); ++r)
            QVERIFY(c().sg1.Cells(col::Visada, r) != u"ESTACA");
    }
    QVERIFY(mensagens.isEmpty());

    // The question comes back for the next command.
    perguntas.clear();
    respostas = {QMessageBox::No};
    QVERIFY(janela->close());
    QCOMPARE(perguntas, QStringList{QStringLiteral("Deseja Salvar as Alterações?")});
}

// A book saved where it cannot be written stays unsaved, under its name.
void TestSurveyorSessions::salvarEmPastaInexistente()
{
    digitaUmPouco(false);
    arquivos = {ambiente->arquivo(QStringLiteral("nao/existe/rua.niv"))};
    w<QAction>("fechar1")->trigger();
    QCOMPARE(mensagens.size(), 1);
    QVERIFY2(mensagens.first().contains(QStringLiteral("nao/existe/rua.niv")), qPrintable(mensagens.first()));
    QVERIFY(!c().Salvo);
    QCOMPARE(janela->windowTitle(), QStringLiteral("Nivelamento Geométrico - semnome.niv"));
    QVERIFY(!QFileInfo::exists(ambiente->arquivo(QStringLiteral("nao"))));
    // The book is still there, and closing still asks.
    QCOMPARE(c().sg1.Cells(col::MiraRe, 2), QStringLiteral("1.50000"));
    respostas = {QMessageBox::Cancel};
    QVERIFY(!janela->close());
    QCOMPARE(perguntas, QStringList{QStringLiteral("Deseja Salvar as Alterações?")});
    // Yes there, with a folder that exists, saves it.
    const QString arquivo = ambiente->arquivo(QStringLiteral("rua.niv"));
    arquivos = {arquivo};
    respostas = {QMessageBox::Yes};
    QVERIFY(janela->close());
    QVERIFY(QFileInfo::exists(arquivo));
}

// The closing altitude and the options are stored with the book: changing
// them after it was opened is a change to save.
void TestSurveyorSessions::fechamentoEOpcoesContamComoAlteracao_data()
{
    QTest::addColumn<QString>("controle");
    QTest::newRow("closing altitude typed") << "edit4";
    QTest::newRow("distribute the error clicked") << "cb1";
    QTest::newRow("intermediate progressives clicked") << "cb2";
    QTest::newRow("station names clicked") << "cb3";
    QTest::newRow("three threads clicked") << "cbest";
}

void TestSurveyorSessions::fechamentoEOpcoesContamComoAlteracao()
{
    QFETCH(QString, controle);
    arquivos = {QStringLiteral(NIV_TEST_DATA "/niv/re_vante.niv")};
    w<QAction>("abrir1")->trigger();
    QVERIFY(c().Salvo);
    if (controle == u"edit4") {
        auto *edit4 = w<TAlignEdit>("edit4");
        QCOMPARE(edit4->text(), QStringLiteral("500.51"));
        QTest::mouseClick(edit4, Qt::LeftButton);
        QTRY_VERIFY(edit4->hasFocus());
        QTest::keyClick(edit4, Qt::Key_A, Qt::ControlModifier);
        digitaNoTeclado(QStringLiteral("500.52\r"));
        QTRY_VERIFY(!edit4->hasFocus());
        QCOMPARE(rotulo("label7"), QStringLiteral("Erro:   20.00 mm."));
    } else {
        clica(w<QCheckBox>(controle.toLatin1().constData()));
    }
    respostas = {QMessageBox::Cancel};
    QVERIFY(!janela->close());
    QCOMPARE(perguntas, QStringList{QStringLiteral("Deseja Salvar as Alterações?")});
}

// Rows through the system clipboard, within a grid and from one grid to the
// other, the stadia threads of the hidden columns with them.
void TestSurveyorSessions::linhasPelaAreaDeTransferencia()
{
    QClipboard *area = QGuiApplication::clipboard();
    arquivos = {QStringLiteral(NIV_TEST_DATA "/niv/re_vante.niv")};
    w<QAction>("abrir1")->trigger();
    VisaoGrade *sg1 = grade("sg1");
    QCOMPARE(c().sg1.RowCount(), 7);
    const QStringList fios{c().sg1.Cells(11, 2), c().sg1.Cells(12, 2)};
    QCOMPARE(fios, (QStringList{QStringLiteral("1.75000"), QStringLiteral("1.25000")}));

    // Ctrl+C while typing in a cell takes its whole row.
    clicaCelula("sg1", 10, 4);
    QCOMPARE(QApplication::focusWidget(), sg1->editor());
    QTest::keyClick(sg1->editor(), Qt::Key_C, Qt::ControlModifier);
    QString linha4;
    for (int k = 0; k < 13; ++k)
        linha4 += c().sg1.Cells(k, 4) + u'\t';
    QCOMPARE(area->text(), linha4 + QStringLiteral("\r\n"));
    QVERIFY(linha4.startsWith(QStringLiteral("VANTE\tPoço de visita\t\t\t1.20000\t")));
    QVERIFY(linha4.endsWith(QStringLiteral("\t1.45000\t0.95000\t")));

    // Rows 2 to 4 chosen with Shift+clicks, copied, and pasted over a row
    // appended at the end: the rows below come with them.
    auto centro = [sg1](int coluna, int linha) {
        return sg1->visualRect(sg1->modelo()->Indice(coluna, linha)).center();
    };
    QTest::mouseClick(sg1->viewport(), Qt::LeftButton, Qt::ShiftModifier, centro(2, 2));
    QTest::mouseClick(sg1->viewport(), Qt::LeftButton, Qt::ShiftModifier, centro(2, 4));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    const QStringList copiadas = area->text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(copiadas.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QStringList campos = copiadas[i].split(u'\t');
        QCOMPARE(campos.size(), 14);
        QCOMPARE(campos.mid(11, 2), (QStringList{c().sg1.Cells(11, i + 2), c().sg1.Cells(12, i + 2)}));
    }
    QTest::mouseClick(sg1->viewport(), Qt::LeftButton, {}, centro(1, 6));
    QTRY_COMPARE(QApplication::focusWidget(), sg1->editor());
    QTest::keyClick(sg1->editor(), Qt::Key_Insert);
    QCOMPARE(cursor(c().sg1), QPoint(1, 7));
    QTest::keyClick(sg1->editor(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(c().sg1.RowCount(), 10);
    // Every column as copied but the computed ones (6 to 9).
    for (int r = 7; r <= 9; ++r)
        for (int k : {0, 1, 2, 3, 4, 5, 10, 11, 12})
            QCOMPARE(c().sg1.Cells(k, r), c().sg1.Cells(k, r - 5));
    QCOMPARE(c().sg1.Cells(11, 9), QStringLiteral("1.45000"));
    // Computed with the book: on from 500.5 by the pasted set-up.
    QCOMPARE(mostrado("sg1", 7, 8), QStringLiteral("500.56790"));
    QCOMPARE(mostrado("sg1", 7, 9), QStringLiteral("500.80000"));
    QCOMPARE(mostrado("sg1", 6, 9), QStringLiteral("350.00"));
    QCOMPARE(sg1->modelo()->columnCount(), 10);
    // The cursor stands in a shown column, ready for typing.
    QVERIFY(c().sg1.Col() <= col::Observacoes);
    QCOMPARE(QApplication::focusWidget(), sg1->editor());
    QVERIFY(!c().Salvo);

    // Selecionar Tudo, then Copiar: one line a data row.
    menuDaCelula("sg1", 2, 3, "selecionartudo1");
    menuDaCelula("sg1", 2, 3, "copiar2");
    const QStringList todas = area->text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(todas.size(), 9);
    QVERIFY(todas.first().startsWith(QStringLiteral("INÍCIO\tRN-1\t")));
    QVERIFY(area->text().endsWith(QStringLiteral("\r\n")));

    // Into the cross-section grid of a new book: each field keeps its
    // column, the threads too.
    respostas = {QMessageBox::No};
    w<QAction>("novo1")->trigger();
    clica(w<QRadioButton>("rg1item2"));
    escolheEstaca(QStringLiteral("0"));
    VisaoGrade *sg2 = grade("sg2");
    QTest::mouseClick(sg2->viewport(), Qt::LeftButton, {},
                      sg2->visualRect(sg2->modelo()->Indice(1, 1)).center());
    QTRY_COMPARE(QApplication::focusWidget(), sg2->editor());
    QTest::keyClick(sg2->editor(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(c().sg2.RowCount(), 10);
    QCOMPARE(sg2->modelo()->columnCount(), 6);
    QCOMPARE(mostrado("sg2", 1, 3), QStringLiteral("Meio-fio"));
    QCOMPARE(c().sg2.Cells(11, 3), QStringLiteral("1.53210"));
    QCOMPARE(c().sg2.Cells(12, 4), QStringLiteral("0.95000"));
    // The levelling progressive lands in the section's altitude column,
    // whence the section is computed.
    QCOMPARE(mostrado("sg2", 6, 1), QStringLiteral("0.00000"));
    QCOMPARE(mostrado("sg2", 6, 4), QStringLiteral("0.30000"));
    QVERIFY(c().sg2.Col() <= 6);
    QVERIFY(mensagens.isEmpty());
    // The pasted rows fix the mode, as typed ones do: a click on another
    // mode leaves the section where it is.
    QVERIFY(!w<QRadioButton>("rg1item0")->isEnabled());
    clica(w<QRadioButton>("rg1item0"));
    QCOMPARE(c().ItemIndex(), int(SecoesTransversais));
    QVERIFY(sg2->isVisible());
    QCOMPARE(mostrado("sg2", 1, 3), QStringLiteral("Meio-fio"));
}

// A download file imported through the menu: the open dialog names it, the
// stretch dialog comes up on screen and "Importar BF" takes the stretch.
void TestSurveyorSessions::importaArquivoDoNivel()
{
    const QString arquivo = QStringLiteral(NIV_TEST_DATA "/import/sprinter.gsi2");
    arquivos = {arquivo};
    QString trechoMostrado;
    bool importado = false;
    auto *temporizador = new QTimer(janela.get());
    temporizador->setInterval(5);
    connect(temporizador, &QTimer::timeout, janela.get(), [&, temporizador] {
        auto *dialogo = qobject_cast<SelecaoTrechosDialogo *>(QApplication::activeModalWidget());
        if (!dialogo || !dialogo->isVisible())
            return;
        temporizador->stop();
        temporizador->deleteLater();
        trechoMostrado = dialogo->label2()->text();
        QTest::mouseClick(dialogo->botao(3), Qt::LeftButton);
        importado = !dialogo->isVisible();
        if (!importado)
            dialogo->reject();
    });
    temporizador->start();
    w<QAction>("arquivoraw1")->trigger();
    QVERIFY(importado);
    QCOMPARE(trechoMostrado, QStringLiteral("Trecho 1"));
    QCOMPARE(dialogos, QStringList{QStringLiteral("abrir")});
    QVERIFY(mensagens.isEmpty());

    const QString nome = arquivo.left(arquivo.size() - 4) + QStringLiteral("_Trecho 1.niv");
    QCOMPARE(janela->windowTitle(), QStringLiteral("Nivelamento Geométrico - ") + nome);
    QCOMPARE(w<QLineEdit>("edit3")->text(), QStringLiteral("Trecho 1"));
    QVERIFY(w<QRadioButton>("rg1item0")->isChecked());
    // The imported rows fix the mode.
    QVERIFY(!w<QRadioButton>("rg1item2")->isEnabled());
    VisaoGrade *sg1 = grade("sg1");
    const QStringList tipos{QStringLiteral("INÍCIO"), QStringLiteral("RÉ"), QStringLiteral("VANTE"),
                            QStringLiteral("RÉ"), QStringLiteral("INTERM"), QStringLiteral("VANTE"), QString()};
    QCOMPARE(sg1->modelo()->rowCount(), tipos.size());
    for (int linha = 1; linha <= tipos.size(); ++linha)
        QCOMPARE(sg1->modelo()->headerData(linha - 1, Qt::Vertical).toString(), tipos[linha - 1]);
    QCOMPARE(mostrado("sg1", 1, 1), QStringLiteral("RN1"));
    QCOMPARE(mostrado("sg1", 7, 1), QStringLiteral("123.45678"));
    QCOMPARE(mostrado("sg1", 4, 3), QStringLiteral("0.87650"));
    QCOMPARE(mostrado("sg1", 5, 3), QStringLiteral("25.10"));
    // The imported run is computed at once.
    QCOMPARE(mostrado("sg1", 7, 3), QStringLiteral("124.10373"));
    QCOMPARE(mostrado("sg1", 7, 5), QStringLiteral("123.53588"));
    QCOMPARE(mostrado("sg1", 7, 6), QStringLiteral("124.43583"));
    QCOMPARE(rotulo("label6"), QStringLiteral("Comprimento:   110.10 m."));

    // The imported book is on no disk yet: Sair asks first, and Cancel
    // keeps it in the window.
    QVERIFY(perguntas.isEmpty());
    respostas = {QMessageBox::Cancel};
    w<QAction>("sair1")->trigger();
    QCOMPARE(perguntas, QStringList{QStringLiteral("Deseja Salvar as Alterações?")});
    QVERIFY(janela->isVisible());
    QCOMPARE(janela->windowTitle(), QStringLiteral("Nivelamento Geométrico - ") + nome);
    QVERIFY(!QFileInfo::exists(nome));
}

QTEST_MAIN(TestSurveyorSessions)
#include "tst_surveyor_sessions.moc"
