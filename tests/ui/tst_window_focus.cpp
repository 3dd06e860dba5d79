#include "app/ui/main_window.h"
#include "base/dictionary.h"
#include "fieldbook/ui/align_edit.h"
#include "fieldbook/ui/grid_model.h"
#include "fieldbook/ui/grid_view.h"
#include "support/book_builder.h"
#include "support/station_fixture.h"
#include "ui/support/window_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtTest>

using namespace niv;

// The focus moving between the grids and the other controls of the main
// window with real clicks and keys: the station box keeps what was typed,
// and a cell typed and not yet left is settled before another control
// takes over, or keeps the focus when its text is refused.
class TestWindowFocus : public QObject, public JanelaTeste, public CaixasRoteirizadas
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void caixaDeEstacasGuardaOQueFoiDigitado_data();
    void caixaDeEstacasGuardaOQueFoiDigitado();
    void linhaDigitadaFicaNaEstacaAoTrocar();
    void celulaAssentadaAoSairDaGrade_data();
    void celulaAssentadaAoSairDaGrade();
    void celulaRecusadaMantemOFoco_data();
    void celulaRecusadaMantemOFoco();

private:
    // Types into the widget that has the focus; "\r" is Enter.
    static void digita(const QString &texto);
    // Names a station in the station box as typed there, Enter to leave.
    void escolheEstaca(const QString &nome);
    // Cross-section mode with these stations; the last one is current.
    void secoesComEstacas(const QStringList &nomes);
    // A left click where the user would click the named control.
    void clicaControle(const QString &nome);
};

void TestWindowFocus::init()
{
    criaJanela();
    roteirizaCaixas(janela->plataforma());
    // The rename box, should a click reach Alterar Nome Estaca: cancelled.
    janela->plataforma().pedeTexto = [this](const QString &, const QString &texto, const QString &,
                                            CampoTexto) {
        perguntas.append(texto);
        return std::optional<QString>();
    };
    mostraJanela();
}

void TestWindowFocus::cleanup()
{
    fechaJanela();
}

void TestWindowFocus::digita(const QString &texto)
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

void TestWindowFocus::escolheEstaca(const QString &nome)
{
    auto *lista = w<QComboBox>("lista");
    QTest::mouseClick(lista->lineEdit(), Qt::LeftButton);
    QTRY_VERIFY(lista->hasFocus());
    QTest::keyClick(lista->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    digita(nome + u'\r');
    QTRY_VERIFY(!lista->hasFocus());
}

void TestWindowFocus::secoesComEstacas(const QStringList &nomes)
{
    clica(w<QRadioButton>("rg1item2"));
    QCOMPARE(c().ItemIndex(), int(SecoesTransversais));
    CriaEstacas(c(), nomes);
    janela->Sincroniza();
    QCOMPARE(w<QComboBox>("lista")->count(), nomes.size() - 1);
}

void TestWindowFocus::clicaControle(const QString &nome)
{
    if (nome == u"listaSeta") {
        // The arrow of the station box, which opens its list.
        auto *lista = w<QComboBox>("lista");
        QStyleOptionComboBox opcao;
        opcao.initFrom(lista);
        opcao.editable = true;
        const QRect seta =
            lista->style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxArrow, lista);
        QTest::mouseClick(lista, Qt::LeftButton, {}, seta.center());
        return;
    }
    QWidget *alvo = janela->findChild<QWidget *>(nome);
    QVERIFY2(alvo, qPrintable(nome));
    if (auto *lista = qobject_cast<QComboBox *>(alvo))
        QTest::mouseClick(lista->lineEdit(), Qt::LeftButton);
    else if (auto *botao = qobject_cast<QAbstractButton *>(alvo))
        clica(botao);
    else
        QTest::mouseClick(alvo, Qt::LeftButton, {}, QPoint(4, alvo->height() / 2));
}

void TestWindowFocus::caixaDeEstacasGuardaOQueFoiDigitado_data()
{
    QTest::addColumn<QStringList>("estacas");
    QTest::addColumn<QString>("digitado");
    QTest::newRow("start of other names") << QStringList{"10", "11", "12"} << "1";
    QTest::newRow("start of a longer name") << QStringList{"1+50", "2"} << "1+5";
    QTest::newRow("other letter case") << QStringList{"A", "B"} << "a";
}

void TestWindowFocus::caixaDeEstacasGuardaOQueFoiDigitado()
{
    QFETCH(QStringList, estacas);
    QFETCH(QString, digitado);
    secoesComEstacas(estacas);
    escolheEstaca(digitado);
    // The station typed is the one opened, not a listed name it begins.
    auto *lista = w<QComboBox>("lista");
    QCOMPARE(lista->currentText(), digitado);
    QCOMPARE(c().lista.text, digitado);
    QCOMPARE(c().EstacaAtual, digitado);
    // A new station: an empty section.
    QCOMPARE(c().sg2.Cells(col::PontoDesc, 1), QString());
}

// A point typed into a new last row of a section, its reading still in the
// cell editor, when another station is chosen: the row is stored with the
// section and comes back with it.
void TestWindowFocus::linhaDigitadaFicaNaEstacaAoTrocar()
{
    secoesComEstacas({"1", "2"});
    VisaoGrade *sg2 = grade("sg2");
    clicaCelula("sg2", col::DistEixo, 4);
    QTRY_COMPARE(QApplication::focusWidget(), sg2->editor());
    // Enter after the last row's distance opens a new row.
    digita(QStringLiteral("\rPT\r\r1.3"));
    QCOMPARE(QPoint(c().sg2.Col(), c().sg2.Row()), QPoint(col::MiraSecao, 5));
    QCOMPARE(sg2->editor()->text(), QStringLiteral("1.3"));

    escolheEstaca(QStringLiteral("1"));
    QCOMPARE(c().EstacaAtual, QStringLiteral("1"));
    escolheEstaca(QStringLiteral("2"));
    QCOMPARE(c().EstacaAtual, QStringLiteral("2"));

    QCOMPARE(c().sg2.RowCount(), 6);
    QCOMPARE(c().sg2.Cells(col::Visada, 5), Traduz(QStringLiteral("SEÇÃO")));
    QCOMPARE(c().sg2.Cells(col::PontoDesc, 5), QStringLiteral("PT"));
    QCOMPARE(c().sg2.Cells(col::MiraSecao, 5), QStringLiteral("1.30000"));
    QCOMPARE(c().sg2.Cells(col::AltitudeSecao, 5), QStringLiteral("99.10000"));
    QVERIFY(mensagens.isEmpty());
}

void TestWindowFocus::celulaAssentadaAoSairDaGrade_data()
{
    QTest::addColumn<bool>("secoes");
    QTest::addColumn<QString>("destino");
    QTest::newRow("sections, station box") << true << "lista";
    QTest::newRow("sections, axis altitude") << true << "edit6";
    QTest::newRow("sections, Apagar Estaca") << true << "bt1";
    QTest::newRow("sections, Cliente") << true << "edit1";
    QTest::newRow("levelling, closing altitude") << false << "edit4";
    QTest::newRow("levelling, Distribuir Erro") << false << "cb1";
    QTest::newRow("levelling, Obra") << false << "edit2";
}

// A reading typed and not yet left gets its row kind, its formatting and
// the recomputation when a control of the window takes the focus; the
// cursor stays on it.
void TestWindowFocus::celulaAssentadaAoSairDaGrade()
{
    QFETCH(bool, secoes);
    QFETCH(QString, destino);
    const char *nome = secoes ? "sg2" : "sg1";
    int coluna = col::MiraVante;
    if (secoes) {
        clica(w<QRadioButton>("rg1item2"));
        EscreveSecao(c(), {{"INÍCIO", "E", "", "", "", "", "", "100.00000"}, {"RÉ", "E", "1.50000"}, {}});
        coluna = col::MiraSecao;
    } else {
        EscreveLinhas(c(), {{"INÍCIO", "A", "", "", "", "", "0.00", "500.00000"},
                            {"RÉ", "A", "1.40000", "", "", "50.00"},
                            {"", "B", "", "", "", "50.00"}});
        // The closing altitude takes input while the error is distributed.
        c().cb1.checked = destino == u"edit4";
        c().edit4.enabled = c().cb1.checked;
    }
    janela->Sincroniza();
    Grade &g = secoes ? c().sg2 : c().sg1;
    VisaoGrade *v = grade(nome);
    clicaCelula(nome, coluna, 3);
    QTRY_COMPARE(QApplication::focusWidget(), v->editor());
    digita(QStringLiteral("1.2"));
    QCOMPARE(g.Cells(col::Visada, 3), QString());

    clicaControle(destino);
    QTRY_VERIFY(QApplication::focusWidget() != v->editor());
    QVERIFY(!v->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(QPoint(g.Col(), g.Row()), QPoint(coluna, 3));
    QCOMPARE(g.Cells(coluna, 3), QStringLiteral("1.20000"));
    if (secoes) {
        QCOMPARE(g.Cells(col::Visada, 3), Traduz(QStringLiteral("SEÇÃO")));
        QCOMPARE(g.Cells(col::AltitudeSecao, 3), QStringLiteral("100.30000"));
    } else {
        QCOMPARE(g.Cells(col::Visada, 3), Traduz(QStringLiteral("VANTE")));
        QCOMPARE(g.Cells(col::Altitude, 3), QStringLiteral("500.20000"));
    }
    QCOMPARE(v->editor()->text(), QStringLiteral("1.20000"));
    QVERIFY2(mensagens.isEmpty(), qPrintable(mensagens.join(u'|')));
}

void TestWindowFocus::celulaRecusadaMantemOFoco_data()
{
    QTest::addColumn<QString>("destino");
    QTest::newRow("station box") << "lista";
    QTest::newRow("station box arrow") << "listaSeta";
    QTest::newRow("Apagar Estaca") << "bt1";
    QTest::newRow("Alterar Nome Estaca") << "bt2";
    QTest::newRow("axis altitude") << "edit6";
}

// A text the cell-leave rules refuse keeps the cell: the control clicked
// does not act and the focus comes back; once the cell is mended the same
// click goes through.
void TestWindowFocus::celulaRecusadaMantemOFoco()
{
    QFETCH(QString, destino);
    secoesComEstacas({"1", "2"});
    const QList<Grade::Linha> secao = LinhasSecao(c());
    VisaoGrade *sg2 = grade("sg2");
    clicaCelula("sg2", col::MiraSecao, 3);
    QTRY_COMPARE(QApplication::focusWidget(), sg2->editor());
    digita(QStringLiteral("abc"));

    clicaControle(destino);
    QTRY_COMPARE(QApplication::focusWidget(), sg2->editor());
    QCOMPARE(mensagens, QStringList{"'abc' is not a valid floating point value"});
    QVERIFY(perguntas.isEmpty());
    QVERIFY(!w<QComboBox>("lista")->view()->isVisible());
    QCOMPARE(c().EstacaAtual, QStringLiteral("2"));
    QCOMPARE(c().lista.text, QStringLiteral("2"));
    QCOMPARE(c().sg2.Cells(col::MiraSecao, 3), QStringLiteral("abc"));
    QCOMPARE(QPoint(c().sg2.Col(), c().sg2.Row()), QPoint(col::MiraSecao, 3));

    // Mended, the cell is settled and the focus goes where the user clicks.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(sg2->editor(), Qt::Key_Backspace);
    digita(QStringLiteral("1.2"));
    mensagens.clear();
    QTest::mouseClick(w<QLineEdit>("edit1"), Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), w<QWidget>("edit1"));
    QVERIFY(mensagens.isEmpty());
    QCOMPARE(LinhasSecao(c()), secao);
}

QTEST_MAIN(TestWindowFocus)
#include "tst_window_focus.moc"
