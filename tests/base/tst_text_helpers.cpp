/*
 * Checks the numeric and text helpers: fixed-width fields, strict number parsing, fixed and
 * general number text, hundredths of a millimetre, station names turned into progressives, sight
 * labels mapped by language, printf-style messages, and fast conversions matched against the
 * library. Each `_data` slot adds named columns and rows. Qt then runs the matching slot once per
 * row, and that slot fetches the columns by the same names. Only visadaCanonica touches shared
 * state: it sets the language of the global dictionary.
 */
#include "base/dictionary.h"
#include "base/errors.h"
#include "base/number_text.h"
#include "base/row_kinds.h"
#include "base/text_helpers.h"
#include "support/test_environment.h"

#include <QRandomGenerator>
#include <QtTest>

#include <charconv>
#include <cmath>

using namespace niv;

class TestTextHelpers : public QObject
{
    Q_OBJECT

private slots:
    void formataCampo_data();
    void formataCampo();
    void formataCampoRecusaTextoNaoNumerico_data();
    void formataCampoRecusaTextoNaoNumerico();
    void leNumero_data();
    void leNumero();
    void textoFixo_data();
    void textoFixo();
    void centesimosDeMilimetro_data();
    void centesimosDeMilimetro();
    void textoGeral_data();
    void textoGeral();
    void estacaParaProgressiva_data();
    void estacaParaProgressiva();
    void visadaCanonica_data();
    void visadaCanonica();
    void formataMensagem();
    void conversoesRapidasIguaisAsDaBiblioteca();
};

void TestTextHelpers::formataCampo_data()
{
    // `tipo` selects the field kind. In these rows, 0 rounds a number and leaves it unpadded,
    // while 1 pads with blanks to `largura` and accepts text that is not a number.
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("largura");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("decimais");
    QTest::addColumn<QString>("esperado");

    // "1.2" at 5 decimals gives "1.20000", seven characters, which fits in width 10 and is not
    // cut.
    QTest::newRow("reading 5 decimals") << "1.2" << 10 << 0 << 5 << "1.20000";
    // Rounding to 5 decimals gives "12345.12346", eleven characters. Cutting that to width 10
    // gives "12345.1234", so the cut digits are not rounded again.
    QTest::newRow("cut after rounding") << "12345.123456" << 10 << 0 << 5 << "12345.1234";
    QTest::newRow("empty padded") << "" << 10 << 1 << 2 << "          ";
    // A leading blank empties the field: kind 0 gives "" and kind 1 gives ten blanks. A trailing
    // blank is still read as a number.
    QTest::newRow("leading blank empties") << " 1.5" << 10 << 0 << 2 << "";
    QTest::newRow("leading blank padded") << " 1.5" << 10 << 1 << 5 << "          ";
    QTest::newRow("trailing blank read") << "1.5 " << 10 << 0 << 2 << "1.50";
    QTest::newRow("comma kept as text") << "1,5" << 10 << 1 << 0 << "1,5       ";
    QTest::newRow("observation cut")
        << "0123456789012345678901234567890123456789" << 30 << 1 << 0
        << "012345678901234567890123456789";
    QTest::newRow("name 15") << "Ponto muito comprido" << 15 << 1 << 0 << "Ponto muito com";
    QTest::newRow("distance") << "50" << 10 << 0 << 2 << "50.00";
    QTest::newRow("distance padded") << "50" << 10 << 1 << 2 << "50.00     ";
    QTest::newRow("station progressive") << "245.3" << 12 << 0 << 3 << "245.300";
    QTest::newRow("sprinter reading") << "1.23456" << 10 << 0 << 4 << "1.2346";
    QTest::newRow("sprinter distance") << "12.3456" << 10 << 0 << 3 << "12.346";
    // "123.45678" already has 5 decimals, and cutting it to width 8 drops the last one. In the
    // next row, "1000.00000" is cut to "1000.000".
    QTest::newRow("gsi word") << "123.45678" << 8 << 0 << 5 << "123.4567";
    QTest::newRow("gsi thousand") << "1000" << 8 << 0 << 5 << "1000.000";
    QTest::newRow("negative gsi") << "-1.23456" << 8 << 0 << 5 << "-1.23456";
    // Halves round away from zero on both signs: 0.125 becomes 0.13 and -0.125 becomes -0.13.
    QTest::newRow("half away") << "0.125" << 10 << 0 << 2 << "0.13";
    QTest::newRow("negative half away") << "-0.125" << 10 << 0 << 2 << "-0.13";
    // A negative value that rounds to zero is written without its sign.
    QTest::newRow("no negative zero") << "-0.000001" << 10 << 0 << 5 << "0.00000";
    QTest::newRow("exponent") << "1.5E2" << 10 << 0 << 2 << "150.00";
    QTest::newRow("large cut") << "-1234.56789" << 10 << 1 << 5 << "-1234.5678";
    // At width 1, "-1.5000" would be cut to a lone sign. The row expects an empty field instead.
    QTest::newRow("decimals 4 cut invalid") << "-1.5" << 1 << 0 << 4 << "";
    QTest::newRow("text 10") << "RÉ" << 10 << 1 << 0 << "RÉ        ";
}

void TestTextHelpers::formataCampo()
{
    QFETCH(QString, texto);
    QFETCH(int, largura);
    QFETCH(int, tipo);
    QFETCH(int, decimais);
    QFETCH(QString, esperado);
    QCOMPARE(FormataCampo(texto, largura, tipo, decimais), esperado);
}

void TestTextHelpers::formataCampoRecusaTextoNaoNumerico_data()
{
    QTest::addColumn<QString>("texto");
    QTest::newRow("comma") << "1,5";
    QTest::newRow("letters") << "abc";
    QTest::newRow("lone sign") << "+";
    QTest::newRow("two points") << "1.2.3";
    QTest::newRow("thousands") << "1 000";
}

void TestTextHelpers::formataCampoRecusaTextoNaoNumerico()
{
    QFETCH(QString, texto);
    try {
        FormataCampo(texto, 10, 0, 5);
        QFAIL("no conversion error");
    } catch (const ErroConversao &e) {
        // The conversion error quotes the input exactly as it was given.
        QCOMPARE(e.mensagem(), QStringLiteral("'%1' is not a valid floating point value").arg(texto));
    }
}

void TestTextHelpers::leNumero_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("valido");
    QTest::addColumn<double>("valor");
    QTest::newRow("plain") << "12" << true << 12.0;
    QTest::newRow("blanks around") << "  -1.25  " << true << -1.25;
    QTest::newRow("plus") << "+3" << true << 3.0;
    QTest::newRow("leading point") << ".5" << true << 0.5;
    QTest::newRow("trailing point") << "5." << true << 5.0;
    QTest::newRow("exponent") << "2.5e-3" << true << 0.0025;
    QTest::newRow("exponent capital signed") << "1E+2" << true << 100.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blank") << "   " << false << 0.0;
    QTest::newRow("point only") << "." << false << 0.0;
    QTest::newRow("exponent without digits") << "1e" << false << 0.0;
    QTest::newRow("comma") << "1,5" << false << 0.0;
    // A tab is refused, even though blanks around the number are accepted.
    QTest::newRow("tab") << "\t1" << false << 0.0;
    QTest::newRow("inf") << "INF" << false << 0.0;
    QTest::newRow("hex") << "0x10" << false << 0.0;
    QTest::newRow("inner blank") << "1 2" << false << 0.0;
}

void TestTextHelpers::leNumero()
{
    QFETCH(QString, texto);
    QFETCH(bool, valido);
    QFETCH(double, valor);
    // Starting at -99 makes a valid row fail if the call never writes `lido`. For invalid rows the
    // value is not checked; only the throwing LeNumero is.
    long double lido = -99;
    QCOMPARE(TentaLerNumero(texto, lido), valido);
    if (valido)
        QCOMPARE(double(lido), valor);
    else
        QVERIFY_THROWS_EXCEPTION(ErroConversao, LeNumero(texto));
}

void TestTextHelpers::textoFixo_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<int>("decimais");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("zero") << "0" << 2 << "0.00";
    // Rounding 9.999 to 2 decimals carries into a new integer digit, giving 10.00.
    QTest::newRow("carry") << "9.999" << 2 << "10.00";
    QTest::newRow("no decimals") << "2.5" << 0 << "3";
    QTest::newRow("tiny negative") << "-0.004" << 2 << "0.00";
    // Only fifteen significant digits survive, and the decimals asked for beyond them are filled
    // with zeros.
    QTest::newRow("fifteen digits") << "123456789.123456789" << 9 << "123456789.123457000";
    QTest::newRow("binary half rounds up") << "1.005" << 2 << "1.01";
    // Seventeen integer digits keep fifteen significant ones, giving 12345678901234600, and then
    // the two decimals are added.
    QTest::newRow("large") << "12345678901234567" << 2 << "12345678901234600.00";
}

void TestTextHelpers::textoFixo()
{
    QFETCH(QString, numero);
    QFETCH(int, decimais);
    QFETCH(QString, esperado);
    QCOMPARE(TextoFixo(LeNumero(numero), decimais), esperado);
}

void TestTextHelpers::centesimosDeMilimetro_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("numero");
    QTest::addColumn<qint64>("esperado");
    QTest::newRow("five decimals") << "1.24900" << true << qint64(124900);
    QTest::newRow("fewer decimals") << " 1.5 " << true << qint64(150000);
    // 1.234565 becomes 123456.5 hundredths of a millimetre, and the half rounds up to 123457.
    QTest::newRow("rounded as written") << "1.234565" << true << qint64(123457);
    QTest::newRow("negative") << "-0.00250" << true << qint64(-250);
    // -0.4 hundredths rounds to zero, and that zero carries no sign.
    QTest::newRow("tiny negative is zero") << "-0.000004" << true << qint64(0);
    QTest::newRow("not a number") << "1,5" << false << qint64(0);
    QTest::newRow("empty") << "" << false << qint64(0);
    // 1E20 times 100000 is 1E25, which does not fit in a qint64, so the call reports false.
    QTest::newRow("beyond 64 bits") << "1E20" << false << qint64(0);
}

void TestTextHelpers::centesimosDeMilimetro()
{
    QFETCH(QString, texto);
    QFETCH(bool, numero);
    QFETCH(qint64, esperado);
    // Starting at -1 exposes a valid row whose result was never written. For rows that are not
    // numbers the output is not checked.
    qint64 centesimos = -1;
    QCOMPARE(CentesimosDeMilimetro(texto, centesimos), numero);
    if (numero)
        QCOMPARE(centesimos, esperado);
}

void TestTextHelpers::textoGeral_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("integer") << "240" << "240";
    QTest::newRow("decimal") << "245.3" << "245.3";
    QTest::newRow("negative") << "-15" << "-15";
    QTest::newRow("zero") << "0" << "0";
    QTest::newRow("smallest fixed") << "0.00001" << "0.00001";
    // Below 0.00001 the text switches to exponent form.
    QTest::newRow("below fixed") << "0.000001" << "1E-6";
    QTest::newRow("fifteen digits") << "0.1" << "0.1";
    // Sixteen integer digits exceed fifteen significant digits, so the value is written in
    // exponent form with fifteen digits.
    QTest::newRow("sixteen digits before the point") << "1234567890123456" << "1.23456789012346E15";
}

void TestTextHelpers::textoGeral()
{
    QFETCH(QString, numero);
    QFETCH(QString, esperado);
    QCOMPARE(TextoGeral(LeNumero(numero)), esperado);
    // Arithmetic in extended keeps 15-digit results clean.
    QCOMPARE(TextoGeral((LeNumero("1.5") - LeNumero("1.3")) * 100), QStringLiteral("20"));
}

void TestTextHelpers::estacaParaProgressiva_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("esperado");
    // With 20 per station, "12+5.3" becomes 12 × 20 + 5.3 = 245.3. "-1+5" below becomes -20 + 5 =
    // -15.
    QTest::newRow("N+d") << "12+5.3" << "245.3";
    QTest::newRow("N") << "12" << "240";
    QTest::newRow("blanks around parts") << "12 + 5" << "245";
    QTest::newRow("letter") << "A12" << "";
    QTest::newRow("nothing after plus") << "12+" << "";
    QTest::newRow("nothing before plus") << "+5" << "";
    QTest::newRow("two plus") << "1+2+3" << "";
    QTest::newRow("negative station") << "-1+5" << "-15";
    QTest::newRow("empty") << "" << "";
}

void TestTextHelpers::estacaParaProgressiva()
{
    QFETCH(QString, nome);
    QFETCH(QString, esperado);
    QCOMPARE(EstacaParaProgressiva(nome, 20), esperado);
    // The same progressive must also pass through FormataCampo as a 3-decimal numeric field.
    if (!esperado.isEmpty() && nome == QLatin1String("12+5.3"))
        QCOMPARE(FormataCampo(EstacaParaProgressiva(nome, 20), 12, 0, 3), QStringLiteral("245.300"));
}

void TestTextHelpers::visadaCanonica_data()
{
    QTest::addColumn<int>("idioma");
    QTest::addColumn<QString>("rotulo");
    QTest::addColumn<QString>("esperado");
    // Language 1 maps Spanish labels to the Portuguese ones; under language 0 the same Spanish
    // labels stay unchanged.
    QTest::newRow("spanish back") << 1 << "ATRÁS" << "RÉ";
    QTest::newRow("spanish back2") << 1 << "ATRÁS2" << "RÉ2";
    QTest::newRow("spanish fore") << 1 << "DELANTE" << "VANTE";
    QTest::newRow("spanish section") << 1 << "SECCIÓN" << "SEÇÃO";
    QTest::newRow("spanish label in portuguese") << 0 << "ATRÁS" << "ATRÁS";
    // Mixed case is trimmed and uppercased, but an all-lowercase label and an unknown label stay
    // exactly as written.
    QTest::newRow("lower r with blanks") << 0 << "  rÉ " << "RÉ";
    QTest::newRow("all lower stays") << 0 << "ré" << "ré";
    QTest::newRow("estaca portuguese") << 0 << "ESTACA" << "ESTACA";
    QTest::newRow("estaca spanish") << 1 << "ESTACA" << "ESTACA";
    QTest::newRow("inicio spanish") << 1 << "INÍCIO" << "INÍCIO";
    QTest::newRow("unknown not trimmed") << 0 << " x " << " x ";
}

void TestTextHelpers::visadaCanonica()
{
    QFETCH(int, idioma);
    QFETCH(QString, rotulo);
    QFETCH(QString, esperado);
    // The environment object is created before the language is set. The dictionary is global, so
    // this setting is seen by anything else that reads it.
    AmbienteTeste ambiente;
    Dicionario::global().DefineIdioma(idioma);
    QCOMPARE(VisadaCanonica(rotulo), esperado);
}

void TestTextHelpers::formataMensagem()
{
    QCOMPARE(FormataMensagem(QStringLiteral("Linha: %s"), QStringLiteral("7")), QStringLiteral("Linha: 7"));
    // "%%" yields a literal percent sign, while "%s" takes the argument.
    QCOMPARE(FormataMensagem(QStringLiteral("100%% %s"), QStringLiteral("x")), QStringLiteral("100% x"));
}

void TestTextHelpers::conversoesRapidasIguaisAsDaBiblioteca()
{
    // The fast routes for reading and writing must give exactly what the
    // library's correctly rounded conversions give.
    QRandomGenerator aleatorio(20261212);
    int rapidos = 0;
    for (int i = 0; i < 200000; ++i) {
        // Each number has 1 to 8 integer digits, the first of them nonzero, and 0 to 11 decimals.
        // That is at most nineteen digits plus an optional sign.
        const int inteiros = int(aleatorio.bounded(1, 9));
        const int decimais = int(aleatorio.bounded(0, 12));
        QString texto = QString::number(aleatorio.bounded(1, 10));
        for (int k = 1; k < inteiros; ++k)
            texto += QChar(u'0' + aleatorio.bounded(10));
        if (decimais > 0) {
            texto += u'.';
            for (int k = 0; k < decimais; ++k)
                texto += QChar(u'0' + aleatorio.bounded(10));
        }
        if (aleatorio.bounded(2))
            texto.prepend(u'-');

        long double lido = 0;
        QVERIFY(TentaLerNumero(texto, lido));
        const std::string ascii = texto.toStdString();
        long double referencia = 0;
        // std::from_chars into a long double supplies the correctly rounded value that
        // TentaLerNumero must equal.
        std::from_chars(ascii.data(), ascii.data() + ascii.size(), referencia);
        QVERIFY2(lido == referencia, qPrintable(texto));

        // Sums and differences as the computation makes them.
        const long double valor = std::fabs(lido * 1.000001L - 0.3L);
        std::string rapido, biblioteca;
        int pontoRapido = 0, pontoBiblioteca = 0;
        // The library route always produces digits. The fast route returns false when it does not
        // produce a result, and only the cases it accepts are compared.
        detalhe::Digitos18Biblioteca(valor, biblioteca, pontoBiblioteca);
        if (detalhe::Digitos18Rapido(valor, rapido, pontoRapido)) {
            ++rapidos;
            QVERIFY2(rapido == biblioteca && pontoRapido == pontoBiblioteca, qPrintable(texto));
        }
        // FormataValor must give the same field as writing the value in general form and then
        // formatting that text as a 5-decimal number.
        QCOMPARE(FormataValor(valor, 12, 5), FormataCampo(TextoGeral(valor), 12, 0, 5));
    }
    // At least 150000 of the 200000 values, three quarters, must have been handled by the fast
    // route.
    QVERIFY(rapidos > 150000);
}

QTEST_GUILESS_MAIN(TestTextHelpers)
#include "tst_text_helpers.moc"
