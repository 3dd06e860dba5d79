#include "reports/support/fixed_pitch_measurer.h"
#include "reports/text_measurer.h"

#include <QtTest>

using namespace niv;

// Wrapping a text box's text into the lines that fit its width, in the
// fixed-pitch measure: 10 pt characters are 1.7639 mm wide, so a box of
// 9 mm holds 5 of them.
class TestTextWrap : public QObject
{
    Q_OBJECT

private slots:
    void linhas_data();
    void linhas();
    void palavraLongaCustaSeuTamanho();
    void linhasAteUmLimite_data();
    void linhasAteUmLimite();
    void textoEnormeNumaCaixaDeAlgumasLinhas();
};

namespace {

constexpr double Largura = 9;

} // namespace

void TestTextWrap::linhas_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("esperadas");
    QTest::newRow("fits, blanks kept") << "a  b" << QStringList{"a  b"};
    QTest::newRow("at blanks") << "ab cd efg hi" << QStringList{"ab cd", "efg", "hi"};
    QTest::newRow("word wider than the box") << "abcdefghijkl" << QStringList{"abcde", "fghij", "kl"};
    QTest::newRow("end of a broken word goes on") << "abcdefg hi" << QStringList{"abcde", "fg hi"};
    QTest::newRow("line breaks of every kind") << "ab\r\ncd\ref\ngh" << QStringList{"ab", "cd", "ef", "gh"};
    QTest::newRow("tab is a blank") << "ab\tcd ef" << QStringList{"ab cd", "ef"};
    QTest::newRow("no empty last line") << "ab\n" << QStringList{"ab"};
    QTest::newRow("no empty last lines") << "ab\n\r\n\r" << QStringList{"ab"};
    QTest::newRow("empty lines between") << "ab\n\n\ncd" << QStringList{"ab", "", "", "cd"};
    QTest::newRow("blanks wider than the box") << "ab\n          \ncd" << QStringList{"ab", "", "cd"};
    QTest::newRow("empty") << "" << QStringList{""};
    // U+1D11E is two UTF-16 units: the break goes after the pair, not
    // between its halves.
    QTest::newRow("surrogate pair kept whole") << QString::fromUtf8("abcd\U0001D11Eef")
                                               << QStringList{QString::fromUtf8("abcd\U0001D11E"), "ef"};
}

void TestTextWrap::linhas()
{
    QFETCH(QString, texto);
    QFETCH(QStringList, esperadas);
    const MedidorFixo medidor;
    QCOMPARE(QuebraLinhas(texto, Fonte{}, Largura, medidor), esperadas);
}

// A template may put a very long word in a narrow box: breaking it must not
// measure the rest of the word again for every piece, which would keep the
// window busy for hours on a word of a megabyte.
void TestTextWrap::palavraLongaCustaSeuTamanho()
{
    const qsizetype n = 50'000;
    const QString palavra(n, u'x');
    const MedidorContado medidor;
    const QStringList linhas = QuebraLinhas(palavra, Fonte{}, 1, medidor);
    QCOMPARE(linhas.size(), n);
    QCOMPARE(linhas.first(), QStringLiteral("x"));
    QVERIFY2(medidor.medidos <= 4 * n, qPrintable(QString::number(medidor.medidos)));
}

// A box that cannot grow holds a few lines: with that limit the lines stop
// one past it, the same lines as the whole text breaks into.
void TestTextWrap::linhasAteUmLimite_data()
{
    linhas_data();
}

void TestTextWrap::linhasAteUmLimite()
{
    QFETCH(QString, texto);
    QFETCH(QStringList, esperadas);
    const MedidorFixo medidor;
    for (qsizetype limite = 0; limite <= 4; ++limite) {
        const QStringList linhas = QuebraLinhas(texto, Fonte{}, Largura, medidor, limite);
        QCOMPARE(linhas, esperadas.size() <= limite ? esperadas : esperadas.first(limite + 1));
    }
}

// A header's box of two lines, 25 characters wide, over a text of millions of characters, in
// paragraphs of words: only what the lines take is measured.
void TestTextWrap::textoEnormeNumaCaixaDeAlgumasLinhas()
{
    const QString trecho = QStringLiteral("Consórcio Intermunicipal\r\nde Saneamento\tBásico ");
    const QString texto = trecho.repeated(2'000'000 / trecho.size());
    const MedidorContado medidor;
    const QStringList linhas = QuebraLinhas(texto, Fonte{}, 45, medidor, 2);
    QCOMPARE(linhas, (QStringList{"Consórcio Intermunicipal", "de Saneamento Básico", "Consórcio Intermunicipal"}));
    QVERIFY2(medidor.medidos < 2'000, qPrintable(QString::number(medidor.medidos)));
    // A growing box takes all of it.
    QCOMPARE(QuebraLinhas(texto, Fonte{}, 45, MedidorFixo()).size(), 2 * (texto.size() / trecho.size()));
}

QTEST_GUILESS_MAIN(TestTextWrap)
#include "tst_text_wrap.moc"
