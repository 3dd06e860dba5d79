/*
 * Checks the helpers that read instrument downloads and delimited or UTF-16 text. ValorGSI turns a
 * GSI word into a fixed-point string, InicioDeTrecho says which download lines open a levelling
 * line, and LimpaIdPonto strips point ids. SeparaCampos splits a line into a fixed field table,
 * and ArquivoUnicode, InverteBytes, CarregaUnicode and CarregaDescarga detect, byte-swap and
 * decode marked files into lines. Each data-driven slot pairs a _data table with a body that
 * fetches one row; QtTest runs the body once per row. The local utf16 helper builds the UTF-16
 * bytes by hand, so the expected input does not come from the code under test.
 */
#include "base/errors.h"
#include "exchange/delimited_fields.h"
#include "exchange/digital_level_import.h"
#include "exchange/download_file.h"
#include "exchange/gsi_words.h"
#include "exchange/utf16_text.h"

#include <QBuffer>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace niv;

namespace {

// Writes each UTF-16 code unit of texto as two bytes, high byte first when grande and low byte
// first otherwise, after the matching byte order mark when marca is set. Iterating a QString
// yields code units, so a character outside the basic plane is written as its two surrogate units,
// as a real file would hold it.
QByteArray utf16(const QString &texto, bool grande, bool marca = true)
{
    QByteArray bytes;
    if (marca)
        bytes = grande ? QByteArray("\xFE\xFF", 2) : QByteArray("\xFF\xFE", 2);
    for (QChar c : texto) {
        const char alto = char(c.unicode() >> 8), baixo = char(c.unicode() & 0xFF);
        bytes += grande ? alto : baixo;
        bytes += grande ? baixo : alto;
    }
    return bytes;
}

} // namespace

// The readers of GSI words, delimited fields and UTF-16 text.
class TestImportHelpers : public QObject
{
    Q_OBJECT

private slots:
    void valorGSI_data();
    void valorGSI();
    void valorGSINaoNumerico_data();
    void valorGSINaoNumerico();
    void inicioDeTrecho_data();
    void inicioDeTrecho();
    void limpaIdPonto_data();
    void limpaIdPonto();
    void separaCampos_data();
    void separaCampos();
    void separaCamposLimpaATabela();
    void arquivoUnicode();
    void inverteBytes();
    void carregaUnicode_data();
    void carregaUnicode();
    void descargaOitoBits();
};

// The sixth character of the word (index 5) is the unit digit and sets how many of the eight
// digits after the sign are decimals: 0 gives three, 6 gives four, 8 gives five, and 1 or a blank
// gives none. For example, "83..56+12345678" has unit 6, so 12345678 reads as 1234.5678 and prints
// padded to five decimals as 1234.56780.
void TestImportHelpers::valorGSI_data()
{
    QTest::addColumn<QString>("palavra");
    QTest::addColumn<QString>("valor");
    // Five decimals, never shortened: a height keeps every digit recorded.
    QTest::newRow("height, unit 8") << "83..18+12345678 " << "123.45678";
    // Unit 6 with all eight digits used gives the same digits as unit 8 but with one decimal
    // fewer.
    QTest::newRow("height over 1000 m, unit 6") << "83..56+12345678 " << "1234.56780";
    QTest::newRow("negative height over 1000 m") << "83..06-12345678 " << "-1234.56780";
    QTest::newRow("unit 0, thousandths") << "83..50+00500000 " << "500.00000";
    QTest::newRow("unit 6, ten-thousandths") << "83..16+05000000 " << "500.00000";
    QTest::newRow("distance, unit 0") << "32...0+00025000 " << "25.00000";
    QTest::newRow("reading") << "331..8+00152345 " << "1.52345";
    QTest::newRow("negative") << "331..8-00152345 " << "-1.52345";
    QTest::newRow("unit 1, bare number") << "83..11+00001234 " << "1234.00000";
    QTest::newRow("unit blank, bare number") << "83..1 +00000012 " << "12.00000";
    // Eight nines with no decimals is the widest value the word holds.
    QTest::newRow("largest bare number") << "83..11+99999999 " << "99999999.00000";
    // A minus sign on zero is dropped, so a zero reading prints the same whichever sign the
    // instrument wrote.
    QTest::newRow("negative zero") << "331..8-00000000 " << "0.00000";
    QTest::newRow("zero") << "331..8+00000000 " << "0.00000";
    // The value ends at the end of the word, so a trailing blank is optional.
    QTest::newRow("no blank after") << "331..8+00100000" << "1.00000";
    // A blank where the sign belongs reads as plus.
    QTest::newRow("blank for sign") << "331..8 00100000 " << "1.00000";
}

void TestImportHelpers::valorGSI()
{
    QFETCH(QString, palavra);
    QFETCH(QString, valor);
    QCOMPARE(ValorGSI(palavra), valor);
}

// The message quotes the text from the sign onward. A word cut at its sign quotes only the sign,
// and a word cut before it quotes nothing, the same as an empty word.
void TestImportHelpers::valorGSINaoNumerico_data()
{
    QTest::addColumn<QString>("palavra");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("letter") << "331..8+0008x654 " << "'+0008x654' is not a valid floating point value";
    QTest::newRow("comma") << "331..8+0008,654 " << "'+0008,654' is not a valid floating point value";
    QTest::newRow("cut at the sign") << "331..8+" << "'+' is not a valid floating point value";
    QTest::newRow("cut before the sign") << "331..8" << "'' is not a valid floating point value";
    QTest::newRow("empty") << "" << "'' is not a valid floating point value";
}

// ValorGSI reports an unreadable value by throwing ErroConversao; a normal return fails the row
// through QFAIL.
void TestImportHelpers::valorGSINaoNumerico()
{
    QFETCH(QString, palavra);
    QFETCH(QString, mensagem);
    try {
        ValorGSI(palavra);
        QFAIL("no error");
    } catch (const ErroConversao &e) {
        QCOMPARE(e.mensagem(), mensagem);
    }
}

// Lines are checked in the GSI-8 layout: 16-character words, the point word first and the height
// word second.
void TestImportHelpers::inicioDeTrecho_data()
{
    QTest::addColumn<QString>("linha");
    QTest::addColumn<bool>("inicio");
    // How each levelling line of a download starts: its height typed ("1"),
    // the first of a job ("5"), or restarted on an earlier point with the
    // height the instrument carried ("0").
    const QString typed = QStringLiteral("110002+0000000G 83..18+00000000 ");
    QTest::newRow("height typed") << typed << true;
    // Index 20 is the digit right after "83.." in the second word. Only 1, 5 and 0 there mark a
    // line start, so 2 or a blank does not.
    QTest::newRow("first line of a job") << QString(typed).replace(20, 1, u'5') << true;
    QTest::newRow("restarted, height carried") << QString(typed).replace(20, 1, u'0') << true;
    QTest::newRow("other origin digit") << QString(typed).replace(20, 1, u'2') << false;
    QTest::newRow("blank origin") << QString(typed).replace(20, 1, u' ') << false;
    // A cut line still counts as long as the digit at index 20 is present: 31 and 21 characters
    // pass, and 20 characters do not.
    QTest::newRow("no blank at the end") << typed.left(31) << true;
    QTest::newRow("cut after character 21") << typed.left(21) << true;
    QTest::newRow("cut before character 21") << typed.left(20) << false;
    // Blanks after the height word are allowed, but a further word or any other character is not.
    QTest::newRow("trailing blanks") << typed + QStringLiteral("      ") << true;
    // The line that closes a levelling line has other words after "11".
    QTest::newRow("result line")
        << "110007+00000001 571.08+00000003 572.08+00000003 573..8-00056496 83..08+00010905 "
        << false;
    // Putting a distance word (32) where the height word belongs makes the line not a start.
    QTest::newRow("height word not second") << QString(typed).replace(16, 2, QStringLiteral("32"))
                                            << false;
    QTest::newRow("a word after the height")
        << typed + QStringLiteral("32...8+02275233 ") << false;
    QTest::newRow("a character after the height") << typed + u'x' << false;
    // A block word (41) in first place does not open a line, whatever follows it.
    QTest::newRow("block line") << "410001+?......2 " << false;
    // Only a line whose first word is a point word (11) qualifies.
    QTest::newRow("not a point word") << QString(typed).replace(0, 2, QStringLiteral("41")) << false;
    // A GSI-16 line, with its leading '*' and wider words, does not fit the fixed GSI-8 positions
    // checked here.
    QTest::newRow("GSI-16") << "*110002+000000000000000G 83..58+0000000000000000 " << false;
    QTest::newRow("empty") << "" << false;
}

void TestImportHelpers::inicioDeTrecho()
{
    QFETCH(QString, linha);
    QFETCH(bool, inicio);
    QCOMPARE(InicioDeTrecho(linha), inicio);
}

// Zeros are stripped from the very start first, and then blanks are trimmed from both ends. An id
// made only of zeros becomes empty, and zeros inside the id stay.
void TestImportHelpers::limpaIdPonto_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("limpo");
    QTest::newRow("zeros and blank") << "0000A001 " << "A001";
    QTest::newRow("digits") << "00000012" << "12";
    QTest::newRow("all zeros") << "00000000 " << "";
    QTest::newRow("inner zeros stay") << "000A0B00 " << "A0B00";
    // Zeros go only from the very start; a blank first keeps them.
    QTest::newRow("blank before zeros") << " 0012   " << "0012";
    // The zeros go first and then the blanks they uncovered, leaving "P1".
    QTest::newRow("zeros then blanks") << "00  P1  " << "P1";
}

void TestImportHelpers::limpaIdPonto()
{
    QFETCH(QString, id);
    QFETCH(QString, limpo);
    QCOMPARE(LimpaIdPonto(id), limpo);
}

// The separator is picked from the line itself: a tab if there is one, else a semicolon, else a
// comma, else the one given. The line is trimmed first, a run of separators counts as one, and
// blanks inside a field are kept. The table holds at most 21 fields.
void TestImportHelpers::separaCampos_data()
{
    QTest::addColumn<QString>("linha");
    QTest::addColumn<QString>("separador");
    QTest::addColumn<QStringList>("campos");
    QTest::newRow("tabs") << "1\tRN1\t1.5\t\tUpright" << "\t"
                          << QStringList{"1", "RN1", "1.5", "Upright"};
    // With no tab in the line, a comma splits it even though a tab was given.
    QTest::newRow("comma") << "a,b,c" << "\t" << QStringList{"a", "b", "c"};
    QTest::newRow("semicolon beats comma") << "a,b;c" << "\t" << QStringList{"a,b", "c"};
    QTest::newRow("tab beats semicolon") << "a;b\tc,d" << "|" << QStringList{"a;b", "c,d"};
    QTest::newRow("the given one") << "a|b||c" << "|" << QStringList{"a", "b", "c"};
    QTest::newRow("runs count as one") << ",,a,,,b" << "\t" << QStringList{"a", "b"};
    // Trimming removes the trailing tab, and a comma with no separator present is not used, so the
    // whole line is one field.
    QTest::newRow("trimmed line") << "  a , b \t" << "\t" << QStringList{"a , b"};
    QTest::newRow("comma and blank") << "1, RN1, 2" << "\t" << QStringList{"1", " RN1", " 2"};
    // A separator left at the end repeats the last field with it attached.
    QTest::newRow("trailing comma") << "a,b," << "\t" << QStringList{"a", "b", "b,"};
    // A semicolon is present, so the commas are kept inside the field; the trailing semicolon
    // leaves the last field repeated with it attached.
    QTest::newRow("trailing commas") << "a,b,,;" << "\t" << QStringList{"a,b,,", "a,b,,;"};
    // An empty line still yields one empty field, and so does a line of separators only, which
    // comes back whole.
    QTest::newRow("empty") << "" << "\t" << QStringList{""};
    QTest::newRow("separators only") << ",,," << "\t" << QStringList{",,,"};
    QStringList muitos;
    for (int i = 0; i < 25; ++i)
        muitos.append(QString::number(i));
    // Twenty-five tab-separated numbers: only the first 21, 0 to 20, reach the table.
    QTest::newRow("fields past the 21st are dropped")
        << muitos.join(u'\t') << "\t" << muitos.mid(0, 21);
}

void TestImportHelpers::separaCampos()
{
    QFETCH(QString, linha);
    QFETCH(QString, separador);
    QFETCH(QStringList, campos);
    TabelaCampos tabela;
    // The table is prefilled with "antigo". The loop can then tell a slot that SeparaCampos
    // emptied from one it left alone, and it requires every slot past the fields to be empty.
    tabela.fill(QStringLiteral("antigo"));
    SeparaCampos(linha, separador[0], tabela);
    for (size_t k = 0; k < tabela.size(); ++k)
        QCOMPARE(tabela[k], qsizetype(k) < campos.size() ? campos[qsizetype(k)] : QString());
}

void TestImportHelpers::separaCamposLimpaATabela()
{
    // A short line after a long one: the missing fields read as empty, not
    // as the former line's.
    TabelaCampos tabela;
    // Nine fields fill slots 0 to 8. The next line has three fields, so slots 3 to 8 must be
    // cleared.
    SeparaCampos(QStringLiteral("1\tRN1\t1.5\t25\tUpright\t0\tB\t0\t100"), u'\t', tabela);
    QCOMPARE(tabela[8], QStringLiteral("100"));
    SeparaCampos(QStringLiteral("2\tP1\t1.2"), u'\t', tabela);
    QCOMPARE(tabela[2], QStringLiteral("1.2"));
    QCOMPARE(tabela[4], QString());
    QCOMPARE(tabela[6], QString());
    QCOMPARE(tabela[8], QString());
}

void TestImportHelpers::arquivoUnicode()
{
    // The first two cases are a bare byte order mark and a mark followed by text; the others have
    // any other first bytes, a single byte, or no bytes at all.
    const struct
    {
        QByteArray bytes;
        bool unicode;
    } casos[] = {{QByteArray("\xFF\xFE", 2), true},     {QByteArray("\xFE\xFFxy", 4), true},
                 {QByteArray("\xFF\xFF", 2), false},    {QByteArray("\xFE", 1), false},
                 {QByteArray("\xEF\xBB\xBFx"), false},  {QByteArray(), false}};
    for (const auto &caso : casos) {
        QBuffer buffer;
        buffer.setData(caso.bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        // ArquivoUnicode looks only at the first two bytes and puts the device back where it was.
        QCOMPARE(ArquivoUnicode(buffer), caso.unicode);
        // The test reads nothing away.
        QCOMPARE(buffer.pos(), 0);
    }
    QTemporaryDir pasta;
    // The overload that takes a path returns false for a file that does not exist; it does not
    // throw.
    QVERIFY(!ArquivoUnicode(pasta.filePath(QStringLiteral("nada.raw"))));
    QFile arquivo(pasta.filePath(QStringLiteral("be.txt")));
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    // Four bytes: a big-endian byte order mark followed by one code unit, written to a real file
    // so that the path overload opens it itself.
    arquivo.write("\xFE\xFF\x00x", 4);
    arquivo.close();
    QVERIFY(ArquivoUnicode(arquivo.fileName()));
}

void TestImportHelpers::inverteBytes()
{
    // InverteBytes swaps the two bytes of each unit in place, so 0x1234 becomes 0x3412. It stops
    // at the first zero unit or after the count given, whichever comes first.
    char16_t texto[] = {0x1234, 0x00FF, 0, 0xABCD};
    InverteBytes(texto, 4);
    QCOMPARE(texto[0], char16_t(0x3412));
    QCOMPARE(texto[1], char16_t(0xFF00));
    // The zero unit ends the text: it and what follows stay.
    QCOMPARE(texto[2], char16_t(0));
    QCOMPARE(texto[3], char16_t(0xABCD));
    // Never beyond the limit, with no zero unit in sight.
    char16_t semFim[] = {0x0102, 0x0304, 0x0506};
    // A count of 2 on a three-unit array leaves the third unit as it was.
    InverteBytes(semFim, 2);
    QCOMPARE(semFim[1], char16_t(0x0403));
    QCOMPARE(semFim[2], char16_t(0x0506));
}

void TestImportHelpers::carregaUnicode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("linhas");
    // CR LF, a lone LF and a lone CR each end a line, and the final line end leaves no empty line
    // behind it. The text therefore gives four lines.
    const QString texto = QString::fromUtf8("Ação €\r\nΩ-1\n\U0001F600y\rz\r\n");
    // Characters the 8-bit code page lacks stay for the book's own rules; a
    // surrogate pair becomes one replacement character, so that each
    // character is one unit as in an 8-bit line.
    const QStringList esperadas{QString::fromUtf8("Ação €"), QString::fromUtf8("Ω-1"),
                                QString::fromUtf8("\uFFFDy"), "z"};
    // Both byte orders must decode to the same lines.
    QTest::newRow("FF FE") << utf16(texto, false) << esperadas;
    QTest::newRow("FE FF") << utf16(texto, true) << esperadas;
    // A stray last byte that cannot form a unit is ignored.
    QTest::newRow("odd length") << utf16(texto, true) + 'x' << esperadas;
    // A zero unit ends the text: "ef" after it is never read.
    QTest::newRow("ends at a zero unit")
        << utf16(QStringLiteral("ab\ncd") + QChar(0) + QStringLiteral("ef"), false)
        << QStringList{"ab", "cd"};
    // A byte order mark with nothing after it, or with only half a unit, gives no lines.
    QTest::newRow("mark only") << QByteArray("\xFF\xFE", 2) << QStringList{};
    QTest::newRow("mark and half a unit") << QByteArray("\xFE\xFF\x41", 3) << QStringList{};
    // Without a byte order mark the bytes are read as little-endian from the first byte.
    QTest::newRow("no mark: little-endian from the start")
        << utf16(QStringLiteral("ab\r\nc"), false, false) << QStringList{"ab", "c"};
    QTest::newRow("nothing") << QByteArray() << QStringList{};
    // No bytes, or a single byte, give no lines.
    QTest::newRow("one byte") << QByteArray("\xFF", 1) << QStringList{};
}

void TestImportHelpers::carregaUnicode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, linhas);
    QBuffer buffer;
    buffer.setData(bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    // The list starts with a stale entry, so a match proves that CarregaUnicode replaces the list
    // rather than adding to it.
    QStringList lidas{"antes"};
    CarregaUnicode(buffer, lidas);
    QCOMPARE(lidas, linhas);
}

void TestImportHelpers::descargaOitoBits()
{
    // Not UTF-16: Windows-1252 lines, split at CR LF, CR or LF.
    QBuffer buffer;
    // The empty line between the two LFs is kept, unlike the line end at the very end.
    buffer.setData(QByteArray("a\xE7\x80o\r\nb\rc\n\nd\r\n"));
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(CarregaDescarga(buffer),
             (QStringList{QString::fromUtf8("aç€o"), "b", "c", "", "d"}));
    // A device that starts with a UTF-16 byte order mark goes through the UTF-16 reader instead,
    // with the same line splitting.
    QBuffer unicode;
    unicode.setData(utf16(QStringLiteral("x\r\ny"), true));
    QVERIFY(unicode.open(QIODevice::ReadOnly));
    QCOMPARE(CarregaDescarga(unicode), (QStringList{"x", "y"}));
    // The path overload throws ErroEntradaSaida when the file cannot be opened; it does not return
    // an empty list.
    try {
        CarregaDescarga(QStringLiteral("/nonexistent/folder/file.raw"));
        QFAIL("no error");
    } catch (const ErroEntradaSaida &e) {
        QVERIFY(e.mensagem().startsWith(u"Cannot open file"));
    }
    // A pipe or an endless device is refused before anything is read: the
    // first would wait for a writer, the second fill the memory.
    QTemporaryDir pasta;
    QStringList especiais;
#ifdef Q_OS_UNIX
    // The pipe is created inside the temporary folder, so it is removed with the folder; mode 0600
    // gives it to the owner only.
    const QString pipe = pasta.filePath(QStringLiteral("descarga.raw"));
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    especiais << pipe;
#endif
    // /dev/zero is added only where it exists, so on some systems the loop checks the pipe alone,
    // or nothing.
    if (QFile::exists(QStringLiteral("/dev/zero")))
        especiais << QStringLiteral("/dev/zero");
    for (const QString &especial : especiais) {
        // The check runs for ArquivoUnicode as well as CarregaDescarga: neither may read from
        // these files.
        QVERIFY(!ArquivoUnicode(especial));
        try {
            CarregaDescarga(especial);
            QFAIL(qPrintable(especial + " was read"));
        } catch (const ErroEntradaSaida &e) {
            QVERIFY2(e.mensagem().contains(QStringLiteral("não é um arquivo comum")), qPrintable(e.mensagem()));
        }
    }
}

QTEST_GUILESS_MAIN(TestImportHelpers)
#include "tst_import_helpers.moc"
