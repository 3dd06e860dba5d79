/*
 * Tests the cross-sections report over a book filled with two stations. Each layout test builds a
 * TForm8 over the book, lays it out through `pagina` with one shared measurer, and looks up the
 * page's items by element name and detail record index. The handler tests call
 * DetalhesGetFieldValue directly on a chosen record and check the value it returns, the colours it
 * leaves on ppShape1 and the text it leaves on altini. `init` builds and fills a new book before
 * every test and `cleanup` drops it, so edits made to the grid by one test do not reach the next.
 */
#include "base/dictionary.h"
#include "reports/sections_report.h"
#include "reports/support/fixed_pitch_measurer.h"
#include "reports/support/report_books.h"
#include "support/book_builder.h"

#include <QtTest>

using namespace niv;

// Registering Alinhamento as a metatype lets it be a column of the data tables and be read back
// with QFETCH.
Q_DECLARE_METATYPE(Alinhamento)

// The cross-sections report over a book of two stations: station header
// rows, "INÍCIO" rows and their altitude captions, the fixed detail band,
// and the handler's answers field by field.
class TestSectionsReport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void colunas_data();
    void colunas();
    void paginaDeDuasEstacas();
    void respostasDoManipulador_data();
    void respostasDoManipulador();
    void outroIdioma();
    void camposSemFonteNoModelo();
    void visualizacaoMaximizada();

private:
    std::unique_ptr<LivroRelatorio> livro;
    // One measurer is shared by every layout in a test, so the positions the tests compare depend
    // only on it.
    MedidorFixo medidor;
    TCaderneta &c() { return livro->c; }
    // It fills the report's records from the book before laying out, so the page reflects the book
    // as it stands at that moment.
    PaginaMontada pagina(TForm8 &janela)
    {
        PreparaRegistros(janela, c());
        const auto ps = MontaPaginas(janela.r1, medidor);
        // Each check indexes the single page, so more than one page stops the whole run with
        // qFatal rather than failing one test.
        if (ps.size() != 1)
            qFatal("the sections book takes %d pages", int(ps.size()));
        return ps[0];
    }
};

namespace {

// The tests add these offsets to the template's positions. Detail row i starts at Margem +
// Cabecalho + i * AlturaBanda; for example, a text in row 2 has its top at 6.35 + 40.217 + 7.408 +
// 0.132 = 54.107.
constexpr double Margem = 6.35;
constexpr double Cabecalho = 40.217;
constexpr double AlturaBanda = 3.704;

// Texts come in the order Itens returns them, which the column tables expect to be the record
// order.
QStringList coluna(const PaginaMontada &p, const QString &elemento)
{
    QStringList textos;
    for (const ItemPagina *item : p.Itens(elemento))
        textos.append(item->texto);
    return textos;
}

} // namespace

void TestSectionsReport::init()
{
    // Every test starts from the same two-station book, including the cells that outroIdioma
    // rewrites.
    livro = std::make_unique<LivroRelatorio>();
    PreencheSecoes(c());
}

void TestSectionsReport::cleanup()
{
    livro.reset();
}

void TestSectionsReport::colunas_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("cabeca");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<double>("esquerda");
    QTest::addColumn<double>("largura");
    QTest::addColumn<Alinhamento>("alinhamento");
    QTest::addColumn<QStringList>("textos");
    // Station 10 (header, start, back sight, three section points), then
    // station 20 (header, start, back sight, section point, fore sight),
    // then the blank line.
    QTest::newRow("ponto") << "ppDBText6" << "ppLabel7" << "PONTO MIRA" << 13.494 << 35.19 << Alinhamento::Esquerda
                           << QStringList{"ESTACA: 10", "RN-1", "RN-1", "LE", "EIXO", "LD", "ESTACA: 20", "RN-2", "RN-2", "LE", "LD", ""};
    // Each list has twelve entries, one per detail record, and the last one is the blank line.
    QTest::newRow("re") << "ppDBText7" << "ppLabel8" << "FIO RÉ" << 53.711 << 17.198 << Alinhamento::Centro
                        << QStringList{"", "", "1.50000", "", "", "", "", "", "1.40000", "", "", ""};
    QTest::newRow("secao") << "ppDBText8" << "ppLabel9" << "FIO INTERM." << 76.729 << 17.198 << Alinhamento::Centro
                           << QStringList{"", "", "", "1.20000", "1.00000", "1.35000", "", "", "", "1.10000", "", ""};
    QTest::newRow("vante") << "ppDBText9" << "ppLabel10" << "FIO VANTE" << 100.542 << 17.198 << Alinhamento::Centro
                           << QStringList{"", "", "", "", "", "", "", "", "", "", "1.60000", ""};
    // A distance of exactly zero prints here.
    QTest::newRow("distancia") << "ppDBText10" << "ppLabel11" << "DISTÂNCIA AO EIXO" << 142.082 << 19.315
                               << Alinhamento::Direita
                               << QStringList{"", "", "", "-5.00", "0.00", "5.00", "", "", "", "-4.50", "4.50", ""};
    QTest::newRow("altitude") << "ppDBText11" << "ppLabel12" << "ALTITUDE" << 175.155 << 17.198 << Alinhamento::Direita
                              << QStringList{"100.50000", "100.00000", "", "100.30000", "100.50000", "100.15000",
                                             "101.00000", "101.00000", "", "101.30000", "100.80000", ""};
}

void TestSectionsReport::colunas()
{
    QFETCH(QString, campo);
    QFETCH(QString, cabeca);
    QFETCH(QString, titulo);
    QFETCH(double, esquerda);
    QFETCH(double, largura);
    QFETCH(Alinhamento, alinhamento);
    QFETCH(QStringList, textos);
    TForm8 janela(c());
    const PaginaMontada p = pagina(janela);
    const ItemPagina *head = p.Item(cabeca);
    QCOMPARE(head->texto, titulo);
    // Every column heading has the same top: 6.35 + 33.338 + 1.587 = 41.275.
    QCOMPARE(head->area.top(), Margem + 33.338 + 1.587);
    QCOMPARE(coluna(p, campo), textos);
    for (int registro = 0; registro < textos.size(); ++registro) {
        const ItemPagina *item = p.Item(campo, registro);
        // A text sits 0.132 below its band's top and is 3.44 high, so it stays inside the 3.704
        // band.
        QCOMPARE(item->area, QRectF(Margem + esquerda, Margem + Cabecalho + registro * AlturaBanda + 0.132, largura, 3.44));
        QCOMPARE(item->fonte.tamanho, 8.0);
        QCOMPARE(item->alinhamento, alinhamento);
    }
}

void TestSectionsReport::paginaDeDuasEstacas()
{
    TForm8 janela(c());
    const PaginaMontada p = pagina(janela);
    QCOMPARE(p.Item(QStringLiteral("ppLabel2"))->texto, QStringLiteral("RELATÓRIO DE NIVELAMENTO DE SEÇÕES TRANSVERSAIS"));
    QCOMPARE(p.Item(QStringLiteral("ppLabel2"))->fonte.tamanho, 11.0);
    QCOMPARE(p.Item(QStringLiteral("ppLabel13"))->texto, QStringLiteral("QUELVAR"));
    // The closing results belong to the levelling report alone.
    for (const ItemPagina &item : p.itens)
        QVERIFY2(!item.texto.contains(QStringLiteral("Comprimento")), qPrintable(item.nome));

    const QString eixo = QStringLiteral("ALTITUDE NO EIXO:");
    const QString inicial = QStringLiteral("ALTITUDE INICIAL");
    // The caption shows only on station headers and "INÍCIO" rows, and it is empty on every other
    // record.
    QCOMPARE(coluna(p, QStringLiteral("altini")),
             (QStringList{eixo, inicial, "", "", "", "", eixo, inicial, "", "", "", ""}));
    // The caption keeps to its column, between the distance and the
    // altitude, whatever the distance: its words on two lines of small
    // type, right-aligned against the altitude, within the row.
    const QList<QStringList> linhas{{"ALTITUDE NO", "EIXO:"}, {"ALTITUDE", "INICIAL"}};
    for (int registro = 0; registro < linhas.size(); ++registro) {
        const ItemPagina *legenda = p.Item(QStringLiteral("altini"), registro);
        QCOMPARE(legenda->linhas, linhas[registro]);
        QVERIFY(!legenda->recorta);
        // Unlike the texts, the caption fills its band from its top. It spans 162.719 to 173.302
        // past the margin, which ends before the altitude column at 175.155.
        QCOMPARE(legenda->area, QRectF(Margem + 162.719, Margem + Cabecalho + registro * AlturaBanda, 10.583, AlturaBanda));
        QCOMPARE(legenda->alinhamento, Alinhamento::Direita);
        // Both lines of small type must fit in one band, because the band does not grow.
        QVERIFY(2 * legenda->alturaLinha <= AlturaBanda);
    }

    const Cor prata = Cor::Prata();
    const Cor branca = Cor::Branca();
    QList<Cor> sombras;
    // Pen and brush always match, so one colour per row describes the shading.
    for (const ItemPagina *forma : p.Itens(QStringLiteral("ppShape1"))) {
        QCOMPARE(forma->corCaneta, forma->corPincel);
        // The band does not grow.
        QCOMPARE(forma->area.height(), AlturaBanda);
        sombras.append(forma->corPincel);
    }
    // Station headers and back-sight rows are silver and every other row is white, including the
    // blank last line.
    QCOMPARE(sombras, (QList<Cor>{prata, branca, prata, branca, branca, branca, prata, branca, prata, branca, branca, branca}));
}

void TestSectionsReport::respostasDoManipulador_data()
{
    QTest::addColumn<int>("linha");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<ValorCampo>("esperado");
    QTest::addColumn<Cor>("sombra");
    QTest::addColumn<QString>("legenda");
    const Cor prata = Cor::Prata();
    // The test paints the shape in this colour before calling the handler, so expecting it means
    // the handler left the colour alone.
    const Cor nenhuma{1, 2, 3}; // left as it was
    const auto texto = [](const char *t) { return ValorCampo(QString::fromUtf8(t)); };
    // Row 1: the header of station 10, whose row count (5) sits in column 3.
    QTest::newRow("estaca: ponto") << 1 << "$Ponto_Mira" << texto("ESTACA: 10") << prata << "?";
    QTest::newRow("estaca: re") << 1 << "$Fio_Re" << texto("") << nenhuma << "?";
    // The row count stored in this column is not printed on the header row.
    QTest::newRow("estaca: contagem nao sai") << 1 << "$Fio_Intermediario" << texto("") << nenhuma << "?";
    QTest::newRow("estaca: altitude do eixo") << 1 << "$Altitude" << ValorCampo(100.5L) << nenhuma << "ALTITUDE NO EIXO:";
    QTest::newRow("inicio: ponto") << 2 << "$Ponto_Mira" << texto("RN-1") << Cor::Branca() << "?";
    QTest::newRow("inicio: altitude") << 2 << "$Altitude" << ValorCampo(100.0L) << nenhuma << "ALTITUDE INICIAL";
    QTest::newRow("re: sombra") << 3 << "$Fio_Re" << ValorCampo(1.5L) << prata << "?";
    QTest::newRow("secao: sem re") << 4 << "$Fio_Re" << texto("") << Cor::Branca() << "?";
    QTest::newRow("secao: altitude sem legenda") << 4 << "$Altitude" << ValorCampo(100.3L) << nenhuma << "";
    QTest::newRow("secao: distancia") << 4 << "$Distancia" << ValorCampo(-5.0L) << nenhuma << "?";
    QTest::newRow("progressiva nunca") << 4 << "$Progressiva" << texto("") << nenhuma << "?";
    QTest::newRow("observacao nunca") << 4 << "$Observação" << texto("") << nenhuma << "?";
    QTest::newRow("nome desconhecido") << 4 << "$Cota" << texto("") << nenhuma << "?";
    // Row 12 gives empty text and clears the caption to "" without touching the colour.
    QTest::newRow("alem da ultima linha") << 12 << "$Altitude" << texto("") << nenhuma << "";
}

void TestSectionsReport::respostasDoManipulador()
{
    QFETCH(int, linha);
    QFETCH(QString, campo);
    QFETCH(ValorCampo, esperado);
    QFETCH(Cor, sombra);
    QFETCH(QString, legenda);
    TForm8 janela(c());
    // These presets let each row show what the handler changed: "?" and {1,2,3} survive only where
    // it left them alone.
    janela.ppShape1()->corPincel = janela.ppShape1()->corCaneta = Cor{1, 2, 3};
    janela.altini()->texto = QStringLiteral("?");
    // The table counts rows from 1, while the record index counts from 0.
    janela.Detalhes.SetRecordIndex(linha - 1);
    const ValorCampo valor = janela.DetalhesGetFieldValue(campo);
    // When the check fails, its message describes the value that was actually returned.
    QVERIFY2(valor == esperado, qPrintable(Descreve(valor)));
    QCOMPARE(janela.ppShape1()->corPincel, sombra);
    QCOMPARE(janela.ppShape1()->corCaneta, sombra);
    QCOMPARE(janela.altini()->texto, legenda);
}

void TestSectionsReport::outroIdioma()
{
    // The grid shows the kinds in the interface's language, here with the
    // blanks a typed cell may keep; the report still knows its rows.
    Dicionario::global().DefineIdioma(Dicionario::Espanhol);
    // Row 2 ("INÍCIO", padded with blanks) and row 3 ("RÉ") are rewritten in the Spanish form. The
    // expected captions and the silver back-sight row show that these kinds are still recognised.
    c().sg1.SetCells(col::Visada, 2, QStringLiteral(" ") + Traduz(QStringLiteral("INÍCIO")) + QStringLiteral(" "));
    c().sg1.SetCells(col::Visada, 3, Traduz(QStringLiteral("RÉ")));
    TForm8 janela(c());
    const PaginaMontada p = pagina(janela);
    QCOMPARE(p.Item(QStringLiteral("altini"), 0)->texto, QStringLiteral("ALTITUD EN EL EJE:"));
    QCOMPARE(p.Item(QStringLiteral("altini"), 1)->texto, QStringLiteral("ALTITUD INICIAL"));
    QCOMPARE(p.Item(QStringLiteral("ppDBText6"), 0)->texto, Traduz(QStringLiteral("ESTACA")) + QStringLiteral(": 10"));
    // Index 2 is the back-sight row of station 10, which stays silver.
    QCOMPARE(p.Item(QStringLiteral("ppShape1"), 2)->corPincel, Cor::Prata());
    // The layout itself is not translated.
    QCOMPARE(p.Item(QStringLiteral("ppLabel7"))->texto, QStringLiteral("PONTO MIRA"));
}

void TestSectionsReport::camposSemFonteNoModelo()
{
    // A template that places the progressive and the notes on this report.
    TForm8 janela(c());
    LayoutRelatorio &layout = janela.r1.Layout();
    // Each field gets a copy of the altitude element added to the detail band. The copy takes a
    // name built from the current element count, so the two names differ.
    for (const char *campo : {"$Progressiva", "$Observação"}) {
        Elemento e = *layout.Procura(QStringLiteral("ppDBText11"));
        e.nome = QStringLiteral("extra%1").arg(layout.NumeroElementos());
        e.campo = QString::fromUtf8(campo);
        // The format is cleared so that no numeric format is applied to these fields.
        e.formato.clear();
        layout.Adiciona(TipoBanda::Detalhe, e);
    }
    const PaginaMontada p = pagina(janela);
    // Every added item must print empty text, whatever field it names.
    for (const ItemPagina &item : p.itens)
        if (item.nome.startsWith(QStringLiteral("extra")))
            QCOMPARE(item.texto, QString());
}

void TestSectionsReport::visualizacaoMaximizada()
{
    TForm8 janela(c());
    // The template names the hook that runs when the preview window is created. Calling
    // PreviewFormCreate on a test window must leave that window maximised.
    QCOMPARE(janela.r1.Layout().aoCriarVisualizacao, QStringLiteral("r1PreviewFormCreate"));
    JanelaVisualizacaoTeste previa;
    janela.r1.PreviewFormCreate(previa);
    QCOMPARE(previa.estado, JanelaVisualizacao::Estado::Maximizada);
}

// The runner needs no GUI application, since these tests only lay out pages and call the handler.
QTEST_GUILESS_MAIN(TestSectionsReport)
#include "tst_sections_report.moc"
