/*
 * Checks the two input rules of the edit field for each entry mode: which single characters the
 * key filter lets through, and which whole texts TestaEntrada answers with an error box of a given
 * title and message. Both checks are data-driven: each _data slot lists rows and its partner slot
 * fetches and compares them. The distance and angle modes share one character set. enString
 * accepts every character and every text listed.
 */
#include "fieldbook/align_edit_rules.h"

#include <QtTest>

using namespace niv;

// The edit control's key filter and the tests of its numeric modes.
class TestAlignEditRules : public QObject
{
    Q_OBJECT

private slots:
    void filtro_data();
    void filtro();
    void teste_data();
    void teste();
};

void TestAlignEditRules::filtro_data()
{
    QTest::addColumn<QChar>("caractere");
    QTest::addColumn<bool>("numerico");

    QTest::newRow("digit 0") << QChar(u'0') << true;
    QTest::newRow("digit 9") << QChar(u'9') << true;
    QTest::newRow("point") << QChar(u'.') << true;
    QTest::newRow("comma") << QChar(u',') << true;
    QTest::newRow("minus") << QChar(u'-') << true;
    QTest::newRow("plus") << QChar(u'+') << true;
    QTest::newRow("asterisk") << QChar(u'*') << true;
    QTest::newRow("slash") << QChar(u'/') << true;
    // The numeric modes let these control codes through as well, so deleting and the clipboard
    // keys keep working in a field that refuses letters.
    QTest::newRow("backspace") << QChar(8) << true;
    QTest::newRow("ctrl+c") << QChar(3) << true;
    QTest::newRow("ctrl+v") << QChar(22) << true;
    QTest::newRow("ctrl+x") << QChar(24) << true;
    QTest::newRow("letter") << QChar(u'a') << false;
    // 'E' is refused here, yet the distance check below accepts "1e3", so the key filter and the
    // text check do not accept the same set.
    QTest::newRow("capital") << QChar(u'E') << false;
    QTest::newRow("space") << QChar(u' ') << false;
    QTest::newRow("right paren") << QChar(u')') << false;
    QTest::newRow("colon") << QChar(u':') << false;
    QTest::newRow("double quote") << QChar(u'"') << false;
    QTest::newRow("accented") << QChar(u'á') << false;
}

void TestAlignEditRules::filtro()
{
    QFETCH(QChar, caractere);
    QFETCH(bool, numerico);
    // Both numeric modes must give the same answer. enString must accept the character whatever
    // the expected result for the other modes.
    QCOMPARE(CaractereAceito(enDistancia, caractere), numerico);
    QCOMPARE(CaractereAceito(enAngulo, caractere), numerico);
    QVERIFY(CaractereAceito(enString, caractere));
}

void TestAlignEditRules::teste_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("titulo"); // empty: no box
    QTest::addColumn<QString>("mensagem");

    const QString distancia = QStringLiteral("DISTÂNCIA INVÁLIDA");
    const QString distanciaTexto = QStringLiteral("Distância Inválida.");
    // Rows with an empty title expect no box at all, and their message column is empty too.
    QTest::newRow("distance number") << int(enDistancia) << "12.5" << "" << "";
    QTest::newRow("distance with blanks") << int(enDistancia) << " 12.5 " << "" << "";
    QTest::newRow("distance exponent") << int(enDistancia) << "1e3" << "" << "";
    // Empty, blank-only and lone-minus texts raise no box, while a lone plus is refused.
    QTest::newRow("distance empty") << int(enDistancia) << "" << "" << "";
    QTest::newRow("distance blanks only") << int(enDistancia) << "   " << "" << "";
    QTest::newRow("distance lone minus") << int(enDistancia) << "-" << "" << "";
    QTest::newRow("distance minus with blanks") << int(enDistancia) << " - " << "" << "";
    // A text starting with '*' or ending in a double quote passes even with commas in it, though
    // "1,5" on its own is refused.
    QTest::newRow("distance asterisk") << int(enDistancia) << "*1,2,3" << "" << "";
    QTest::newRow("distance ends with quote") << int(enDistancia) << "12,5\"" << "" << "";
    QTest::newRow("distance lone plus") << int(enDistancia) << "+" << distancia << distanciaTexto;
    QTest::newRow("distance comma") << int(enDistancia) << "1,5" << distancia << distanciaTexto;
    QTest::newRow("distance two points") << int(enDistancia) << "1.2.3" << distancia << distanciaTexto;
    QTest::newRow("distance minus point") << int(enDistancia) << "-." << distancia << distanciaTexto;
    QTest::newRow("distance letters") << int(enDistancia) << "abc" << distancia << distanciaTexto;

    const QString grau = QStringLiteral("GRAU INVÁLIDO");
    const QString minuto = QStringLiteral("MINUTO INVÁLIDO");
    const QString segundo = QStringLiteral("SEGUNDO INVÁLIDO");
    // Angles are written as degrees.MMSS: 359.5959 has 359 degrees, 59 minutes and 59 seconds,
    // each under its limit.
    QTest::newRow("angle 359.5959") << int(enAngulo) << "359.5959" << "" << "";
    QTest::newRow("angle -12.3000") << int(enAngulo) << "-12.3000" << "" << "";
    QTest::newRow("angle whole") << int(enAngulo) << "45" << "" << "";
    // 12.99999 becomes 13.0000 at four decimals, so minutes and seconds are both 00 and nothing is
    // out of range.
    QTest::newRow("angle rounds up to a whole") << int(enAngulo) << "12.99999" << "" << "";
    QTest::newRow("angle lone minus") << int(enAngulo) << "-" << "" << "";
    QTest::newRow("angle 360") << int(enAngulo) << "360" << grau << "Grau maior ou igual a 360";
    // The degree limit is checked on the absolute value: -360 fails just as 360 does.
    QTest::newRow("angle -360") << int(enAngulo) << "-360" << grau << "Grau maior ou igual a 360";
    QTest::newRow("angle 12.6000") << int(enAngulo) << "12.6000" << minuto << "Minuto maior ou igual a 60";
    // The seconds here, 99, are also over the limit, yet only the minute message is expected, so
    // minutes are reported first.
    QTest::newRow("angle 12.9999") << int(enAngulo) << "12.9999" << minuto << "Minuto maior ou igual a 60";
    QTest::newRow("angle 12.3060") << int(enAngulo) << "12.3060" << segundo << "Segundo maior ou igual a 60";
    // 0.59595 shows as 0.5960 at four decimals: 59 minutes, 60 seconds.
    QTest::newRow("angle seconds by rounding") << int(enAngulo) << "12.59595" << segundo
                                               << "Segundo maior ou igual a 60";
    // A comma makes the text no number at all, which gives the general angle box instead of one
    // naming a part.
    QTest::newRow("angle not a number") << int(enAngulo) << "12,30" << "ÂNGULO INVÁLIDO" << "Ângulo Inválido.";

    QTest::newRow("free text") << int(enString) << "abc,1.2.3" << "" << "";
}

void TestAlignEditRules::teste()
{
    QFETCH(int, modo);
    QFETCH(QString, texto);
    QFETCH(QString, titulo);
    QFETCH(QString, mensagem);
    // An empty result means the text was accepted. Otherwise its title and text are what the box
    // would show.
    const auto caixa = TestaEntrada(Tentrada(modo), texto);
    if (titulo.isEmpty()) {
        // On an unexpected box the failure message prints that box's text.
        QVERIFY2(!caixa, qPrintable(caixa ? caixa->texto : QString()));
    } else {
        QVERIFY(caixa);
        QCOMPARE(caixa->titulo, titulo);
        QCOMPARE(caixa->texto, mensagem);
    }
}

QTEST_GUILESS_MAIN(TestAlignEditRules)
#include "tst_align_edit_rules.moc"
