/*
 * Checks the text rules of the program's files through ConfereTexto, AjustaTexto, BytesGuardados,
 * AjustesTexto and MotivoRecusa. Data-driven slots give ConfereTexto each field kind and text, and
 * it returns a Recusa holding a reason, the offending character and the length limit. AjustaTexto
 * must turn any text, even every 16-bit unit, into one that ConfereTexto then accepts for the same
 * field. Round trips through CodificaWindows1252 and DecodificaWindows1252 check that every
 * character the rules keep survives the file encoding. The message tests read MotivoRecusa and
 * AjustesTexto::Mensagem, switching the global dictionary to Spanish after making an
 * AmbienteTeste.
 */
#include "base/dictionary.h"
#include "base/text_file.h"
#include "base/text_limits.h"
#include "support/test_environment.h"

#include <QtTest>

using namespace niv;

// Registers CampoTexto as a metatype so it can be a QTest column and come out of QFETCH.
Q_DECLARE_METATYPE(niv::CampoTexto)

// What the program's files keep of a text, field by field: the refusals the
// editors make and the changes that texts arriving from elsewhere get.
class TestTextLimits : public QObject
{
    Q_OBJECT

private slots:
    void confere_data();
    void confere();
    void ajusta_data();
    void ajusta();
    void ajustadoPassa();
    void bytesGuardados_data();
    void bytesGuardados();
    void mensagemListaOsAjustes();
    void motivos();
};

void TestTextLimits::confere_data()
{
    using C = CampoTexto;
    // caractere is expected only with Caractere or Controle, and limite only with Comprimento;
    // every other row expects an empty string and 0.
    QTest::addColumn<CampoTexto>("campo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("motivo");
    QTest::addColumn<QString>("caractere");
    QTest::addColumn<int>("limite");

    // Fifteen characters is the most a point or station name keeps, so quinze passes and quinze
    // plus one letter is refused with limite 15.
    const QString quinze(15, u'n');
    QTest::newRow("name of 15") << C::NomePonto << quinze << int(Recusa::Nenhum) << "" << 0;
    QTest::newRow("name of 16") << C::NomePonto << quinze + u'x' << int(Recusa::Comprimento) << "" << 15;
    QTest::newRow("observations of 30") << C::Observacoes << QString(30, u'o') << int(Recusa::Nenhum) << "" << 0;
    QTest::newRow("observations of 31") << C::Observacoes << QString(31, u'o') << int(Recusa::Comprimento)
                                        << "" << 30;
    QTest::newRow("station of 16") << C::NomeEstaca << quinze + u'x' << int(Recusa::Comprimento) << "" << 15;
    // Intervalo counts characters, not digits: "1234567.89" is 10 with its point and passes, and
    // one more decimal makes 11.
    QTest::newRow("interval of 10") << C::Intervalo << "1234567.89" << int(Recusa::Nenhum) << "" << 0;
    QTest::newRow("interval of 11") << C::Intervalo << "1234567.891" << int(Recusa::Comprimento) << "" << 10;
    QTest::newRow("header line of 500") << C::Linha << QString(500, u'c') << int(Recusa::Nenhum) << "" << 0;
    QTest::newRow("settings line at its limit")
        << C::Configuracao << QString(LinhaMaximaConfiguracao, u'e') << int(Recusa::Nenhum) << "" << 0;
    QTest::newRow("settings line past it") << C::Configuracao << QString(LinhaMaximaConfiguracao + 1, u'e')
                                           << int(Recusa::Comprimento) << "" << int(LinhaMaximaConfiguracao);
    // Characters outside Latin-1 that Windows-1252 still encodes pass, so the rule follows the
    // file's code page.
    QTest::newRow("Windows-1252 beyond Latin-1")
        << C::NomePonto << QString::fromUtf8("€Œœ‰Ÿ“”ªº") << int(Recusa::Nenhum) << "" << 0;
    QTest::newRow("Latin-1 letters") << C::Linha << QString::fromUtf8("Ação ÿ ñ") << int(Recusa::Nenhum) << ""
                                     << 0;
    // A character with no Windows-1252 byte is refused as Caractere and is reported itself.
    QTest::newRow("Greek") << C::Observacoes << QString::fromUtf8("Δh") << int(Recusa::Caractere) << "Δ" << 0;
    QTest::newRow("Polish") << C::Linha << QString::fromUtf8("óźdź") << int(Recusa::Caractere) << "ź" << 0;
    // A character beyond 16 bits is reported whole, both of its units in caractere.
    QTest::newRow("beyond 16 bits") << C::Linha << QString::fromUtf8("a\U0001F600") << int(Recusa::Caractere)
                                    << QString::fromUtf8("\U0001F600") << 0;
    // A tab is refused as a control even in a header line, which otherwise keeps almost anything.
    QTest::newRow("tab") << C::Linha << "a\tb" << int(Recusa::Controle) << "\t" << 0;
    QTest::newRow("code without a character") << C::NomePonto << QStringLiteral("a\u0081") << int(Recusa::Controle)
                                              << QStringLiteral("\u0081") << 0;
    QTest::newRow("DEL") << C::Intervalo << QStringLiteral("1\u007F") << int(Recusa::Controle) << QStringLiteral("\u007F")
                         << 0;
    // The text is 17 characters long, starts with a blank and holds Δ, yet the expected reason is
    // the character, so that check wins over both length and leading blank.
    QTest::newRow("the character comes first") << C::NomePonto << QString::fromUtf8(" Δ") + quinze
                                               << int(Recusa::Caractere) << "Δ" << 0;
    // Leading blanks are refused only in names and numbers; header lines and station names keep
    // them.
    QTest::newRow("name with a leading blank") << C::NomePonto << " P1" << int(Recusa::BrancoInicial) << "" << 0;
    QTest::newRow("number with a leading blank") << C::Numero << " 1.5" << int(Recusa::BrancoInicial) << "" << 0;
    QTest::newRow("header line with a leading blank") << C::Linha << " x" << int(Recusa::Nenhum) << "" << 0;
    QTest::newRow("station with a leading blank") << C::NomeEstaca << " E1" << int(Recusa::Nenhum) << "" << 0;
    // There is no minimum length: the empty text passes.
    QTest::newRow("empty name") << C::NomePonto << "" << int(Recusa::Nenhum) << "" << 0;
}

void TestTextLimits::confere()
{
    QFETCH(CampoTexto, campo);
    QFETCH(QString, texto);
    QFETCH(int, motivo);
    QFETCH(QString, caractere);
    QFETCH(int, limite);
    const Recusa recusa = ConfereTexto(texto, campo);
    QCOMPARE(int(recusa.motivo), motivo);
    QCOMPARE(recusa.caractere, caractere);
    QCOMPARE(recusa.limite, limite);
    // Every character the rule keeps is one the file writes and reads back.
    if (recusa.motivo != Recusa::Caractere && recusa.motivo != Recusa::Controle)
        QCOMPARE(DecodificaWindows1252(CodificaWindows1252(texto)), texto);
}

void TestTextLimits::ajusta_data()
{
    using C = CampoTexto;
    QTest::addColumn<CampoTexto>("campo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("ajustado");

    // Configuracao keeps ó, which Windows-1252 holds, and ź loses its mark to become z.
    QTest::newRow("company name") << C::Configuracao << QString::fromUtf8("óźdź") << QString::fromUtf8("ózdz");
    // Δ has no letter to fall back on, so it becomes a question mark.
    QTest::newRow("observations") << C::Observacoes << QString::fromUtf8("Δh") << "?h";
    // "Estaca numero 1" is exactly 15 characters, so the name is cut at the field's limit.
    QTest::newRow("long name cut") << C::NomePonto << "Estaca numero 1000A" << "Estaca numero 1";
    QTest::newRow("long station name cut") << C::NomeEstaca << "Estaca numero 1000A" << "Estaca numero 1";
    // The interval is cut to 10 characters: two digits, the point and seven decimals.
    QTest::newRow("interval cut") << C::Intervalo << "20.0000000001" << "20.0000000";
    QTest::newRow("tab becomes a blank") << C::Linha << "Obra\t12" << "Obra 12";
    // A control code with no character becomes a blank, as a tab does.
    QTest::newRow("code without a character") << C::Linha << QStringLiteral("a\u008Db") << "a b";
    // One question mark stands for the whole character beyond 16 bits, not one for each of its
    // units.
    QTest::newRow("beyond 16 bits, one ?") << C::NomePonto << QString::fromUtf8("\U0001F600x") << "?x";
    // A lone high surrogate also becomes one question mark.
    QTest::newRow("half a pair") << C::Linha << QString(QChar(0xD800)) + u'x' << "?x";
    // The expected result is ü, not a bare u.
    QTest::newRow("two marks, the base letter") << C::Linha << QString::fromUtf8("ǖ") << QString::fromUtf8("ü");
    QTest::newRow("a wide letter") << C::Linha << QString::fromUtf8("Ａ") << "A";
    // The ligature stands for two letters, so it becomes a single question mark.
    QTest::newRow("a ligature is no one letter") << C::Linha << QString::fromUtf8("ﬁ") << "?";
    // Leading blanks and tabs go, while the trailing blank stays.
    QTest::newRow("leading blanks of a name go") << C::NomePonto << " \t P1 " << "P1 ";
    QTest::newRow("and of a number") << C::Numero << "  1.5" << "1.5";
    QTest::newRow("a header line keeps them") << C::Linha << "  x" << "  x";
    // Two blanks and 16 Δ: the blanks go, each Δ becomes a question mark, and only then is the
    // text cut, giving 15; cutting first would leave 13.
    QTest::newRow("cut after the changes") << C::NomePonto << QString::fromUtf8("  ΔΔΔΔΔΔΔΔΔΔΔΔΔΔΔΔ")
                                           << QString(15, u'?');
    QTest::newRow("nothing to change") << C::Observacoes << QString::fromUtf8("Ação") << QString::fromUtf8("Ação");
}

void TestTextLimits::ajusta()
{
    QFETCH(CampoTexto, campo);
    QFETCH(QString, texto);
    QFETCH(QString, ajustado);
    QCOMPARE(AjustaTexto(texto, campo), ajustado);
    // Each adjusted text must pass ConfereTexto for the same field.
    QCOMPARE(ConfereTexto(ajustado, campo).motivo, Recusa::Nenhum);
}

void TestTextLimits::ajustadoPassa()
{
    // Whatever arrives, every 16-bit unit in every field, comes out as a
    // text its field keeps.
    QString todos;
    // All 65536 units, lone surrogates included.
    for (int u = 0; u <= 0xFFFF; ++u)
        todos += QChar(char16_t(u));
    // Eight fields, Visada among them, which the confere rows do not cover.
    for (const CampoTexto campo : {CampoTexto::Linha, CampoTexto::Configuracao, CampoTexto::Intervalo,
                                   CampoTexto::NomeEstaca, CampoTexto::Visada, CampoTexto::NomePonto,
                                   CampoTexto::Observacoes, CampoTexto::Numero}) {
        // Slices of 64 units, 1024 per field; a slice boundary may split a surrogate pair, leaving
        // half a pair at an edge.
        for (qsizetype i = 0; i < todos.size(); i += 64) {
            const QString ajustado = AjustaTexto(QStringView(todos).mid(i, 64), campo);
            QCOMPARE(ConfereTexto(ajustado, campo).motivo, Recusa::Nenhum);
            QCOMPARE(DecodificaWindows1252(CodificaWindows1252(ajustado)), ajustado);
        }
    }
}

void TestTextLimits::bytesGuardados_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("guardados");
    // Every byte from the blank up, less the six that the rows below expect refused.
    QByteArray imprimiveis;
    for (int b = 0x20; b < 0x100; ++b)
        if (b != 0x7F && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
            imprimiveis += char(b);
    // Both a CR LF and a final lone CR count as line ends.
    QTest::newRow("every character, CR LF") << imprimiveis + "\r\n" + imprimiveis + "\r" << true;
    QTest::newRow("empty") << QByteArray() << true;
    // Each refused byte comes after a complete line, so the check is not confined to the first
    // line.
    for (const char b : {'\x00', '\x09', '\x0B', '\x0C', '\x1A', '\x7F', '\x81', '\x8D', '\x8F', '\x90', '\x9D'})
        QTest::newRow(qPrintable(QStringLiteral("byte %1").arg(int(uchar(b)), 2, 16, QChar(u'0'))))
            << QByteArray("abc\r\n") + b + QByteArray("def") << false;
}

void TestTextLimits::bytesGuardados()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, guardados);
    QCOMPARE(BytesGuardados(bytes), guardados);
    // Every byte, alone and deep in a long text, as the character it
    // decodes to.
    for (int b = 0; b < 256; ++b) {
        const QByteArray um(1, char(b));
        // The byte rule must agree with CaractereGuardado on the decoded character, with CR and LF
        // as the only other bytes kept.
        const bool esperado = b == '\r' || b == '\n' || CaractereGuardado(DecodificaWindows1252(um)[0]);
        QCOMPARE(BytesGuardados(um), esperado);
        // The same byte past 9000 others must give the same answer as when it stands alone.
        QCOMPARE(BytesGuardados(QByteArray(9000, 'a') + um + QByteArray(10, 'a')), esperado);
    }
}

void TestTextLimits::mensagemListaOsAjustes()
{
    AjustesTexto ajustes;
    QString bom = QStringLiteral("P1");
    int perguntas = 0;
    // A text that already passes is left alone, Ajusta returns false, and the lambda that names
    // its place is never called.
    QVERIFY(!ajustes.Ajusta(bom, CampoTexto::NomePonto, [&] { ++perguntas; return QString(); }));
    QCOMPARE(perguntas, 0); // where a text is found is asked only when it changed
    QVERIFY(ajustes.Vazio());
    QVERIFY(ajustes.Mensagem().isEmpty());

    QString tab = QStringLiteral("a\tb");
    // A changed text is rewritten in place and Ajusta returns true.
    QVERIFY(ajustes.Ajusta(tab, CampoTexto::Linha, [] { return QStringLiteral("Cliente"); }));
    QCOMPARE(tab, QStringLiteral("a b"));
    // Listados + 4 names plus the tab make Listados + 5 adjustments, more than the message lists.
    const int mais = int(AjustesTexto::Listados) + 4;
    for (int k = 0; k < mais; ++k) {
        QString nome = QStringLiteral("Estaca numero %1").arg(1000 + k);
        ajustes.Ajusta(nome, CampoTexto::NomePonto, [k] { return QStringLiteral("Linha %1").arg(k + 2); });
    }
    QCOMPARE(ajustes.Quantos(), mais + 1);
    // Mensagem gives a header, a line the test does not check, Listados entries and a closing
    // count of the rest.
    const QStringList linhas = ajustes.Mensagem().split(u'\n');
    QCOMPARE(linhas.first(),
             QStringLiteral("Estes textos não cabiam no arquivo como estavam e foram ajustados:"));
    // The tab shows as the replacement character, not as a gap.
    QCOMPARE(linhas[2], QString::fromUtf8("Cliente: \"a\uFFFDb\" \u2192 \"a b\""));
    // The 18-character name is cut to 15, shown after the place the lambda gave.
    QCOMPARE(linhas[3], QString::fromUtf8("Linha 2: \"Estaca numero 1000\" \u2192 \"Estaca numero 1\""));
    QCOMPARE(linhas.size(), 2 + int(AjustesTexto::Listados) + 1);
    // Five: Listados + 5 adjustments, less the Listados listed.
    QCOMPARE(linhas.last(), QStringLiteral("... e mais 5."));
}

void TestTextLimits::motivos()
{
    // The limit from Recusa::limite, 15 here, is written into the message.
    QCOMPARE(MotivoRecusa(ConfereTexto(QString(16, u'x'), CampoTexto::NomePonto)),
             QStringLiteral("O arquivo guarda no máximo 15 caracteres neste campo."));
    QCOMPARE(MotivoRecusa(ConfereTexto(QString::fromUtf8("Δh"), CampoTexto::Observacoes)),
             QString::fromUtf8("O arquivo não guarda o caractere \"Δ\"."));
    QCOMPARE(MotivoRecusa(ConfereTexto(QStringLiteral("a\tb"), CampoTexto::Linha)),
             QStringLiteral("O arquivo não guarda caracteres de controle."));
    QCOMPARE(MotivoRecusa(ConfereTexto(QStringLiteral(" P1"), CampoTexto::NomePonto)),
             QStringLiteral("O arquivo não guarda um texto que começa com espaço neste campo."));
    // A default Recusa has no reason and gives an empty message.
    QVERIFY(MotivoRecusa(Recusa()).isEmpty());

    // In Spanish, as every message of the program.
    AmbienteTeste ambiente;
    Dicionario::global().DefineIdioma(Dicionario::Espanhol);
    QCOMPARE(MotivoRecusa(ConfereTexto(QString(16, u'x'), CampoTexto::NomePonto)),
             QStringLiteral("El archivo guarda como máximo 15 caracteres en este campo."));
}

QTEST_GUILESS_MAIN(TestTextLimits)
#include "tst_text_limits.moc"
