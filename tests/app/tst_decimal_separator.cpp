/*
 * Checks that numbers are read and written with "." while the system locale writes ",".
 * initTestCase sets both the C locale and Qt's default locale to Brazilian Portuguese once, for
 * every slot. Later slots therefore start under "," unless something in them changes Qt's default.
 * The slots cover the number helpers directly, a whole levelling calculation, and formcreate and
 * formactivate of the main window.
 */
#include "app/startup.h"
#include "base/dictionary.h"
#include "base/number_text.h"
#include "base/text_helpers.h"
#include "fieldbook/field_book.h"
#include "support/book_builder.h"
#include "support/scripted_platform.h"
#include "support/test_environment.h"

#include <QLocale>
#include <QtTest>

#include <clocale>

using namespace niv;

// Numbers keep "." as their separator under a system locale that writes ",".
class TestDecimalSeparator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void numerosIgnoramALocalidade();
    void calculoSobLocalidadeComVirgula();
    void formcreateForcaOPonto();
};

void TestDecimalSeparator::initTestCase()
{
    // tools/test.sh makes sure this locale exists on the machine.
    QVERIFY2(std::setlocale(LC_ALL, "pt_BR.UTF-8") != nullptr, "locale pt_BR.UTF-8 is not installed");
    // Both checks confirm that the comma really is in force, so the assertions in the slots below
    // test something.
    QCOMPARE(QString::fromLatin1(std::localeconv()->decimal_point), QStringLiteral(","));
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
}

void TestDecimalSeparator::numerosIgnoramALocalidade()
{
    QCOMPARE(double(LeNumero(QStringLiteral("1.5"))), 1.5);
    long double v;
    // A comma is refused outright instead of being read as a decimal point.
    QVERIFY(!TentaLerNumero(QStringLiteral("1,5"), v));
    QCOMPARE(TextoFixo(LeNumero(QStringLiteral("1234.5")), 2), QStringLiteral("1234.50"));
    QCOMPARE(TextoGeral(LeNumero(QStringLiteral("245.3"))), QStringLiteral("245.3"));
    // The field comes out with a point and five decimals.
    QCOMPARE(FormataCampo(QStringLiteral("1.2"), 10, 0, 5), QStringLiteral("1.20000"));
}

void TestDecimalSeparator::calculoSobLocalidadeComVirgula()
{
    AmbienteTeste ambiente;
    PlataformaRoteirizada p;
    TCaderneta c(p);
    c.NovoNivelamento();
    EscreveLinhas(c, {
                         {"INÍCIO", "A", "", "", "", "", "0.00", "500.00000"},
                         {"RÉ", "A", "1.50000", "", "", "50.00"},
                         {"VANTE", "B", "", "", "1.20000", "50.00"},
                     });
    // Backsight 1.5 minus foresight 1.2 raises 500 by 0.3, giving 500.30000 on row 3. The two
    // 50.00 distances add up to the 100.00 m length.
    c.Calcula();
    QCOMPARE(c.sg1.Cells(col::Altitude, 3), QStringLiteral("500.30000"));
    QCOMPARE(c.label6.caption, QStringLiteral("Comprimento:   100.00 m."));
}

void TestDecimalSeparator::formcreateForcaOPonto()
{
    AmbienteTeste ambiente;
    ambiente.escreve(QStringLiteral("rm4718.ini"), {"E"});
    PlataformaRoteirizada p;
    TCaderneta c(p);
    // formcreate switches Qt's default locale to one that writes ".". After the test puts the
    // comma locale back, formactivate switches it again.
    formcreate(c, {});
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral("."));
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    formactivate(c);
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral("."));
}

QTEST_GUILESS_MAIN(TestDecimalSeparator)
#include "tst_decimal_separator.moc"
