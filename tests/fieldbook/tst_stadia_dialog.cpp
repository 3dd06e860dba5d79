#include "base/errors.h"
#include "fieldbook/field_book.h"
#include "fieldbook/stadia_dialog.h"
#include "fieldbook/virtual_keys.h"
#include "support/scripted_platform.h"
#include "support/test_environment.h"

#include <QtTest>

using namespace niv;

// The stadia-thread dialog on its own: moving through the fields, the
// formatting of each thread, the test of the middle one and how it closes.
class TestStadiaDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void testeDoFioMedio_data();
    void testeDoFioMedio();
    void tabForaDoInferiorTambemTesta();
    void inferiorVazioNaoTesta();
    void ordemDoEnter();
    void fechamento_data();
    void fechamento();
    void textoInvalidoNaoSaiDoCampo();

private:
    std::unique_ptr<AmbienteTeste> ambiente;
    std::unique_ptr<PlataformaRoteirizada> plataforma;
    std::unique_ptr<Testadia> d;

    QChar pressiona(QChar tecla)
    {
        d->FormKeyPress(tecla);
        return tecla;
    }
};

void TestStadiaDialog::init()
{
    ambiente = std::make_unique<AmbienteTeste>();
    plataforma = std::make_unique<PlataformaRoteirizada>();
    d = std::make_unique<Testadia>(*plataforma);
    d->FormShow();
}

void TestStadiaDialog::cleanup()
{
    d.reset();
    plataforma.reset();
    ambiente.reset();
}

void TestStadiaDialog::testeDoFioMedio_data()
{
    QTest::addColumn<QString>("fs");
    QTest::addColumn<QString>("fm");
    QTest::addColumn<QString>("fi");
    QTest::addColumn<bool>("confere");

    QTest::newRow("exato") << "1.50000" << "1.25000" << "1.0" << true;
    QTest::newRow("0.9 mm acima") << "1.50000" << "1.25090" << "1.0" << true;
    QTest::newRow("0.9 mm abaixo") << "1.50000" << "1.24910" << "1.0" << true;
    QTest::newRow("1.1 mm acima") << "1.50000" << "1.25110" << "1.0" << false;
    QTest::newRow("2 mm acima") << "1.50000" << "1.25200" << "1.0" << false;
    // One millimetre exactly passes, however the decimals fall in binary;
    // a hundredth of a millimetre more does not.
    QTest::newRow("1 mm acima") << "1.50000" << "1.25100" << "1.0" << true;
    QTest::newRow("1 mm abaixo") << "1.50000" << "1.24900" << "1.0" << true;
    QTest::newRow("1 mm da média 1.249") << "1.49800" << "1.25000" << "1.0" << true;
    QTest::newRow("1 mm em leituras altas") << "3.87650" << "3.58725" << "3.3" << true;
    QTest::newRow("1.01 mm acima") << "1.50000" << "1.25101" << "1.0" << false;
    QTest::newRow("1.01 mm abaixo") << "1.50000" << "1.24899" << "1.0" << false;
    // A mean that ends in half a hundredth of a millimetre.
    QTest::newRow("0.995 mm da média ímpar") << "1.50001" << "1.25100" << "1.0" << true;
    QTest::newRow("1.005 mm da média ímpar") << "1.50001" << "1.24900" << "1.0" << false;
    QTest::newRow("fios trocados") << "1.00000" << "1.25000" << "1.5" << true;
    QTest::newRow("superior vazio") << "" << "1.25000" << "1.0" << false;
    QTest::newRow("médio vazio") << "1.50000" << "" << "1.0" << false;
    QTest::newRow("médio não numérico") << "1.50000" << "x" << "1.0" << false;
    // A missing thread counts as 0, 0 and 1, which never agree, even where
    // the real threads would.
    QTest::newRow("superior vazio com médio meio do inferior") << "" << "0.5" << "1.0" << false;
}

void TestStadiaDialog::testeDoFioMedio()
{
    QFETCH(QString, fs);
    QFETCH(QString, fm);
    QFETCH(QString, fi);
    QFETCH(bool, confere);

    d->fs.text = fs;
    d->fm.text = fm;
    d->foco = QStringLiteral("fi");
    d->fi.text = fi;
    QCOMPARE(pressiona(QChar(vk::Return)), QChar(0));

    // The lower thread is formatted before the test, whatever its outcome.
    QCOMPARE(d->fi.text, QString(fi + QStringLiteral("0000")));
    QCOMPARE(d->fs.text, fs);
    QCOMPARE(d->fm.text, fm);
    if (confere) {
        QCOMPARE(d->ModalResult, int(reConfirmado));
        QVERIFY(plataforma->registros.isEmpty());
    } else {
        QCOMPARE(d->ModalResult, 0);
        QCOMPARE(d->foco, QStringLiteral("fs"));
        QCOMPARE(plataforma->registros.size(), 1);
        QCOMPARE(plataforma->registros[0].tipo, QStringLiteral("mensagemErro"));
        QCOMPARE(plataforma->registros[0].titulo, QStringLiteral("Erro no Fio Médio"));
        QCOMPARE(plataforma->registros[0].texto, QStringLiteral("Fio médio não confere!!!"));
    }
}

void TestStadiaDialog::tabForaDoInferiorTambemTesta()
{
    d->fs.text = QStringLiteral("1.50000");
    d->fm.text = QStringLiteral("1.40000");
    d->fi.text = QStringLiteral("1.2");
    d->foco = QStringLiteral("fi");
    // Tab from the last field wraps round to the first.
    d->MudaFoco(QStringLiteral("fs"));
    QCOMPARE(d->ModalResult, 0);
    QCOMPARE(d->foco, QStringLiteral("fs"));
    QCOMPARE(plataforma->textos(QStringLiteral("mensagemErro")),
             QStringList{QStringLiteral("Fio médio não confere!!!")});
    QCOMPARE(d->fi.text, QStringLiteral("1.20000"));

    d->fi.text = QStringLiteral("1.3");
    d->foco = QStringLiteral("fi");
    d->MudaFoco(QStringLiteral("fs"));
    QCOMPARE(d->ModalResult, int(reConfirmado));
}

void TestStadiaDialog::inferiorVazioNaoTesta()
{
    d->fs.text = QStringLiteral("1.50000");
    d->foco = QStringLiteral("fi");
    pressiona(QChar(vk::Return));
    QCOMPARE(d->foco, QStringLiteral("fm"));
    QCOMPARE(d->ModalResult, 0);
    QVERIFY(plataforma->registros.isEmpty());
}

void TestStadiaDialog::ordemDoEnter()
{
    d->ModalResult = 0;
    d->foco = QStringLiteral("fi");
    d->FormShow();
    QCOMPARE(d->foco, QStringLiteral("fs"));
    QCOMPARE(d->SelStart, 1);
    QCOMPARE(d->SelLength, 0);

    // Each thread is formatted as its field is left.
    d->fs.text = QStringLiteral("1.5");
    QCOMPARE(pressiona(QChar(vk::Return)), QChar(0));
    QCOMPARE(d->foco, QStringLiteral("fm"));
    QCOMPARE(d->fs.text, QStringLiteral("1.50000"));

    d->fm.text = QStringLiteral("1.2");
    pressiona(QChar(vk::Return));
    QCOMPARE(d->foco, QStringLiteral("fi"));
    QCOMPARE(d->fm.text, QStringLiteral("1.20000"));

    // From the lower thread back to the middle one, running the test: it
    // fails and the focus goes to the upper thread.
    d->fi.text = QStringLiteral("1.0");
    pressiona(QChar(vk::Return));
    QCOMPARE(d->foco, QStringLiteral("fs"));
    QCOMPARE(d->ModalResult, 0);

    // Corrected and walked through again, the threads agree.
    d->fm.text = QStringLiteral("1.25");
    pressiona(QChar(vk::Return));
    pressiona(QChar(vk::Return));
    QCOMPARE(d->fm.text, QStringLiteral("1.25000"));
    pressiona(QChar(vk::Return));
    QCOMPARE(d->ModalResult, int(reConfirmado));
    QCOMPARE(plataforma->textos(QStringLiteral("mensagemErro")).size(), 1);
}

void TestStadiaDialog::fechamento_data()
{
    QTest::addColumn<QString>("como");
    QTest::addColumn<int>("resultado");

    QTest::newRow("Esc") << "esc" << int(reFechado);
    QTest::newRow("F9") << "f9" << int(reFechado);
    QTest::newRow("caixa de fechar") << "fechar" << int(reFechado);
    QTest::newRow("outra tecla") << "f8" << 0;
    QTest::newRow("um caractere") << "a" << 0;
}

void TestStadiaDialog::fechamento()
{
    QFETCH(QString, como);
    QFETCH(int, resultado);

    d->fs.text = QStringLiteral("1.5");
    if (como == u"esc") {
        // The character itself is left alone.
        QCOMPARE(pressiona(QChar(vk::Escape)), QChar(vk::Escape));
    } else if (como == u"a") {
        QCOMPARE(pressiona(QChar(u'a')), QChar(u'a'));
    } else if (como == u"fechar") {
        d->FechaJanela();
    } else {
        int key = como == u"f9" ? vk::F9 : vk::F9 - 1;
        d->FormKeyDown(key);
    }
    QCOMPARE(d->ModalResult, resultado);
    // Closing leaves the field being typed as it is.
    QCOMPARE(d->fs.text, QStringLiteral("1.5"));
    QCOMPARE(d->foco, QStringLiteral("fs"));
}

void TestStadiaDialog::textoInvalidoNaoSaiDoCampo()
{
    d->fs.text = QStringLiteral("1,5");
    QChar enter(vk::Return);
    QVERIFY_THROWS_EXCEPTION(ErroConversao, d->FormKeyPress(enter));
    QCOMPARE(enter, QChar(0));
    QCOMPARE(d->foco, QStringLiteral("fs"));
    QCOMPARE(d->fs.text, QStringLiteral("1,5"));

    // A lower thread that is no number stops before the test.
    d->fs.text = QStringLiteral("1.50000");
    d->fm.text = QStringLiteral("1.25000");
    d->fi.text = QStringLiteral("um");
    d->foco = QStringLiteral("fi");
    QVERIFY_THROWS_EXCEPTION(ErroConversao, d->MudaFoco(QStringLiteral("fm")));
    QCOMPARE(d->foco, QStringLiteral("fi"));
    QCOMPARE(d->fi.text, QStringLiteral("um"));
    QCOMPARE(d->ModalResult, 0);
    QVERIFY(plataforma->registros.isEmpty());
}

QTEST_GUILESS_MAIN(TestStadiaDialog)
#include "tst_stadia_dialog.moc"
