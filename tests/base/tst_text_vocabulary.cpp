/*
 * Checks that SeparaLinhas, LinhasDoTexto and ParaCadaLinha split one table of texts the same way,
 * whether given a string, views of it or its bytes. It also checks the row kinds: each
 * TipoVisada's fixed keyword, its label in the current language, and the lookups from label or
 * keyword back to the kind.
 */
#include "base/dictionary.h"
#include "base/line_splitter.h"
#include "base/row_kinds.h"
#include "support/test_environment.h"

#include <QtTest>

using namespace niv;

// The one line splitter that books, settings, downloads and the clipboard
// share, and the one vocabulary of row kinds.
class TestTextVocabulary : public QObject
{
    Q_OBJECT

private slots:
    void linhas_data();
    void linhas();
    void visadas_data();
    void visadas();
};

void TestTextVocabulary::linhas_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("esperadas");
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("one line, no end") << "a" << QStringList{"a"};
    // A final line end starts no empty line, though empty lines before it are kept.
    QTest::newRow("final end makes no line") << "a\r\n" << QStringList{"a"};
    QTest::newRow("CR LF, CR and LF") << "a\r\nb\rc\nd" << QStringList{"a", "b", "c", "d"};
    // LF then CR is two ends, unlike CR LF, so an empty line lies between.
    QTest::newRow("LF CR is two ends") << "a\n\rb" << QStringList{"a", "", "b"};
    QTest::newRow("empty lines kept") << "\r\n\r\nx\r\n\r\n" << QStringList{"", "", "x", ""};
    QTest::newRow("lone CR at the end") << "a\r" << QStringList{"a"};
    QTest::newRow("blanks and tabs stay") << " a\t\r\n\t" << QStringList{" a\t", "\t"};
}

void TestTextVocabulary::linhas()
{
    QFETCH(QString, texto);
    QFETCH(QStringList, esperadas);
    QCOMPARE(SeparaLinhas(texto), esperadas);

    QStringList vistas;
    for (QStringView v : LinhasDoTexto(texto))
        vistas.append(v.toString());
    QCOMPARE(vistas, esperadas);

    // The same bytes of a file split the same way.
    const QByteArray bytes = texto.toLatin1();
    QStringList deBytes;
    // The callback receives an offset and length into the buffer, line ends left out.
    ParaCadaLinha(bytes.constData(), bytes.size(), [&](qsizetype inicio, qsizetype tamanho) {
        deBytes.append(QString::fromLatin1(bytes.mid(inicio, tamanho)));
    });
    QCOMPARE(deBytes, esperadas);
}

void TestTextVocabulary::visadas_data()
{
    QTest::addColumn<int>("idioma");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("palavra");
    QTest::addColumn<QString>("rotulo");
    using enum TipoVisada;
    // Rows with idioma 0 expect each label to equal its keyword; rows with 1 are the Spanish ones,
    // where some labels differ.
    QTest::newRow("estaca") << 0 << int(Estaca) << "ESTACA" << "ESTACA";
    QTest::newRow("re") << 0 << int(Re) << "RÉ" << "RÉ";
    QTest::newRow("re2") << 0 << int(Re2) << "RÉ2" << "RÉ2";
    QTest::newRow("vante") << 0 << int(Vante) << "VANTE" << "VANTE";
    QTest::newRow("vante2") << 0 << int(Vante2) << "VANTE2" << "VANTE2";
    QTest::newRow("inicio") << 0 << int(Inicio) << "INÍCIO" << "INÍCIO";
    QTest::newRow("interm") << 0 << int(Interm) << "INTERM" << "INTERM";
    QTest::newRow("secao") << 0 << int(Secao) << "SEÇÃO" << "SEÇÃO";
    QTest::newRow("spanish re") << 1 << int(Re) << "RÉ" << "ATRÁS";
    QTest::newRow("spanish vante2") << 1 << int(Vante2) << "VANTE2" << "DELANTE2";
    QTest::newRow("spanish secao") << 1 << int(Secao) << "SEÇÃO" << "SECCIÓN";
    QTest::newRow("spanish estaca keeps its keyword") << 1 << int(Estaca) << "ESTACA" << "ESTACA";
}

void TestTextVocabulary::visadas()
{
    QFETCH(int, idioma);
    QFETCH(int, tipo);
    QFETCH(QString, palavra);
    QFETCH(QString, rotulo);
    AmbienteTeste ambiente;
    Dicionario::global().DefineIdioma(idioma);
    const TipoVisada t = TipoVisada(tipo);
    QCOMPARE(PalavraVisada(t), palavra);
    QCOMPARE(RotuloVisada(t), rotulo);
    QCOMPARE(RotulosVisada()[t], rotulo);
    QCOMPARE(TipoDoRotulo(rotulo), t);
    QCOMPARE(TipoDaPalavra(palavra), t);
    // VisadaCanonica turns a label in the current language back into its keyword.
    QCOMPARE(VisadaCanonica(rotulo), palavra);
    // A label is matched whole: blanks or another case name no kind there.
    QCOMPARE(TipoDoRotulo(rotulo + u' '), TipoVisada::Nenhum);
    QCOMPARE(TipoDoRotulo(QString()), TipoVisada::Nenhum);
    // Where a Spanish label differs, TipoDoRotulo does not accept the keyword in its place.
    if (idioma == 1 && rotulo != palavra)
        QCOMPARE(TipoDoRotulo(palavra), TipoVisada::Nenhum);
}

QTEST_GUILESS_MAIN(TestTextVocabulary)
#include "tst_text_vocabulary.moc"
