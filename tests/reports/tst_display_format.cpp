/*
 * Checks FormataExibicao, which renders a number through a display format with sections separated
 * by semicolons for positive, negative and zero values, grouping with a separator passed in by the
 * caller. Each table row pairs a value, a format and a separator with the exact text expected. The
 * single test method only applies the function and compares the result.
 */
#include "reports/display_format.h"

#include <QtTest>

#include <limits>

using namespace niv;

// The display formats of the layouts, "-0" never printed, grouping only with
// a separator given.
class TestDisplayFormat : public QObject
{
    Q_OBJECT

private slots:
    void formata_data();
    void formata();
};

namespace {
// Grouped formats with an explicit negative section, at five decimals as the altitudes and
// readings print and at two as the distances.
const QString F5 = QStringLiteral("#,0.00000;-#,0.00000");
const QString F2 = QStringLiteral("#,0.00;-#,0.00");
} // namespace

void TestDisplayFormat::formata_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("formato");
    QTest::addColumn<QString>("separador");
    QTest::addColumn<QString>("esperado");
    // Most rows group with a comma. An empty separator turns grouping off even when the format
    // asks for it.
    const QString virgula = QStringLiteral(",");

    QTest::newRow("altitude agrupada") << 1234.5 << F5 << virgula << "1,234.50000";
    QTest::newRow("sem separador nao agrupa") << 1234.5 << F5 << QString() << "1234.50000";
    // The separator is any string, here a narrow no-break space placed between the thousands.
    QTest::newRow("espaco fino") << 1234.5 << F5 << QStringLiteral("\u202f") << "1\u202f234.50000";
    QTest::newRow("negativo pela secao propria") << -1234.5 << F5 << virgula << "-1,234.50000";
    QTest::newRow("leitura") << 1.5 << F5 << virgula << "1.50000";
    QTest::newRow("zero") << 0.0 << F5 << virgula << "0.00000";
    // -0.000001 rounds to 0.00000 at five places, and the result drops the minus sign of the
    // negative section instead of printing -0.00000.
    QTest::newRow("negativo que arredonda a zero") << -0.000001 << F5 << virgula << "0.00000";
    QTest::newRow("negativo que arredonda a zero em duas casas") << -0.004 << F2 << virgula << "0.00";
    // A half rounds away from zero: -0.005 gives -0.01, which stays in the negative section.
    QTest::newRow("meio longe do zero") << -0.005 << F2 << virgula << "-0.01";
    // Grouping is applied after rounding: 999.995 becomes 1000.00 and then 1,000.00.
    QTest::newRow("arredonda para o milhar") << 999.995 << F2 << virgula << "1,000.00";
    QTest::newRow("milhoes") << 1234567.891 << F2 << virgula << "1,234,567.89";
    // 1e20 prints all 21 digits grouped in threes, with no exponent.
    QTest::newRow("grande") << 1e20 << QStringLiteral("#,0") << virgula << "100,000,000,000,000,000,000";
    // An empty format falls back to general text, which never groups: 1000.25 keeps no comma
    // although a separator is given.
    QTest::newRow("sem formato: texto geral") << 12.0 << QString() << virgula << "12";
    QTest::newRow("sem formato: sem agrupar") << 1000.25 << QString() << virgula << "1000.25";
    QTest::newRow("sem zero inteiro") << 0.5 << QStringLiteral("#.00") << virgula << ".50";
    QTest::newRow("zeros a esquerda") << 3.0 << QStringLiteral("000") << virgula << "003";
    QTest::newRow("casa opcional omitida") << 1.5 << QStringLiteral("0.0#") << virgula << "1.5";
    QTest::newRow("casa opcional usada") << 1.256 << QStringLiteral("0.0#") << virgula << "1.26";
    QTest::newRow("negativo entre parenteses") << -2.0 << QStringLiteral("0.00;(0.00)") << virgula << "(2.00)";
    // An empty negative section makes a negative value use the first section with a leading minus,
    // so -5 prints as -5.
    QTest::newRow("secao negativa vazia") << -5.0 << QStringLiteral("0;") << virgula << "-5";
    QTest::newRow("secao de zero") << 0.0 << QStringLiteral("0.00;-0.00;'zero'") << virgula << "zero";
    // -0.001 rounds to 0.00, so the zero section's literal text replaces the negative section.
    QTest::newRow("arredonda para a secao de zero") << -0.001 << QStringLiteral("0.00;-0.00;nada") << virgula << "nada";
    QTest::newRow("sufixo") << 5.0 << QStringLiteral("0.00 m") << virgula << "5.00 m";
    // Quoted text is copied as it stands, and a semicolon inside quotes does not start a new
    // section.
    QTest::newRow("prefixo entre aspas") << 5.0 << QStringLiteral("'R$ '#,0.00") << virgula << "R$ 5.00";
    QTest::newRow("ponto-e-virgula entre aspas") << 5.0 << QStringLiteral("0 'a;b'") << virgula << "5 a;b";
    // Infinity and NaN print as INF and NAN, whatever the format asks.
    QTest::newRow("infinito") << std::numeric_limits<double>::infinity() << F5 << virgula << "INF";
    QTest::newRow("indefinido") << std::numeric_limits<double>::quiet_NaN() << F5 << virgula << "NAN";
}

void TestDisplayFormat::formata()
{
    QFETCH(double, valor);
    QFETCH(QString, formato);
    QFETCH(QString, separador);
    QFETCH(QString, esperado);
    QCOMPARE(FormataExibicao(valor, formato, separador), esperado);
}

QTEST_GUILESS_MAIN(TestDisplayFormat)
#include "tst_display_format.moc"
