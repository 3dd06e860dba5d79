#include "exchange/download_file.h"
#include "exchange/gsi_words.h"
#include "exchange/stretch_selection.h"
#include "fieldbook/field_book.h"
#include "support/scripted_platform.h"
#include "support/test_environment.h"

#include <QtTest>

using namespace niv;

namespace {

// A stretch-start line of point `id` (GSI raw layout).
QString inicio(const QString &id)
{
    return QStringLiteral("110001+%1 83..18+12345678 ").arg(id, 8, u'0');
}

// A reading line: point id, reading code at characters 33-35.
QString leitura(const QString &codigo, const QString &id, int valor = 100000)
{
    return QStringLiteral("110002+%1 32...0+00025000 %2..8+%3 ")
        .arg(id, 8, u'0')
        .arg(codigo)
        .arg(valor, 8, 10, QChar(u'0'));
}

// An erasure line for a reading code.
QString apaga(const QString &codigo)
{
    return QStringLiteral("410003+!....%1 ").arg(codigo);
}

// A Sprinter GSI line: a back sight on `id`, or a reading on `id` that refers
// to the back sight `ref`.
QString sprinter(const QString &id, const QString &ref = QString())
{
    const QString base = QStringLiteral("110001+%1 32...0+00025000 330..8+00100000 ").arg(id, 8, u'0');
    if (ref.isEmpty())
        return base + QStringLiteral(" 83..18+00000000 ");
    return base + QStringLiteral(" 37....+00000000 110002+%1  83..18+00000000 ").arg(ref, 8, u'0');
}

// Each line shortened to what the cleaning looks at: its reading code and
// point, or its kind.
QStringList resumo(const QStringList &linhas)
{
    QStringList saida;
    for (const QString &l : linhas) {
        if (l.isEmpty())
            saida.append(QStringLiteral("(empty)"));
        else if (InicioDeTrecho(l))
            saida.append(QStringLiteral("start ") + l.mid(7, 8).remove(QRegularExpression("^0+")));
        else if (l.size() > 7 && l[7] == u'!')
            saida.append(QStringLiteral("erase ") + l.mid(12, 3));
        else
            saida.append(CodigoLeitura(l) + u' ' + l.mid(7, 8).remove(QRegularExpression("^0+")));
    }
    return saida;
}

// Lines from short descriptions: "331 A" a reading, "start A", "erase 332".
QStringList linhas(const QStringList &descricoes)
{
    QStringList saida;
    for (const QString &d : descricoes) {
        const QStringList p = d.split(u' ');
        if (p[0] == u"start")
            saida.append(inicio(p[1]));
        else if (p[0] == u"erase")
            saida.append(apaga(p[1]));
        else
            saida.append(leitura(p[0], p[1]));
    }
    return saida;
}

} // namespace

// The stretch table, the copy of a stretch, its cleaning and rearrangement,
// and the hand-over to the import.
class TestStretchSelection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tresIniciosTresTrechos();
    void linhasDeUmaDescarga();
    void umTrechoOuNenhumInicio_data();
    void umTrechoOuNenhumInicio();
    void muitosTrechos();
    void selecaoDoUsuario();
    void limpeza_data();
    void limpeza();
    void sprinterNaoELimpo();
    void bffbParaBfBruto_data();
    void bffbParaBfBruto();
    void bffbParaBfSprinter();
    void vanteBrutoNoArquivoTodoDesfazGsi2();
    void encerramento();

private:
    std::unique_ptr<AmbienteTeste> ambiente;
    std::unique_ptr<PlataformaRoteirizada> plataforma;
    std::unique_ptr<TCaderneta> c;
    std::unique_ptr<TForm2> d;
};

void TestStretchSelection::init()
{
    ambiente = std::make_unique<AmbienteTeste>();
    plataforma = std::make_unique<PlataformaRoteirizada>();
    c = std::make_unique<TCaderneta>(*plataforma);
    c->NovoNivelamento();
    d = std::make_unique<TForm2>(*c);
}

void TestStretchSelection::cleanup()
{
    d.reset();
    c.reset();
    plataforma.reset();
    ambiente.reset();
}

void TestStretchSelection::tresIniciosTresTrechos()
{
    // Stretch-start lines at 0, 40 and 90 of 120 lines: each stretch runs
    // up to the line before the next start line, the last to the end.
    for (int i = 0; i < 120; ++i)
        d->re2.append(i == 0 || i == 40 || i == 90 ? inicio(QString::number(i))
                                                  : leitura("333", QString::number(i)));
    const std::vector<qint64> inicioLinha = d->InicioLinhas();
    d->FormActivate();
    QCOMPARE(d->NumTrechos, 3);
    QCOMPARE(d->Label2.caption, QStringLiteral("Trecho 1"));
    // The selection ends with the last line of the stretch, its line break
    // left out.
    QCOMPARE(d->SelStart(), inicioLinha[0]);
    QCOMPARE(d->SelLength(), inicioLinha[40] - 2);

    struct Passo
    {
        void (TForm2::*botao)();
        int trecho;
        int primeira, ultima;
    };
    const Passo passos[] = {
        {&TForm2::Button1Click, 1, 0, 39},   // "<- Anterior" at stretch 1 stays
        {&TForm2::Button2Click, 2, 40, 89},
        {&TForm2::Button2Click, 3, 90, 119}, // the last stretch runs to the end
        {&TForm2::Button2Click, 3, 90, 119}, // "Proximo ->" at the last stays
        {&TForm2::Button1Click, 2, 40, 89},
    };
    for (const Passo &p : passos) {
        (d.get()->*p.botao)();
        QCOMPARE(d->TrechoAtual, p.trecho);
        QCOMPARE(d->Label2.caption, QStringLiteral("Trecho %1").arg(p.trecho));
        QCOMPARE(d->SelStart(), inicioLinha[size_t(p.primeira)]);
        d->CopiaTrecho();
        QCOMPARE(d->re3, d->re2.mid(p.primeira, p.ultima - p.primeira + 1));
        QCOMPARE(c->edit3.text, d->Label2.caption);
    }

    // "Importar BF" on stretch 2 hands the copy over (nothing to clean).
    d->Button3Click();
    QCOMPARE(d->re2.size(), 50);
    QCOMPARE(d->re2.first(), inicio("40"));
    QCOMPARE(d->re2.last(), leitura("333", "89"));
    QCOMPARE(c->TipoImportacao, 0);
    QCOMPARE(c->edit3.text, QStringLiteral("Trecho 2"));
}

void TestStretchSelection::linhasDeUmaDescarga()
{
    // A download of two jobs: job 1 holds a line started on a job's first
    // point ("5"), one started on a typed height ("1") and one restarted on
    // an earlier point ("0"); job 2 one line ("5"). Every line is a stretch
    // of its own, from its start line through its result line and the
    // block line of the next; the block line before the first start line
    // belongs to none.
    d->re2 = CarregaDescarga(QStringLiteral(NIV_TEST_DATA "/import/duas_obras.raw"));
    QCOMPARE(d->re2.size(), 36);
    d->FormActivate();
    QCOMPARE(d->NumTrechos, 4);
    const struct
    {
        int primeira, ultima;
        const char *inicio;
    } trechos[] = {{1, 11, "A"}, {12, 18, "RN7"}, {19, 25, "C"}, {26, 35, "RN20"}};
    for (int k = 0; k < 4; ++k) {
        if (k > 0)
            d->Button2Click();
        d->CopiaTrecho();
        QCOMPARE(d->re3, d->re2.mid(trechos[k].primeira, trechos[k].ultima - trechos[k].primeira + 1));
        QCOMPARE(LimpaIdPonto(d->re3.first().mid(7, 9)), QString::fromLatin1(trechos[k].inicio));
        QCOMPARE(std::count_if(d->re3.cbegin(), d->re3.cend(),
                               [](const QString &l) { return InicioDeTrecho(l); }),
                 1);
    }
    // A job whose every line starts on a first point is as many stretches.
    d->re2 = d->re2.mid(26) + d->re2.mid(26);
    d->FormActivate();
    QCOMPARE(d->NumTrechos, 2);
}

void TestStretchSelection::umTrechoOuNenhumInicio_data()
{
    QTest::addColumn<QStringList>("texto");
    QTest::addColumn<QStringList>("copia");
    const QStringList leituras = linhas({"331 A", "332 B"});
    // Lines before the only start line belong to no stretch.
    QTest::newRow("one start line")
        << (QStringList{leitura("331", "A"), inicio("A")} + leituras)
        << (QStringList{inicio("A")} + leituras);
    QTest::newRow("one line") << QStringList{inicio("A")} << QStringList{inicio("A")};
    // With no start line the whole text is one stretch.
    QTest::newRow("no start line") << leituras << leituras;
    QTest::newRow("empty lines") << QStringList{"", "", ""} << QStringList{"", "", ""};
}

void TestStretchSelection::umTrechoOuNenhumInicio()
{
    QFETCH(QStringList, texto);
    QFETCH(QStringList, copia);
    d->re2 = texto;
    d->FormActivate();
    QVERIFY(d->NumTrechos < 2);
    QCOMPARE(d->Label2.caption, QStringLiteral("Trecho 1"));
    // The stretch is shown to the end of the text.
    qint64 total = -2;
    for (const QString &l : texto)
        total += l.size() + 2;
    QCOMPARE(d->SelStart() + d->SelLength(), total);
    d->Button2Click();
    QCOMPARE(d->TrechoAtual, 1);
    d->Button1Click();
    QCOMPARE(d->TrechoAtual, 1);
    d->Button4Click();
    QCOMPARE(d->re2, copia);
    QCOMPARE(c->TipoImportacao, 1);
}

void TestStretchSelection::muitosTrechos()
{
    // More stretch-start lines than the 10,500 a fixed table would hold: the
    // table grows, and every stretch can be reached and copied.
    const int inicios = 12000;
    for (int t = 0; t < inicios; ++t) {
        d->re2.append(inicio(QString::number(t)));
        d->re2.append(leitura("331", QString::number(t)));
    }
    d->FormActivate();
    QCOMPARE(d->NumTrechos, inicios);
    for (int k = 1; k < 11000; ++k)
        d->Button2Click();
    QCOMPARE(d->TrechoAtual, 11000);
    d->Button3Click();
    QCOMPARE(d->re2, (QStringList{inicio("10999"), leitura("331", "10999")}));
    QCOMPARE(c->edit3.text, QStringLiteral("Trecho 11000"));
}

void TestStretchSelection::selecaoDoUsuario()
{
    // The copy takes whole lines: from the one that holds the selection's
    // first character to the one that holds the character after its end.
    d->re2 = QStringList{"aaaa", "bbbb", "cccc", "dddd"};
    d->FormActivate();
    struct Caso
    {
        qint64 inicio, comprimento;
        QStringList copia;
    };
    const Caso casos[] = {
        {0, 0, {"aaaa"}},                    // caret at the start
        {3, 0, {"aaaa"}},                    // last character of line 0
        {4, 0, {"aaaa"}},                    // the first character of line 0's break
        {5, 0, {"aaaa", "bbbb"}},            // its second: the next line follows
        {6, 5, {"bbbb", "cccc"}},            // line 1 to line 2
        {7, 100, {"bbbb", "cccc", "dddd"}},  // past the end: the last line
        {500, 0, {"dddd"}},
    };
    for (const Caso &caso : casos) {
        d->SetSelecao(caso.inicio, caso.comprimento);
        d->CopiaTrecho();
        QCOMPARE(d->re3, caso.copia);
    }
    d->re2.clear();
    d->CopiaTrecho();
    QVERIFY(d->re3.isEmpty());
}

void TestStretchSelection::limpeza_data()
{
    QTest::addColumn<QStringList>("antes");
    QTest::addColumn<QStringList>("depois");
    QTest::newRow("repeated back sight")
        << QStringList{"start A", "331 A", "331 A", "332 B"}
        << QStringList{"start A", "331 A", "332 B"};
    QTest::newRow("three fore sights") << QStringList{"start A", "332 B", "332 C", "332 D", "331 D"}
                                       << QStringList{"start A", "332 D", "331 D"};
    QTest::newRow("second sights") << QStringList{"start A", "335 A", "335 A", "336 B", "336 B"}
                                   << QStringList{"start A", "335 A", "336 B"};
    QTest::newRow("intermediates stay") << QStringList{"start A", "333 B", "333 B", "330 C", "330 C"}
                                        << QStringList{"start A", "333 B", "333 B", "330 C", "330 C"};
    QTest::newRow("first line never compared")
        << QStringList{"331 A", "331 A"} << QStringList{"331 A", "331 A"};
    QTest::newRow("erasure of a fore sight")
        << QStringList{"start A", "331 A", "332 B", "333 C", "erase 332", "332 B"}
        << QStringList{"start A", "331 A", "332 B"};
    QTest::newRow("erasure of an unknown code")
        << QStringList{"start A", "331 A", "332 B", "erase 336", "331 B", "332 C"}
        << QStringList{"331 B", "332 C"};
    // The erasure of "331" takes the erasure line inside its range along,
    // unhandled, so the "333" before that one stays.
    QTest::newRow("erasure inside an erased range")
        << QStringList{"start A", "333 X", "331 A", "erase 333", "332 B", "erase 331"}
        << QStringList{"start A", "333 X"};
    QTest::newRow("erasures in a row")
        << QStringList{"start A", "331 A", "332 B", "erase 332", "erase 331", "331 A"}
        << QStringList{"start A", "331 A"};
    // What an erasure leaves may make a repeat.
    QTest::newRow("erasure then repeat")
        << QStringList{"start A", "331 A", "332 B", "erase 332", "331 A", "332 C"}
        << QStringList{"start A", "331 A", "332 C"};
}

void TestStretchSelection::limpeza()
{
    QFETCH(QStringList, antes);
    QFETCH(QStringList, depois);
    d->re3 = linhas(antes);
    d->LimpaRepeticoes();
    QCOMPARE(resumo(d->re3), depois);
}

void TestStretchSelection::sprinterNaoELimpo()
{
    // Sprinter GSI lines are handed over as copied.
    c->ArquivoGSI2 = true;
    d->re2 = linhas({"331 A", "331 A", "erase 331", "332 B"});
    d->FormActivate();
    d->Button3Click();
    QCOMPARE(resumo(d->re2), (QStringList{"331 A", "331 A", "erase 331", "332 B"}));
    QCOMPARE(c->TipoImportacao, 0);
}

void TestStretchSelection::bffbParaBfBruto_data()
{
    QTest::addColumn<QStringList>("antes");
    QTest::addColumn<QStringList>("depois");
    // Two stations A to B and B to C: the forward run keeps the first pairs,
    // the second pairs come back, the last station first.
    const QStringList estacoes{"331 A", "332 B", "336 B", "335 A",
                               "331 B", "332 C", "336 C", "335 B"};
    QTest::newRow("two stations")
        << (QStringList{"start A"} + estacoes)
        << QStringList{"start A", "331 A", "332 B", "331 B", "332 C",
                       "331 C", "332 B", "331 B", "332 A"};
    // The next stretch's start line is not part of the copy, so nothing
    // stands between the forward run and the return.
    QTest::newRow("next stretch follows")
        << (QStringList{"start A"} + estacoes + QStringList{"start C", "331 C"})
        << QStringList{"start A", "331 A", "332 B", "331 B", "332 C",
                       "331 C", "332 B", "331 B", "332 A"};
    // A second fore sight with no second back sight after it is paired with
    // an empty line.
    QTest::newRow("second fore sight alone")
        << QStringList{"start A", "331 A", "332 B", "336 B"}
        << QStringList{"start A", "331 A", "332 B", "331 B", "(empty)"};
    // The erased repeat of a station is cleaned before the rearrangement.
    QTest::newRow("cleaned first")
        << QStringList{"start A", "331 A", "332 B", "336 B", "erase 336", "336 B", "335 A"}
        << QStringList{"start A", "331 A", "332 B", "331 B", "332 A"};
}

void TestStretchSelection::bffbParaBfBruto()
{
    QFETCH(QStringList, antes);
    QFETCH(QStringList, depois);
    d->re2 = linhas(antes);
    d->FormActivate();
    d->Button5Click();
    QCOMPARE(resumo(d->re2), depois);
    QCOMPARE(c->TipoImportacao, 0);
    // Only the code changes; the rest of the line is the instrument's.
    const qsizetype k = depois.indexOf(QStringLiteral("332 A"));
    if (k >= 0)
        QCOMPARE(QString(d->re2[k]).replace(32, 3, QStringLiteral("335")), leitura("335", "A"));
}

void TestStretchSelection::bffbParaBfSprinter()
{
    // Stations P to Q and Q to R of four lines each, after a line of no
    // station; their last two lines go to the end, the last station first.
    c->ArquivoGSI2 = true;
    const QString p = sprinter("P"), qp = sprinter("Q", "P"), q = sprinter("Q"), pq = sprinter("P", "Q");
    const QString q2 = sprinter("Q"), rq = sprinter("R", "Q"), r = sprinter("R"), qr = sprinter("Q", "R");
    const QString x = sprinter("X");
    d->re2 = {x, p, qp, q, pq, q2, rq, r, qr};
    d->FormActivate();
    d->Button5Click();
    QCOMPARE(d->re2, (QStringList{x, p, qp, q2, rq, r, qr, q, pq}));
    QCOMPARE(c->TipoImportacao, 0);
    QVERIFY(c->ArquivoGSI2);

    // Four lines that do not refer to each other stay as they are.
    init();
    c->ArquivoGSI2 = true;
    d->re2 = {p, sprinter("Q", "Z"), q, pq};
    d->FormActivate();
    d->Button5Click();
    QCOMPARE(d->re2, (QStringList{p, sprinter("Q", "Z"), q, pq}));
}

void TestStretchSelection::vanteBrutoNoArquivoTodoDesfazGsi2()
{
    // A fore sight with the raw code anywhere in the file, even outside the
    // chosen stretch, sends the stretch down the raw road: it is cleaned
    // and its second pairs rearranged.
    c->ArquivoGSI2 = true;
    d->re2 = linhas({"start A", "331 A", "331 A", "336 B", "335 A", "start B", "332 C", "start C"});
    d->FormActivate();
    QCOMPARE(d->NumTrechos, 3);
    d->Button5Click();
    QVERIFY(!c->ArquivoGSI2);
    QCOMPARE(resumo(d->re2), (QStringList{"start A", "331 A", "331 B", "332 A"}));
}

void TestStretchSelection::encerramento()
{
    // "Cancelar" and the close box cancel; after an import button the close
    // that follows cancels nothing, and nothing runs twice.
    d->re2 = linhas({"start A", "331 A"});
    d->FormActivate();
    QVERIFY(!d->Encerrado());
    d->Button3Click();
    QVERIFY(d->Encerrado());
    const QStringList entregue = d->re2;
    d->FormClose();
    d->Button4Click();
    QCOMPARE(c->ImportacaoCancelada, 0);
    QCOMPARE(c->TipoImportacao, 0);
    QCOMPARE(d->re2, entregue);

    TForm2 cancelado(*c);
    cancelado.Button6Click();
    QVERIFY(cancelado.Encerrado());
    QCOMPARE(c->ImportacaoCancelada, 1);

    c->ImportacaoCancelada = 0;
    TForm2 fechado(*c);
    fechado.FormActivate();
    fechado.Button2Click();
    fechado.FormClose();
    QCOMPARE(c->ImportacaoCancelada, 1);
}

QTEST_GUILESS_MAIN(TestStretchSelection)
#include "tst_stretch_selection.moc"
