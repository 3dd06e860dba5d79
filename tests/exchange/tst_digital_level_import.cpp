#include "base/dictionary.h"
#include "base/errors.h"
#include "base/text_file.h"
#include "exchange/digital_level_import.h"
#include "exchange/file_commands.h"
#include "exchange/stretch_selection.h"
#include "fieldbook/field_book.h"
#include "fieldbook/guarded_call.h"
#include "support/scripted_platform.h"
#include "support/stretch_script.h"
#include "support/test_environment.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

#include <functional>

using namespace niv;

using Acao = std::function<void(TForm2 &)>;
// A command of the window run on the book.
using Comando = std::function<void(TCaderneta &)>;
// A row as the import writes it: kind, name, back, intermediate, fore,
// distance.
using Linhas = QList<QStringList>;
Q_DECLARE_METATYPE(Linhas)
Q_DECLARE_METATYPE(QList<niv::Plataforma::Resposta>)

namespace {

QString dado(const QString &nome)
{
    return QStringLiteral(NIV_TEST_DATA "/import/") + nome;
}

// What the user does in the dialog.
Acao pressiona(std::initializer_list<void (TForm2::*)()> botoes)
{
    QList<void (TForm2::*)()> lista(botoes);
    return [lista](TForm2 &d) {
        for (auto b : lista)
            (d.*b)();
    };
}

// The scripted platform, noting the name each save dialog came up with.
class PlataformaComPropostas : public PlataformaRoteirizada
{
public:
    QStringList propostos;
    bool SalvaArquivo(DialogoArquivo &dialogo) override
    {
        propostos.append(dialogo.fileName);
        return PlataformaRoteirizada::SalvaArquivo(dialogo);
    }
};

} // namespace

// The import of digital-level download files, through the scripted dialog.
class TestDigitalLevelImport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void importaLivros_data();
    void importaLivros();
    void bffbParaBfFechaNoInicio();
    void linhasDeNivelamento_data();
    void linhasDeNivelamento();
    void bffbParaBfDeUmaLinha();
    void doisIniciosNoTrecho_data();
    void doisIniciosNoTrecho();
    void reimportacaoNaoSubstituiLivro();
    void emEspanhol();
    void textoDesativaBotoesBffb();
    void gsi2ComVanteBrutoLidoComoBruto();
    void perguntaSalvar_data();
    void perguntaSalvar();
    void importadoPerguntaAntesDeDescartar_data();
    void importadoPerguntaAntesDeDescartar();
    void cancelamentos_data();
    void cancelamentos();
    void arquivoInexistente();
    void palavraInvalidaParaNaLinha_data();
    void palavraInvalidaParaNaLinha();
    void linhasTruncadas_data();
    void linhasTruncadas();
    void semLeituras_data();
    void semLeituras();
    void arquivosEstranhos_data();
    void arquivosEstranhos();
    void arquivoGrande();
    void nomesQueOLivroNaoGuarda_data();
    void nomesQueOLivroNaoGuarda();

private:
    std::unique_ptr<AmbienteTeste> ambiente;
    std::unique_ptr<PlataformaComPropostas> plataforma;
    std::unique_ptr<TCaderneta> c;

    bool importa(const QString &arquivo, Acao acao);
    // A book open before an import, saved under a name of its own; and the
    // check that it is still there, untouched and not written.
    QString livroAberto();
    void confereLivroAberto(const QString &livro) const;
    QString grava(const QString &nome, const QByteArray &bytes) const;
    Linhas linhasDoLivro(int primeira = 1) const;
};

void TestDigitalLevelImport::init()
{
    ambiente = std::make_unique<AmbienteTeste>();
    plataforma = std::make_unique<PlataformaComPropostas>();
    c = std::make_unique<TCaderneta>(*plataforma);
    c->NovoNivelamento();
}

void TestDigitalLevelImport::cleanup()
{
    c.reset();
    plataforma.reset();
    ambiente.reset();
}

bool TestDigitalLevelImport::importa(const QString &arquivo, Acao acao)
{
    plataforma->arquivosAbrir.append(arquivo);
    plataforma->AoMostrar<TForm2>(NaSelecaoDeTrechos(std::move(acao)));
    return ExecutaEvento(*plataforma, [&] { arquivoraw1click(*c); });
}

QString TestDigitalLevelImport::livroAberto()
{
    c->SetItemIndex(ReVanteVanteRe);
    c->NomeArquivo = ambiente->arquivo(QStringLiteral("obra.niv"));
    c->edit1.text = QStringLiteral("Cliente");
    c->sg1.SetCells(col::NomeMira, 2, QStringLiteral("M1"));
    c->sg1.SetCells(col::MiraRe, 2, QStringLiteral("1.23400"));
    c->Salvo = true;
    return c->NomeArquivo;
}

void TestDigitalLevelImport::confereLivroAberto(const QString &livro) const
{
    QCOMPARE(c->NomeArquivo, livro);
    QCOMPARE(c->ItemIndex(), int(ReVanteVanteRe));
    QCOMPARE(c->edit1.text, QStringLiteral("Cliente"));
    QCOMPARE(c->sg1.Cells(col::NomeMira, 2), QStringLiteral("M1"));
    QCOMPARE(c->sg1.Cells(col::MiraRe, 2), QStringLiteral("1.23400"));
    QVERIFY(c->Salvo);
    QVERIFY(!QFile::exists(livro));
}

QString TestDigitalLevelImport::grava(const QString &nome, const QByteArray &bytes) const
{
    const QString caminho = ambiente->arquivo(nome);
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(caminho));
    return caminho;
}

// The data rows below the header: kind, name, back, intermediate, fore,
// distance; the start row gives name, progressive and altitude.
Linhas TestDigitalLevelImport::linhasDoLivro(int primeira) const
{
    Linhas saida;
    for (int r = primeira; r < c->sg1.RowCount(); ++r) {
        const Grade &g = c->sg1;
        if (r == 1)
            saida.append({g.Cells(col::Visada, r), g.Cells(col::NomeMira, r),
                          g.Cells(col::Progressiva, r), g.Cells(col::Altitude, r)});
        else
            saida.append({g.Cells(col::Visada, r), g.Cells(col::NomeMira, r),
                          g.Cells(col::MiraRe, r), g.Cells(col::MiraInterm, r),
                          g.Cells(col::MiraVante, r), g.Cells(col::DistParcial, r)});
    }
    return saida;
}

void TestDigitalLevelImport::importaLivros_data()
{
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<Acao>("acao");
    QTest::addColumn<int>("modo");
    QTest::addColumn<QString>("trecho");
    QTest::addColumn<Linhas>("linhas");

    const QString v;
    const QStringList branco = {v, v, v, v, v, v};

    // Each stretch keeps its own start point and height. The repeated back
    // sight on P3 was cleaned away.
    QTest::newRow("raw, stretch 2")
        << "re_vante.raw" << pressiona({&TForm2::Button2Click, &TForm2::Button3Click}) << 0
        << "Trecho 2"
        << Linhas{{"INÍCIO", "P3", "0.00", "100.00000"},
                  {"RÉ", "P3", "1.51000", v, v, "20.00"},
                  {"VANTE", "P4", v, v, "0.90000", "20.00"},
                  {"RÉ", "P4", "1.30000", v, v, "22.00"},
                  {"VANTE", "RN2", v, v, "1.20000", "22.00"},
                  branco};
    QTest::newRow("raw, stretch 3")
        << "re_vante.raw"
        << pressiona({&TForm2::Button2Click, &TForm2::Button2Click, &TForm2::Button3Click}) << 0
        << "Trecho 3"
        << Linhas{{"INÍCIO", "RN2", "0.00", "101.10000"},
                  {"RÉ", "RN2", "1.40000", v, v, "15.00"},
                  {"VANTE", "P5", v, v, "1.00000", "15.00"},
                  branco};
    // The distance word with unit digit "1" is the bare number 40.
    QTest::newRow("raw, stretch 1")
        << "re_vante.raw" << pressiona({&TForm2::Button3Click}) << 0 << "Trecho 1"
        << Linhas{{"INÍCIO", "RN1", "0.00", "123.45678"},
                  {"RÉ", "RN1", "1.52345", v, v, "25.00"},
                  {"VANTE", "P1", v, v, "0.87654", "25.00"},
                  {"RÉ", "P1", "1.43210", v, v, "30.00"},
                  {"INTERM", "P2", v, "2.00000", v, "40.00"},
                  {"VANTE", "P3", v, v, "1.10000", "30.00"},
                  branco};
    // Erased readings are gone; the double method keeps its four readings a
    // station.
    QTest::newRow("raw BFFB")
        << "bffb.raw" << pressiona({&TForm2::Button4Click}) << 1 << "Trecho 1"
        << Linhas{{"INÍCIO", "A", "0.00", "123.45678"},
                  {"RÉ", "A", "1.50000", v, v, "30.00"},
                  {"VANTE", "B", v, v, "1.21000", "30.00"},
                  {"VANTE2", "B", v, v, "1.21010", "30.00"},
                  {"RÉ2", "A", "1.50020", v, v, "30.00"},
                  {"RÉ", "B", "1.30000", v, v, "25.00"},
                  {"VANTE", "C", v, v, "1.10000", "25.00"},
                  {"VANTE2", "C", v, v, "1.10020", "25.00"},
                  {"RÉ2", "B", "1.30010", v, v, "25.00"},
                  branco};
    // The second readings of each station come back as a return run, the
    // last station first.
    QTest::newRow("raw BFFB -> BF")
        << "bffb.raw" << pressiona({&TForm2::Button5Click}) << 0 << "Trecho 1"
        << Linhas{{"INÍCIO", "A", "0.00", "123.45678"},
                  {"RÉ", "A", "1.50000", v, v, "30.00"},
                  {"VANTE", "B", v, v, "1.21000", "30.00"},
                  {"RÉ", "B", "1.30000", v, v, "25.00"},
                  {"VANTE", "C", v, v, "1.10000", "25.00"},
                  {"RÉ", "C", "1.10020", v, v, "25.00"},
                  {"VANTE", "B", v, v, "1.30010", "25.00"},
                  {"RÉ", "B", "1.21010", v, v, "30.00"},
                  {"VANTE", "A", v, v, "1.50020", "30.00"},
                  branco};
    // The first back sight gives the start point too; readings measured
    // again replace the former; a fore sight on another back sight is left
    // out.
    QTest::newRow("Sprinter GSI")
        << "sprinter.gsi2" << pressiona({&TForm2::Button3Click}) << 0 << "Trecho 1"
        << Linhas{{"INÍCIO", "RN1", "0.00", "123.45678"},
                  {"RÉ", "RN1", "1.52345", v, v, "25.00"},
                  {"VANTE", "P1", v, v, "0.87650", "25.10"},
                  {"RÉ", "P1", "1.43215", v, v, "30.00"},
                  {"INTERM", "X", v, "2.00000", v, "12.00"},
                  {"VANTE", "P2", v, v, "1.10005", "30.00"},
                  branco};
    // In the Sprinter layout the second pair of each station (back on the
    // fore point, fore on the back point) goes to the end, the last station
    // first, and every fore sight still refers to the back sight before it.
    QTest::newRow("Sprinter GSI BFFB -> BF")
        << "sprinter_bffb.gsi2" << pressiona({&TForm2::Button5Click}) << 0 << "Trecho 1"
        << Linhas{{"INÍCIO", "P", "0.00", "200.00000"},
                  {"RÉ", "P", "1.50000", v, v, "20.00"},
                  {"VANTE", "Q", v, v, "1.10000", "20.00"},
                  {"RÉ", "Q", "1.40000", v, v, "30.00"},
                  {"VANTE", "R", v, v, "1.00000", "30.00"},
                  {"RÉ", "R", "1.01000", v, v, "30.00"},
                  {"VANTE", "Q", v, v, "1.41020", "30.00"},
                  {"RÉ", "Q", "1.12000", v, v, "20.00"},
                  {"VANTE", "P", v, v, "1.52010", "20.00"},
                  branco};
    // Text exports keep four decimals in the readings, three in distances.
    const Linhas texto{{"INÍCIO", "RN1", "0.00", "123.4568"},
                       {"RÉ", "RN1", "1.5235", v, v, "25.000"},
                       {"VANTE", "P1", v, v, "0.8765", "25.100"},
                       {"RÉ", "P1", "1.4321", v, v, "30.000"},
                       {"INTERM", "Poço", v, "2.0000", v, "12.000"},
                       {"VANTE", "P2", v, v, "1.1001", "30.000"},
                       branco};
    QTest::newRow("Sprinter text")
        << "sprinter.txt" << pressiona({&TForm2::Button3Click}) << 0 << "Trecho 1" << texto;
    QTest::newRow("Sprinter text, UTF-16 FF FE")
        << "sprinter_utf16le.txt" << pressiona({&TForm2::Button3Click}) << 0 << "Trecho 1"
        << texto;
    QTest::newRow("Sprinter text, UTF-16 FE FF")
        << "sprinter_utf16be.txt" << pressiona({&TForm2::Button3Click}) << 0 << "Trecho 1"
        << texto;
    // Separated by comma and blank, the number fields begin with a blank and
    // come out empty; names are trimmed. A line whose "Upright" has its blank
    // too is not used.
    QTest::newRow("Sprinter text, comma and blank")
        << "sprinter_virgula.txt" << pressiona({&TForm2::Button3Click}) << 0 << "Trecho 1"
        << Linhas{{"INÍCIO", "RN1", "0.00", ""},
                  {"RÉ", "RN1", v, v, v, v},
                  {"VANTE", "P1", v, v, v, v},
                  branco};
}

void TestDigitalLevelImport::importaLivros()
{
    QFETCH(QString, arquivo);
    QFETCH(Acao, acao);
    QFETCH(int, modo);
    QFETCH(QString, trecho);
    QFETCH(Linhas, linhas);

    const QString caminho = dado(arquivo);
    QVERIFY(importa(caminho, acao));
    QCOMPARE(plataforma->registros.size(), 0);
    QCOMPARE(linhasDoLivro(), linhas);
    QCOMPARE(c->ItemIndex(), modo);
    // The rows imported fix the mode.
    QVERIFY(!c->ModoLivre());
    const QString nome = caminho.left(caminho.size() - 4) + u'_' + trecho + QStringLiteral(".niv");
    QCOMPARE(c->NomeArquivo, nome);
    QCOMPARE(c->Caption, QStringLiteral("Nivelamento Geométrico - ") + nome);
    QCOMPARE(c->edit3.text, trecho);
    // Nothing was written to disk, so the book has changes to save.
    QVERIFY(!QFile::exists(nome));
    QVERIFY(!c->Salvo);
    QCOMPARE(c->ImportacaoCancelada, 0);
    // The book was computed.
    QVERIFY(c->label6.caption.endsWith(u" m."));
}

void TestDigitalLevelImport::bffbParaBfFechaNoInicio()
{
    // The return run ends on the start point: with the closing altitude
    // given, the error is the difference of the two runs.
    QVERIFY(importa(dado("bffb.raw"), pressiona({&TForm2::Button5Click})));
    const int ultima = c->sg1.RowCount() - 2;
    QCOMPARE(c->sg1.Cells(col::NomeMira, ultima), QStringLiteral("A"));
    QCOMPARE(c->sg1.Cells(col::Altitude, ultima), QStringLiteral("123.45678"));
    QCOMPARE(c->sg1.Cells(col::Altitude, 5), QStringLiteral("123.94678"));
    QCOMPARE(c->sg1.Cells(col::Progressiva, ultima), QStringLiteral("220.00"));
}

void TestDigitalLevelImport::linhasDeNivelamento_data()
{
    QTest::addColumn<int>("trecho");
    QTest::addColumn<Linhas>("linhas");
    QTest::addColumn<QString>("chegada");
    const QString v;
    const QStringList branco = {v, v, v, v, v, v};
    // A download of two jobs, each levelling line a stretch with its own
    // start point and height, its set-ups in the double method. Job 1 is
    // recorded in tenths of a millimetre, job 2 in hundredths.
    QTest::newRow("job 1, first line of the job, over 1000 m")
        << 1
        << Linhas{{"INÍCIO", "A", "0.00", "1234.56780"},
                  {"RÉ", "A", "1.26140", v, v, "22.75"},
                  {"VANTE", "B", v, v, "1.10000", "23.01"},
                  {"VANTE2", "B", v, v, "1.10010", "23.01"},
                  {"RÉ2", "A", "1.26150", v, v, "22.75"},
                  {"RÉ", "B", "1.45200", v, v, "30.10"},
                  {"VANTE", "C", v, v, "0.98700", "29.90"},
                  {"VANTE2", "C", v, v, "0.98720", "29.90"},
                  {"RÉ2", "B", "1.45210", v, v, "30.10"},
                  branco}
        << "1235.19415";
    QTest::newRow("job 1, height typed")
        << 2
        << Linhas{{"INÍCIO", "RN7", "0.00", "1187.65430"},
                  {"RÉ", "RN7", "1.60000", v, v, "18.50"},
                  {"VANTE", "D", v, v, "1.20000", "18.20"},
                  {"VANTE2", "D", v, v, "1.20010", "18.20"},
                  {"RÉ2", "RN7", "1.60020", v, v, "18.50"},
                  branco}
        << "1188.05435";
    // Started again on C with the height the instrument carried there.
    QTest::newRow("job 1, restarted on an earlier point")
        << 3
        << Linhas{{"INÍCIO", "C", "0.00", "1235.19420"},
                  {"RÉ", "C", "1.30000", v, v, "25.00"},
                  {"VANTE", "E", v, v, "1.05000", "25.10"},
                  {"VANTE2", "E", v, v, "1.05020", "25.10"},
                  {"RÉ2", "C", "1.30010", v, v, "25.00"},
                  branco}
        << "1235.44415";
    QTest::newRow("job 2, first line of the job")
        << 4
        << Linhas{{"INÍCIO", "RN20", "0.00", "512.34567"},
                  {"RÉ", "RN20", "1.52345", v, v, "20.00"},
                  {"VANTE", "F", v, v, "1.02345", "20.10"},
                  {"VANTE2", "F", v, v, "1.02350", "20.10"},
                  {"RÉ2", "RN20", "1.52351", v, v, "20.00"},
                  {"RÉ", "F", "1.40000", v, v, "15.00"},
                  {"VANTE", "G", v, v, "0.90000", "15.20"},
                  {"VANTE2", "G", v, v, "0.90004", "15.20"},
                  {"RÉ2", "F", "1.40003", v, v, "15.00"},
                  branco}
        << "513.34567";
}

void TestDigitalLevelImport::linhasDeNivelamento()
{
    QFETCH(int, trecho);
    QFETCH(Linhas, linhas);
    QFETCH(QString, chegada);
    QVERIFY(importa(dado("duas_obras.raw"), [trecho](TForm2 &d) {
        for (int k = 1; k < trecho; ++k)
            d.Button2Click();
        d.Button4Click();
    }));
    QVERIFY(plataforma->registros.isEmpty());
    QCOMPARE(c->edit3.text, QStringLiteral("Trecho %1").arg(trecho));
    QCOMPARE(c->ItemIndex(), int(ReVanteVanteRe));
    QCOMPARE(linhasDoLivro(), linhas);
    // The altitude the line arrives at: the start height plus the mean of
    // each set-up's two height differences.
    QCOMPARE(c->sg1.Cells(col::Altitude, c->sg1.RowCount() - 2), chegada);
}

void TestDigitalLevelImport::bffbParaBfDeUmaLinha()
{
    // The second pairs of the line's set-ups come back as its return run,
    // right after the forward run: nothing of the next line comes between.
    QVERIFY(importa(dado("duas_obras.raw"), pressiona({&TForm2::Button5Click})));
    const QString v;
    QCOMPARE(linhasDoLivro(),
             (Linhas{{"INÍCIO", "A", "0.00", "1234.56780"},
                     {"RÉ", "A", "1.26140", v, v, "22.75"},
                     {"VANTE", "B", v, v, "1.10000", "23.01"},
                     {"RÉ", "B", "1.45200", v, v, "30.10"},
                     {"VANTE", "C", v, v, "0.98700", "29.90"},
                     {"RÉ", "C", "0.98720", v, v, "29.90"},
                     {"VANTE", "B", v, v, "1.45210", "30.10"},
                     {"RÉ", "B", "1.10010", v, v, "23.01"},
                     {"VANTE", "A", v, v, "1.26150", "22.75"},
                     {v, v, v, v, v, v}}));
    // Back on A, 0.1 mm above where it started.
    QCOMPARE(c->sg1.Cells(col::Altitude, c->sg1.RowCount() - 2), QStringLiteral("1234.56790"));
}

void TestDigitalLevelImport::doisIniciosNoTrecho_data()
{
    QTest::addColumn<int>("primeira");
    QTest::addColumn<int>("ultima");
    QTest::addColumn<QStringList>("nomes");
    // Lines the user selected across two levelling lines: the import keeps
    // to the first and says where the second begins.
    QTest::newRow("a line and the start of the next")
        << 1 << 17 << QStringList{"A", "A", "B", "B", "A", "B", "C", "C", "B", ""};
    // Readings with no start line of their own before another line's: they
    // stay under the new book's start row.
    QTest::newRow("readings, then another line")
        << 5 << 17 << QStringList{"", "A", "B", "C", "C", "B", ""};
}

void TestDigitalLevelImport::doisIniciosNoTrecho()
{
    QFETCH(int, primeira);
    QFETCH(int, ultima);
    QFETCH(QStringList, nomes);
    QVERIFY(importa(dado("duas_obras.raw"), [&](TForm2 &d) {
        const std::vector<qint64> inicio = d.InicioLinhas();
        d.SetSelecao(inicio[size_t(primeira)], inicio[size_t(ultima) + 1] - 2 - inicio[size_t(primeira)]);
        d.Button4Click();
    }));
    QCOMPARE(plataforma->textos(QStringLiteral("erro")),
             QStringList{"O trecho tem outra linha de nivelamento, iniciada no ponto RN7: só as "
                         "leituras antes dela foram importadas. Escolha cada trecho separadamente."});
    QStringList lidos;
    for (int r = 1; r < c->sg1.RowCount(); ++r)
        lidos.append(c->sg1.Cells(col::NomeMira, r));
    QCOMPARE(lidos, nomes);
    // Nothing of RN7's line was read, and the book was finished.
    QVERIFY(!c->sg1.Cells(col::Altitude, 1).isEmpty());
    QVERIFY(c->label6.caption.endsWith(u" m."));
}

void TestDigitalLevelImport::reimportacaoNaoSubstituiLivro()
{
    // The download sits in a folder of the test's own: the books are
    // written beside it.
    QFile origem(dado("duas_obras.raw"));
    QVERIFY(origem.open(QIODevice::ReadOnly));
    const QString descarga = grava(QStringLiteral("duas_obras.raw"), origem.readAll());
    const QString livro = ambiente->arquivo(QStringLiteral("duas_obras_Trecho 3.niv"));
    auto terceiroTrecho = pressiona({&TForm2::Button2Click, &TForm2::Button2Click, &TForm2::Button4Click});
    auto conteudo = [&](const QString &caminho) {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    // The first import of the stretch: no file of its name yet, so Salvar
    // writes it at once, and the edits after are saved there too.
    QVERIFY(importa(descarga, terceiroTrecho));
    QCOMPARE(c->NomeArquivo, livro);
    QVERIFY(ExecutaEvento(*plataforma, [&] { fechar1click(*c); }));
    QVERIFY(QFile::exists(livro));
    c->edit1.text = QStringLiteral("Cliente editado");
    c->Salvo = false;
    QVERIFY(ExecutaEvento(*plataforma, [&] { fechar1click(*c); }));
    QVERIFY(conteudo(livro).contains("Cliente editado"));
    QCOMPARE(plataforma->propostos, QStringList());

    // The same stretch again: its name is that edited book's. Salvar opens
    // the save dialog with the name proposed; cancelled, nothing is written.
    QVERIFY(importa(descarga, terceiroTrecho));
    QCOMPARE(c->NomeArquivo, livro);
    plataforma->arquivosSalvar = {std::nullopt};
    QVERIFY(ExecutaEvento(*plataforma, [&] { fechar1click(*c); }));
    QCOMPARE(plataforma->propostos, QStringList{livro});
    QVERIFY(conteudo(livro).contains("Cliente editado"));
    QCOMPARE(c->NomeArquivo, livro);

    // The ask-to-save step before the next command asks for the name too;
    // saved under another one, the edited book stays as it was.
    c->edit2.text = QStringLiteral("Obra");
    c->Salvo = false;
    const QString outro = ambiente->arquivo(QStringLiteral("trecho 3 de novo.niv"));
    plataforma->respostas = {Plataforma::Resposta::Sim};
    plataforma->arquivosSalvar = {outro};
    QVERIFY(ExecutaEvento(*plataforma, [&] { novo1click(*c); }));
    QCOMPARE(plataforma->propostos, (QStringList{livro, livro}));
    QVERIFY(conteudo(outro).contains("Obra"));
    QVERIFY(conteudo(livro).contains("Cliente editado"));

    // Once the user chose to replace it in the dialog, the book is written
    // there, and from then on Salvar writes it without asking.
    QVERIFY(importa(descarga, terceiroTrecho));
    plataforma->arquivosSalvar = {livro};
    QVERIFY(ExecutaEvento(*plataforma, [&] { fechar1click(*c); }));
    QVERIFY(!conteudo(livro).contains("Cliente editado"));
    c->edit1.text = QStringLiteral("Outro cliente");
    QVERIFY(ExecutaEvento(*plataforma, [&] { fechar1click(*c); }));
    QVERIFY(conteudo(livro).contains("Outro cliente"));
    QCOMPARE(plataforma->propostos.size(), 3);
    QVERIFY(plataforma->arquivosSalvar.isEmpty());
}

void TestDigitalLevelImport::emEspanhol()
{
    // The stretch's name and the row kinds in the interface's language.
    Dicionario::global().DefineIdioma(Dicionario::Espanhol);
    c->NovoNivelamento();
    QVERIFY(importa(dado("bffb.raw"), pressiona({&TForm2::Button4Click})));
    QCOMPARE(c->edit3.text, QStringLiteral("Tramo 1"));
    QVERIFY(c->NomeArquivo.endsWith(u"bffb_Tramo 1.niv"));
    QCOMPARE(c->sg1.Cells(col::Visada, 2), QStringLiteral("ATRÁS"));
    QCOMPARE(c->sg1.Cells(col::Visada, 3), QStringLiteral("DELANTE"));
    QCOMPARE(c->sg1.Cells(col::Visada, 5), QStringLiteral("ATRÁS2"));
    // The double method was computed with the Spanish kinds: the mean of
    // the two height differences, 0.29005 m.
    QCOMPARE(c->sg1.Cells(col::Altitude, 5), QStringLiteral("123.74683"));
}

void TestDigitalLevelImport::textoDesativaBotoesBffb()
{
    bool bffb = true, bffbBf = true, bf = false;
    QVERIFY(importa(dado("sprinter.txt"), [&](TForm2 &d) {
        bffb = d.Button4.enabled;
        bffbBf = d.Button5.enabled;
        bf = d.Button3.enabled;
        d.Button3Click();
    }));
    QVERIFY(!bffb);
    QVERIFY(!bffbBf);
    QVERIFY(bf);
    QVERIFY(c->ArquivoTXT);
    // A raw file leaves them enabled, and the flags start afresh.
    plataforma->respostas = {Plataforma::Resposta::Nao};
    QVERIFY(importa(dado("bffb.raw"), [&](TForm2 &d) {
        bffb = d.Button4.enabled;
        bffbBf = d.Button5.enabled;
        d.Button3Click();
    }));
    QVERIFY(bffb);
    QVERIFY(bffbBf);
    QVERIFY(!c->ArquivoTXT);
}

void TestDigitalLevelImport::gsi2ComVanteBrutoLidoComoBruto()
{
    // A ".gsi2" name with raw readings in it: "332" at characters 33-35 sends
    // the stretch down the raw road. The dialog, which saw the name, left its
    // repeated back sight uncleaned.
    QFile bruto(dado("re_vante.raw"));
    QVERIFY(bruto.open(QIODevice::ReadOnly));
    const QString caminho = grava(QStringLiteral("linha.GSI2"), bruto.readAll());
    bool gsi2NoDialogo = false;
    QVERIFY(importa(caminho, [&](TForm2 &d) {
        gsi2NoDialogo = d.caderneta().ArquivoGSI2;
        d.Button2Click();
        d.Button3Click();
    }));
    QVERIFY(gsi2NoDialogo);
    QVERIFY(!c->ArquivoGSI2);
    QCOMPARE(c->NomeArquivo, caminho.left(caminho.size() - 4) + QStringLiteral("_Trecho 2.niv"));
    QCOMPARE(c->sg1.Cells(col::NomeMira, 1), QStringLiteral("P3"));
    QCOMPARE(c->sg1.Cells(col::Altitude, 1), QStringLiteral("100.00000"));
    QCOMPARE(c->sg1.Cells(col::MiraRe, 2), QStringLiteral("1.50000"));
    QCOMPARE(c->sg1.Cells(col::MiraRe, 3), QStringLiteral("1.51000"));
    QCOMPARE(c->sg1.Cells(col::MiraVante, 6), QStringLiteral("1.20000"));
}

void TestDigitalLevelImport::perguntaSalvar_data()
{
    QTest::addColumn<bool>("alterado");
    QTest::addColumn<bool>("livroNovo");
    QTest::addColumn<QList<Plataforma::Resposta>>("respostas");
    QTest::addColumn<bool>("salvaComo");
    QTest::addColumn<bool>("importado");
    QTest::addColumn<bool>("gravado");
    using R = Plataforma::Resposta;
    QTest::newRow("saved book: nothing asked") << false << false << QList<R>{} << false << true << false;
    QTest::newRow("No: discarded") << true << false << QList<R>{R::Nao} << false << true << false;
    QTest::newRow("Yes: written first") << true << false << QList<R>{R::Sim} << false << true << true;
    QTest::newRow("Yes, new book, file chosen") << true << true << QList<R>{R::Sim} << true << true << true;
    QTest::newRow("Yes, new book, save dialog cancelled")
        << true << true << QList<R>{R::Sim} << false << false << false;
    QTest::newRow("Cancel: book untouched") << true << false << QList<R>{R::Cancelar} << false << false << false;
}

void TestDigitalLevelImport::perguntaSalvar()
{
    QFETCH(bool, alterado);
    QFETCH(bool, livroNovo);
    QFETCH(QList<Plataforma::Resposta>, respostas);
    QFETCH(bool, salvaComo);
    QFETCH(bool, importado);
    QFETCH(bool, gravado);

    // A book with a reading typed in, and not saved since.
    const QString livro = ambiente->arquivo(QStringLiteral("obra.niv"));
    if (!livroNovo)
        c->NomeArquivo = livro;
    c->edit1.text = QStringLiteral("Cliente");
    c->sg1.SetCells(col::NomeMira, 2, QStringLiteral("M1"));
    c->sg1.SetCells(col::MiraRe, 2, QStringLiteral("1.23400"));
    c->Salvo = !alterado;
    plataforma->respostas = respostas;
    if (livroNovo)
        plataforma->arquivosSalvar.append(salvaComo ? std::optional<QString>(livro) : std::nullopt);
    plataforma->arquivosAbrir.append(dado("bffb.raw"));
    plataforma->AoMostrar<TForm2>(NaSelecaoDeTrechos(pressiona({&TForm2::Button3Click})));

    QVERIFY(ExecutaEvento(*plataforma, [&] { arquivoraw1click(*c); }));
    QCOMPARE(plataforma->textos(QStringLiteral("pergunta")),
             alterado ? QStringList{"Deseja Salvar as Alterações?"} : QStringList{});
    QVERIFY(plataforma->respostas.isEmpty());
    QCOMPARE(QFile::exists(livro), gravado);
    if (gravado) {
        QFile f(livro);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray conteudo = f.readAll();
        QVERIFY(conteudo.contains("Cliente"));
        QVERIFY(conteudo.contains("1.23400"));
    }
    QCOMPARE(plataforma->Mostradas("TForm2"), importado ? 1 : 0);
    if (importado) {
        QVERIFY(c->NomeArquivo.endsWith(u"bffb_Trecho 1.niv"));
        QCOMPARE(c->sg1.Cells(col::NomeMira, 1), QStringLiteral("A"));
        QCOMPARE(c->edit1.text, QString());
        QVERIFY(!c->Salvo);
    } else {
        // The open dialog was never shown, and the book is as it was.
        QCOMPARE(plataforma->arquivosAbrir.size(), 1);
        QCOMPARE(c->NomeArquivo, livroNovo ? QStringLiteral("semnome.niv") : livro);
        QCOMPARE(c->edit1.text, QStringLiteral("Cliente"));
        QCOMPARE(c->sg1.Cells(col::MiraRe, 2), QStringLiteral("1.23400"));
        QVERIFY(!c->Salvo);
    }
}

void TestDigitalLevelImport::importadoPerguntaAntesDeDescartar_data()
{
    QTest::addColumn<Comando>("comando");
    QTest::addColumn<QList<std::optional<QString>>>("arquivosAbrir");
    const QString outroLivro = QStringLiteral(NIV_TEST_DATA "/niv/re_vante.niv");
    // After Yes, the commands that show the open dialog find it cancelled.
    QTest::newRow("Novo") << Comando(novo1click) << QList<std::optional<QString>>{};
    QTest::newRow("Abrir") << Comando(abrir1click) << QList<std::optional<QString>>{std::nullopt};
    QTest::newRow("another import") << Comando(arquivoraw1click)
                                    << QList<std::optional<QString>>{std::nullopt};
    QTest::newRow("request of another program")
        << Comando([outroLivro](TCaderneta &c) { WMAbrirArquivo(c, 0, outroLivro); })
        << QList<std::optional<QString>>{};
    QTest::newRow("closing the window") << Comando([](TCaderneta &c) { formclose(c); })
                                        << QList<std::optional<QString>>{};
}

void TestDigitalLevelImport::importadoPerguntaAntesDeDescartar()
{
    QFETCH(Comando, comando);
    QFETCH(QList<std::optional<QString>>, arquivosAbrir);

    // The download lies in the test's folder: the book is saved beside it.
    QFile origem(dado("bffb.raw"));
    QVERIFY(origem.open(QIODevice::ReadOnly));
    const QString descarga = grava(QStringLiteral("bffb.raw"), origem.readAll());
    QVERIFY(importa(descarga, pressiona({&TForm2::Button3Click})));
    const QString livro = c->NomeArquivo;
    const Linhas importadas = linhasDoLivro();
    QVERIFY(importadas.size() > 2);

    // Cancel: the imported book stays, name, rows and all, still unsaved.
    plataforma->respostas = {Plataforma::Resposta::Cancelar};
    QVERIFY(ExecutaEvento(*plataforma, [&] { comando(*c); }));
    QCOMPARE(plataforma->textos(QStringLiteral("pergunta")),
             QStringList{QStringLiteral("Deseja Salvar as Alterações?")});
    QCOMPARE(c->NomeArquivo, livro);
    QCOMPARE(linhasDoLivro(), importadas);
    QVERIFY(!c->Salvo);
    QVERIFY(!QFile::exists(livro));

    // Yes: it is written under the name the import gave it, then the
    // command goes on.
    plataforma->respostas = {Plataforma::Resposta::Sim};
    plataforma->arquivosAbrir = arquivosAbrir;
    QVERIFY(ExecutaEvento(*plataforma, [&] { comando(*c); }));
    QCOMPARE(plataforma->textos(QStringLiteral("pergunta")).size(), 2);
    QVERIFY(plataforma->respostas.isEmpty());
    QVERIFY(plataforma->arquivosAbrir.isEmpty());
    QFile escrito(livro);
    QVERIFY(escrito.open(QIODevice::ReadOnly));
    QVERIFY(escrito.readAll().contains("1.50000"));
}

void TestDigitalLevelImport::cancelamentos_data()
{
    QTest::addColumn<bool>("escolheArquivo");
    QTest::addColumn<Acao>("acao");
    QTest::newRow("open dialog cancelled") << false << Acao();
    QTest::newRow("Cancelar") << true << pressiona({&TForm2::Button2Click, &TForm2::Button6Click});
    QTest::newRow("close box") << true << pressiona({&TForm2::Button2Click});
}

void TestDigitalLevelImport::cancelamentos()
{
    QFETCH(bool, escolheArquivo);
    QFETCH(Acao, acao);
    // A book in mode 1 before the import: the new book keeps the mode.
    c->SetItemIndex(ReVanteVanteRe);
    c->edit1.text = QStringLiteral("Cliente");
    if (escolheArquivo) {
        QVERIFY(importa(dado("re_vante.raw"), acao));
    } else {
        plataforma->arquivosAbrir.append(std::nullopt);
        QVERIFY(ExecutaEvento(*plataforma, [&] { arquivoraw1click(*c); }));
    }
    QCOMPARE(plataforma->Mostradas("TForm2"), escolheArquivo ? 1 : 0);
    QCOMPARE(c->ImportacaoCancelada, 0);
    QCOMPARE(c->TipoImportacao, -1);
    QCOMPARE(c->ItemIndex(), int(ReVanteVanteRe));
    QCOMPARE(c->sg1.RowCount(), 3);
    QCOMPARE(c->sg1.Cells(col::NomeMira, 1), QString());
    QCOMPARE(c->sg1.Cells(col::Altitude, 1), QStringLiteral("500.00000"));
    QCOMPARE(c->edit1.text, QString());
    QCOMPARE(c->edit3.text, QString());
    QCOMPARE(c->NomeArquivo, QStringLiteral("semnome.niv"));
    QVERIFY(plataforma->registros.isEmpty());
}

void TestDigitalLevelImport::arquivoInexistente()
{
    // A file that cannot be read leaves the open book as it was.
    const QString livro = livroAberto();
    QVERIFY(!importa(ambiente->arquivo(QStringLiteral("nada.raw")), pressiona({})));
    QCOMPARE(plataforma->Mostradas("TForm2"), 0);
    const QStringList erros = plataforma->errosAplicacao();
    QCOMPARE(erros.size(), 1);
    QVERIFY(erros[0].startsWith(QStringLiteral("Cannot open file")));
    confereLivroAberto(livro);
}

void TestDigitalLevelImport::palavraInvalidaParaNaLinha_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<Linhas>("linhas");
    const QString v;
    QTest::newRow("raw reading")
        << "ruim.raw"
        << QByteArray("110001+00000RN1 83..18+12345678 \r\n"
                      "110002+00000RN1 32...0+00025000 331..8+00152345 \r\n"
                      "110003+000000P1 32...0+00025000 332..8+0008x654 \r\n"
                      "110004+000000P1 32...0+00030000 331..8+00143210 \r\n")
        << "'+0008x654' is not a valid floating point value"
        << Linhas{{"INÍCIO", "RN1", "0.00", "123.45678"}, {"RÉ", "RN1", "1.52345", v, v, "25.00"}};
    QTest::newRow("Sprinter GSI distance")
        << "ruim.gsi2"
        << QByteArray("110001+00000RN1 32...0+00025000 330..8+00152345  83..18+12345678 \r\n"
                      "110002+000000P1 32...0+000?5000 330..8+00087654  37....+00000000 "
                      "110003+00000RN1  83..18+00000000 \r\n")
        << "'+000?5000' is not a valid floating point value"
        << Linhas{{"INÍCIO", "RN1", "0.00", "123.45678"}, {"RÉ", "RN1", "1.52345", v, v, "25.00"}};
    QTest::newRow("Sprinter text reading")
        << "ruim.txt"
        << QByteArray("1\tRN1\t1.52345\t25.000\tUpright\t0\tB\t0\t100\r\n"
                      "2\tP1\t0,87654\t25.000\tUpright\t0\tF\t0\t\r\n"
                      "3\tP1\t1.43210\t30.000\tUpright\t0\tB\t0\t\r\n")
        << "'0,87654' is not a valid floating point value"
        << Linhas{{"INÍCIO", "RN1", "0.00", "100.0000"}, {"RÉ", "RN1", "1.5235", v, v, "25.000"}};
}

void TestDigitalLevelImport::palavraInvalidaParaNaLinha()
{
    QFETCH(QString, nome);
    QFETCH(QByteArray, conteudo);
    QFETCH(QString, mensagem);
    QFETCH(Linhas, linhas);
    const QString caminho = grava(nome, conteudo);
    QVERIFY(!importa(caminho, pressiona({&TForm2::Button3Click})));
    QCOMPARE(plataforma->errosAplicacao(), QStringList{mensagem});
    // The rows read so far stay, with no blank row after them and nothing
    // computed; the book already has its name and mode.
    QCOMPARE(linhasDoLivro(), linhas);
    QCOMPARE(c->sg1.Cells(col::Altitude, 2), QString());
    QCOMPARE(c->NomeArquivo, caminho.left(caminho.size() - 4) + QStringLiteral("_Trecho 1.niv"));
    QCOMPARE(c->ItemIndex(), int(ReVante));
}

void TestDigitalLevelImport::linhasTruncadas_data()
{
    QTest::addColumn<int>("comprimento");
    QTest::addColumn<QString>("erro");
    QTest::addColumn<QString>("leitura");
    // The reading line 110003... cut to a length: too short to be used, a
    // word cut inside its sign or digits, a word cut after some digits.
    QTest::newRow("36: not a reading") << 36 << QString() << QString();
    QTest::newRow("38: not a reading") << 38 << QString() << QString();
    QTest::newRow("39: sign only") << 39 << "'+' is not a valid floating point value" << QString();
    QTest::newRow("42: three digits") << 42 << QString() << "0.00000";
    QTest::newRow("47: all digits") << 47 << QString() << "0.87654";
}

void TestDigitalLevelImport::linhasTruncadas()
{
    QFETCH(int, comprimento);
    QFETCH(QString, erro);
    QFETCH(QString, leitura);
    const QByteArray linha = QByteArray("110003+000000P1 32...0+00025000 332..8+00087654 ").left(comprimento);
    const QString caminho = grava(QStringLiteral("curta.raw"),
                                  "110001+00000RN1 83..18+12345678\r\n"
                                  "110002+00000RN1 32...0+00025000 331..8+00152345\r\n"
                                  + linha + "\r\n");
    const bool ok = importa(caminho, pressiona({&TForm2::Button3Click}));
    QCOMPARE(ok, erro.isEmpty());
    QCOMPARE(plataforma->errosAplicacao(), erro.isEmpty() ? QStringList() : QStringList{erro});
    QCOMPARE(c->sg1.Cells(col::MiraVante, 3), leitura);
    QCOMPARE(c->sg1.Cells(col::Visada, 3), leitura.isEmpty() ? QString() : QStringLiteral("VANTE"));
}

void TestDigitalLevelImport::semLeituras_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<bool>("espanhol");
    QTest::addColumn<QString>("mensagem");
    QFile gsi16(dado("gsi16.raw"));
    if (!gsi16.open(QIODevice::ReadOnly))
        qFatal("no GSI-16 fixture");
    const QByteArray bytes16 = gsi16.readAll();
    const QString gsi8 = QStringLiteral(
        "O arquivo %1 não tem leituras no formato GSI-8, o único que o programa importa. "
        "Configure o nível para gravar os dados em GSI-8 e descarregue o arquivo novamente.");
    // A level set to GSI-16 writes 24-character words after a "*": the user
    // is told what the file is and what to set the level to.
    QTest::newRow("GSI-16 download")
        << "gsi16.raw" << bytes16 << false
        << QStringLiteral("O arquivo gsi16.raw está gravado em GSI-16 e não tem leituras no formato "
                          "GSI-8, o único que o programa importa. Configure o nível para gravar os "
                          "dados em GSI-8 e descarregue o arquivo novamente.");
    QTest::newRow("GSI-16, in Spanish")
        << "gsi16.gsi2" << bytes16 << true
        << QStringLiteral("El archivo gsi16.gsi2 está grabado en GSI-16 y no tiene lecturas en el "
                          "formato GSI-8, el único que el programa importa. Configure el nivel para "
                          "grabar los datos en GSI-8 y descargue el archivo nuevamente.");
    QTest::newRow("block lines only")
        << "blocos.raw" << QByteArray("cabeçalho\r\n\r\n410001+?......1 \r\n") << false
        << gsi8.arg("blocos.raw");
    QTest::newRow("empty") << "nada.raw" << QByteArray() << false << gsi8.arg("nada.raw");
    QTest::newRow("line breaks only")
        << "quebras.raw" << QByteArray(100000, '\n') << false << gsi8.arg("quebras.raw");
    QTest::newRow("two bytes of UTF-16 mark")
        << "marca.raw" << QByteArray("\xFE\xFF", 2) << false << gsi8.arg("marca.raw");
    // A text export needs "Upright" lines of a back, fore or intermediate
    // sight; GSI lines are not read from a ".txt".
    QTest::newRow("text without readings")
        << "texto.txt"
        << QByteArray("1\tRN1\t1.5\t25\tInverted\t0\tB\t0\t100\r\n"
                      "110002+00000RN1 32...0+00025000 331..8+00152345 \r\n")
        << false << "O arquivo texto.txt não tem leituras no formato de texto do nível Sprinter.";
}

void TestDigitalLevelImport::semLeituras()
{
    QFETCH(QString, nome);
    QFETCH(QByteArray, conteudo);
    QFETCH(bool, espanhol);
    QFETCH(QString, mensagem);
    if (espanhol)
        Dicionario::global().DefineIdioma(Dicionario::Espanhol);
    const QString livro = livroAberto();
    QVERIFY(importa(grava(nome, conteudo), pressiona({&TForm2::Button3Click})));
    QCOMPARE(plataforma->textos(QStringLiteral("erro")), QStringList{mensagem});
    QCOMPARE(plataforma->Mostradas("TForm2"), 0);
    confereLivroAberto(livro);
}

void TestDigitalLevelImport::arquivosEstranhos_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<int>("leituras");

    QByteArray binario(64 * 1024, Qt::Uninitialized);
    QRandomGenerator gerador(20240601);
    for (char &b : binario)
        b = char(gerador.bounded(256));
    QTest::newRow("binary") << "binario.raw" << binario << -1;

    // A UTF-16 text whose last unit lost a byte: the whole units still read.
    const QString texto = QStringLiteral("110001+00000RN1 83..18+12345678 \r\n"
                                         "110002+00000RN1 32...0+00025000 331..8+00152345 \r\n");
    QByteArray impar("\xFF\xFE", 2);
    impar.append(reinterpret_cast<const char *>(texto.utf16()), texto.size() * 2);
    impar.append('\x41');
    QTest::newRow("UTF-16 of odd length") << "impar.raw" << impar << 1;

    // No line break at all: one line of many words, read as one reading.
    QByteArray semQuebra;
    while (semQuebra.size() < 1 << 20)
        semQuebra += "110002+00000RN1 32...0+00025000 331..8+00152345 ";
    QTest::newRow("no line breaks") << "continuo.raw" << semQuebra << 1;
}

void TestDigitalLevelImport::arquivosEstranhos()
{
    QFETCH(QString, nome);
    QFETCH(QByteArray, conteudo);
    QFETCH(int, leituras);
    const QString caminho = grava(nome, conteudo);
    const bool ok = importa(caminho, pressiona({&TForm2::Button3Click}));
    if (leituras < 0) {
        // Anything may come out of noise but a crash: the message that it
        // holds nothing to import, a finished book, or a conversion error at
        // some line.
        if (plataforma->Mostradas("TForm2") == 0) {
            QVERIFY(ok);
            QCOMPARE(plataforma->textos(QStringLiteral("erro")).size(), 1);
            QCOMPARE(c->sg1.RowCount(), 3);
            return;
        }
        if (!ok) {
            QCOMPARE(plataforma->errosAplicacao().size(), 1);
            QVERIFY(plataforma->errosAplicacao()[0].endsWith(u"is not a valid floating point value"));
        }
        QVERIFY(c->sg1.RowCount() >= 3);
        return;
    }
    QVERIFY(ok);
    QCOMPARE(plataforma->Mostradas("TForm2"), 1);
    // The readings, the start row and the blank row after them.
    QCOMPARE(c->sg1.RowCount(), 2 + std::max(leituras, 1) + 1);
    if (leituras > 0) {
        QCOMPARE(c->sg1.Cells(col::Visada, 2), QStringLiteral("RÉ"));
        QCOMPARE(c->sg1.Cells(col::MiraRe, 2), QStringLiteral("1.52345"));
    }
}

void TestDigitalLevelImport::arquivoGrande()
{
    // About 50 MB in 1000 stretches; the last one is chosen.
    QByteArray bytes;
    bytes.reserve(52 * 1024 * 1024);
    int bloco = 0;
    auto linha = [&](const char *id, const char *resto) {
        bytes += QByteArray::number(110000 + (++bloco % 10000)).rightJustified(6, '0');
        bytes += '+';
        bytes += id;
        bytes += ' ';
        bytes += resto;
        bytes += "\r\n";
    };
    for (int t = 0; t < 1000; ++t) {
        linha("00000RN1", "83..18+12345678 ");
        for (int k = 0; k < 525; ++k) {
            linha("000000P1", "32...0+00025000 331..8+00152345 ");
            linha("000000P2", "32...0+00025000 332..8+00142345 ");
        }
    }
    QVERIFY(bytes.size() > 50 * 1000 * 1000);
    const QString caminho = grava(QStringLiteral("grande.raw"), bytes);
    bytes = QByteArray();
    int trechos = 0;
    QVERIFY(importa(caminho, [&](TForm2 &d) {
        trechos = d.NumTrechos;
        for (int k = 0; k < 1000; ++k)
            d.Button2Click();
        d.Button3Click();
    }));
    QCOMPARE(trechos, 1000);
    QCOMPARE(c->edit3.text, QStringLiteral("Trecho 1000"));
    // The last stretch runs from the last start line to the end, each pair
    // of readings 0.1 m up.
    QCOMPARE(c->sg1.RowCount(), 2 + 1050 + 1);
    QCOMPARE(c->sg1.Cells(col::Altitude, c->sg1.RowCount() - 2), QStringLiteral("175.95678"));
}

void TestDigitalLevelImport::nomesQueOLivroNaoGuarda_data()
{
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QStringList>("nomes"); // rows 1 to 6
    QTest::addColumn<QStringList>("avisos");

    QFile exemplo(dado(QStringLiteral("sprinter.txt")));
    QVERIFY(exemplo.open(QIODevice::ReadOnly));
    const QString texto = DecodificaWindows1252(exemplo.readAll());

    QString longo = texto;
    longo.replace(QStringLiteral("\tP2\t"), QStringLiteral("\tEstaca numero 1000A\t"));
    QTest::newRow("8-bit, a name longer than the book keeps")
        << CodificaWindows1252(longo)
        << QStringList{"RN1", "RN1", "P1", "P1", QString::fromUtf8("Poço"), "Estaca numero 1"}
        << QStringList{QStringLiteral("Linha 6, Nome Mira: \"Estaca numero 1000A\" → \"Estaca numero 1\"")};

    QString outros = texto;
    outros.replace(QStringLiteral("\tP1\t"), QString::fromUtf8("\tóźdź\t"));
    outros.replace(QString::fromUtf8("\tPoço\t"), QString::fromUtf8("\tΔh\t"));
    QByteArray utf16("\xFF\xFE", 2);
    utf16.append(reinterpret_cast<const char *>(outros.utf16()), outros.size() * 2);
    QTest::newRow("UTF-16, characters the book does not keep")
        << utf16 << QStringList{"RN1", "RN1", QString::fromUtf8("ózdz"), QString::fromUtf8("ózdz"), "?h", "P2"}
        << QStringList{QString::fromUtf8("Linha 3, Nome Mira: \"óźdź\" → \"ózdz\""),
                       QString::fromUtf8("Linha 4, Nome Mira: \"óźdź\" → \"ózdz\""),
                       QString::fromUtf8("Linha 5, Nome Mira: \"Δh\" → \"?h\"")};
}

void TestDigitalLevelImport::nomesQueOLivroNaoGuarda()
{
    QFETCH(QByteArray, conteudo);
    QFETCH(QStringList, nomes);
    QFETCH(QStringList, avisos);
    QVERIFY(importa(grava(QStringLiteral("nomes.txt"), conteudo), pressiona({&TForm2::Button3Click})));

    QStringList vistos;
    for (int r = 1; r <= nomes.size(); ++r)
        vistos.append(c->sg1.Cells(col::NomeMira, r));
    QCOMPARE(vistos, nomes);
    // One message for the whole import.
    const QStringList informacoes = plataforma->textos(QStringLiteral("informacao"));
    QCOMPARE(informacoes.size(), 1);
    QCOMPARE(informacoes.first().split(u'\n').mid(2), avisos);
}

QTEST_GUILESS_MAIN(TestDigitalLevelImport)
#include "tst_digital_level_import.moc"
