/*
 * Tests the levelling report that Tform5 builds over field books from the report support helpers.
 * Each layout test fills a book, creates the window on it, sets the record counts as the report
 * command would and lays out the pages with the fixed-pitch measurer. It then finds elements by
 * their layout names and checks their area relative to the page margin, font, alignment and
 * printed text. Other tests call the detail and header field handlers directly, for the value
 * rule, the back-sight shading and the header fields. The last two check how a user template
 * replaces the built-in layout, or leaves it in place when loading fails.
 */
#include "base/dictionary.h"
#include "base/errors.h"
#include "reports/levelling_report.h"
#include "reports/support/fixed_pitch_measurer.h"
#include "reports/support/report_books.h"
#include "reports/template_file.h"
#include "support/book_builder.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace niv;

// Lets Alinhamento be carried in the data table of colunasDoDetalhe.
Q_DECLARE_METATYPE(Alinhamento)

// The levelling report over real field books: every element where the
// layout puts it, with the text it prints, page by page; the value rule, the
// shading and the header fields of the handlers.
class TestLevellingReport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void livroNovo();
    void cabecalhoDaPagina();
    void colunasDoDetalhe_data();
    void colunasDoDetalhe();
    void reVanteComESemDistribuicao_data();
    void reVanteComESemDistribuicao();
    void metodoDuplo();
    void variasPaginas();
    void regraDeValor_data();
    void regraDeValor();
    void sombreamento_data();
    void sombreamento();
    void camposDoCabecalho_data();
    void camposDoCabecalho();
    void altitudeSegueCb1NoMomentoDoPedido();
    void separadorDeMilharDoSistema_data();
    void separadorDeMilharDoSistema();
    void modeloDoUsuarioSubstituiOEmbutido();
    void modeloInexistenteMantemOEmbutido();

private:
    // Rebuilt in init for every function and data row, so no test sees rows or header fields left
    // by another.
    std::unique_ptr<LivroRelatorio> livro;
    // Fixed widths make the wrapping of notes, and so the band heights, predictable in
    // variasPaginas.
    MedidorFixo medidor;

    TCaderneta &c() { return livro->c; }
    std::vector<PaginaMontada> paginas(Tform5 &janela)
    {
        // The record counts are set before every layout, so they follow sg1's row count at the
        // moment of the call.
        PreparaRegistros(janela, c());
        return MontaPaginas(janela.r1, medidor);
    }
};

namespace {

// Margem is added to every expected left and top. Cabecalho is the height above the first detail
// band, and AlturaBanda is the detail band's height when no note wraps.
constexpr double Margem = 6.35;
constexpr double Cabecalho = 46.567;
constexpr double AlturaBanda = 3.704;
// Where the detail band of a record starts when every band above kept its height.
double topoDoRegistro(int registro) { return Margem + Cabecalho + registro * AlturaBanda; }

void confereArea(const ItemPagina *item, double esquerda, double topo, double largura, double altura)
{
    // Lefts are passed relative to the margin and tops already absolute; a null item fails here
    // before any dereference.
    QVERIFY(item);
    QCOMPARE(item->area.left(), Margem + esquerda);
    QCOMPARE(item->area.top(), topo);
    QCOMPARE(item->area.width(), largura);
    QCOMPARE(item->area.height(), altura);
}

// The texts of a detail column, record by record.
QStringList coluna(const PaginaMontada &p, const QString &elemento)
{
    QStringList textos;
    // Itens gives one item per printed record, in record order, as the record-by-record lists
    // below require.
    for (const ItemPagina *item : p.Itens(elemento))
        textos.append(item->texto);
    return textos;
}

QList<Cor> sombras(const PaginaMontada &p)
{
    QList<Cor> cores;
    // ppShape1 is the detail band's rectangle. qFatal aborts the whole run if its fill and outline
    // ever differ, since each band is checked by one colour.
    for (const ItemPagina *item : p.Itens(QStringLiteral("ppShape1"))) {
        if (!(item->corPincel == item->corCaneta))
            qFatal("brush and pen differ");
        cores.append(item->corPincel);
    }
    return cores;
}

// Silver marks a record with a back-sight reading, and white marks every other record.
const Cor Prata = Cor::Prata();
const Cor Branca = Cor::Branca();

} // namespace

void TestLevellingReport::init()
{
    livro = std::make_unique<LivroRelatorio>();
}

void TestLevellingReport::cleanup()
{
    livro.reset();
}

void TestLevellingReport::livroNovo()
{
    Tform5 janela(c());
    const auto ps = paginas(janela);
    // A new book holds the start and the first back sight. With sg1's header row that gives three
    // records, the last one blank.
    QCOMPARE(ps.size(), size_t(1));
    const PaginaMontada &p = ps[0];
    // The start, the first back sight and the blank line past the last row.
    QCOMPARE(p.Registros(), (std::vector<int>{0, 1, 2}));
    // Only the start has a progressive and an altitude: 0.00 and the new book's 500.00000.
    QCOMPARE(coluna(p, QStringLiteral("ppDBText15")), (QStringList{"0.00", "", ""}));
    QCOMPARE(coluna(p, QStringLiteral("ppDBText16")), (QStringList{"500.00000", "", ""}));
    for (const char *vazia : {"ppDBText10", "ppDBText11", "ppDBText12", "ppDBText13", "ppDBText14", "ppDBText17"})
        QCOMPARE(coluna(p, QString::fromLatin1(vazia)), (QStringList{"", "", ""}));
    QCOMPARE(sombras(p), (QList<Cor>{Branca, Branca, Branca}));
    // The rectangle starts 12.7 right of the margin on every record, and no band grows, since no
    // note wraps.
    for (int registro = 0; registro < 3; ++registro)
        confereArea(p.Item(QStringLiteral("ppShape1"), registro), 12.7, topoDoRegistro(registro), 179.652, AlturaBanda);
    // A book never saved prints the new book's name; the closing fields
    // print nothing while the error is not distributed.
    QCOMPARE(p.Item(QStringLiteral("ppDBText5"))->texto, QStringLiteral("semnome.niv"));
    // These are the closing fields that print empty while the error is not distributed.
    for (const char *fechamento : {"ppDBText6", "ppDBText7", "ppDBText8", "ppDBText9"})
        QCOMPARE(p.Item(QString::fromLatin1(fechamento))->texto, QString());
}

void TestLevellingReport::cabecalhoDaPagina()
{
    Tform5 janela(c());
    // The print date and the locale are fixed, so the date variable's text can be compared
    // exactly.
    janela.r1.DataImpressao = QDate(2024, 3, 5);
    janela.r1.Localidade = QLocale(QLocale::Portuguese, QLocale::Brazil);
    const PaginaMontada p = paginas(janela).at(0);
    // Page width and height, in the same unit as every area below.
    QCOMPARE(p.largura, 210.0);
    QCOMPARE(p.altura, 297.0);

    struct Esperado
    {
        const char *nome;
        const char *texto;
        double esquerda, topo, largura, altura, pontos;
        bool negrito;
        Alinhamento alinhamento;
    };
    // The bottom of the body area, where the footer begins. ppLine5, ppLine6 and ppDBText18 are
    // placed from it.
    const double rodape = 297 - Margem - 17.463;
    // Tops in this table are relative to the margin, and Margem is added to them when they are
    // checked. ppDBText6 to ppDBText9 print nothing because this book does not distribute the
    // error.
    const Esperado esperados[] = {
        {"ppDBText1", "Topografia Exemplo Ltda.", 13.229, 8.202, 112.712, 4.233, 10, false, Alinhamento::Esquerda},
        {"ppLabel1", "Data:", 126.206, 8.202, 9.525, 4.233, 10, false, Alinhamento::Esquerda},
        {"ppSystemVariable1", "05/03/2024", 135.731, 8.202, 19.844, 4.233, 10, false, Alinhamento::Esquerda},
        {"ppSystemVariable2", "Página 1 de 1", 155.84, 8.202, 38.1, 4.233, 10, false, Alinhamento::Direita},
        {"ppLabel2", "RELATÓRIO DE NIVELAMENTO", 12.7, 14.817, 181.24, 4.763, 11, true, Alinhamento::Centro},
        {"ppLabel3", "Cliente:", 13.229, 20.108, 14.023, 3.175, 8, false, Alinhamento::Esquerda},
        {"ppDBText2", "Prefeitura de Campinas", 27.781, 20.108, 166.159, 3.175, 8, false, Alinhamento::Esquerda},
        {"ppLabel4", "Obra:", 13.229, 23.283, 14.023, 3.175, 8, false, Alinhamento::Esquerda},
        {"ppDBText3", "Rua das Flores", 27.781, 23.283, 166.159, 3.175, 8, false, Alinhamento::Esquerda},
        {"ppLabel5", "Trecho:", 13.229, 26.458, 14.023, 3.175, 8, false, Alinhamento::Esquerda},
        {"ppDBText4", "Estaca 0 a 12", 27.781, 26.458, 166.159, 3.175, 8, false, Alinhamento::Esquerda},
        {"ppLabel6", "Arquivo:", 13.229, 29.633, 14.023, 3.175, 8, false, Alinhamento::Esquerda},
        {"ppDBText6", "", 13.229, 32.808, 88.371, 3.175, 8, false, Alinhamento::Esquerda},
        {"ppDBText7", "", 102.129, 32.808, 91.811, 3.175, 8, false, Alinhamento::Esquerda},
        {"ppDBText8", "", 13.229, 35.983, 88.371, 3.175, 8, false, Alinhamento::Esquerda},
        {"ppDBText9", "", 102.129, 35.983, 91.811, 3.175, 8, false, Alinhamento::Esquerda},
    };
    for (const Esperado &e : esperados) {
        const ItemPagina *item = p.Item(QString::fromLatin1(e.nome));
        QVERIFY2(item, e.nome);
        QCOMPARE(item->texto, QString::fromUtf8(e.texto));
        confereArea(item, e.esquerda, Margem + e.topo, e.largura, e.altura);
        // Every header element uses the same face, in black, and differs only in size, weight and
        // alignment.
        QCOMPARE(item->fonte.familia, QStringLiteral("Arial"));
        QCOMPARE(item->fonte.tamanho, e.pontos);
        QCOMPARE(item->fonte.negrito, e.negrito);
        QCOMPARE(item->fonte.cor, Cor::Preta());
        QCOMPARE(item->alinhamento, e.alinhamento);
    }
    // Double lines across the page: two in the header's top, two framing the
    // column heads, two in the footer.
    const std::pair<const char *, double> linhas[] = {{"ppLine1", Margem + 6.615}, {"ppLine2", Margem + 13.229},
                                                     {"ppLine3", Margem + 39.688}, {"ppLine4", Margem + 45.508},
                                                     {"ppLine5", rodape + 0.265}, {"ppLine6", rodape + 6.879}};
    for (const auto &[nome, topo] : linhas) {
        const ItemPagina *linha = p.Item(QString::fromLatin1(nome));
        confereArea(linha, 12.7, topo, 181.24, 0.529);
        QVERIFY(linha->linhaDupla);
        QVERIFY(!linha->vertical);
    }
    // The footer: the company at the left, the product family's name at the right margin.
    confereArea(p.Item(QStringLiteral("ppDBText18")), 13.229, rodape + 1.852, 120.121, 4.233);
    QCOMPARE(p.Item(QStringLiteral("ppDBText18"))->texto, QStringLiteral("Topografia Exemplo Ltda."));
    const ItemPagina *familia = p.Item(QStringLiteral("ppLabel15"));
    QCOMPARE(familia->texto, QStringLiteral("QUELVAR"));
    // Right-aligned and ending exactly at the right margin, whatever the text's length.
    QCOMPARE(familia->area.right(), 210 - Margem);
    QCOMPARE(familia->alinhamento, Alinhamento::Direita);
}

void TestLevellingReport::colunasDoDetalhe_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("cabeca");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<double>("esquerda");
    QTest::addColumn<double>("largura");
    QTest::addColumn<Alinhamento>("alinhamento");
    QTest::addColumn<QStringList>("textos");

    // The worked example with the error distributed, record by record: the
    // start, back sight A, fore sight B, back sight B, fore sight C, blank.
    QTest::newRow("ponto") << "ppDBText10" << "ppLabel7" << "PONTO MIRA" << 13.229 << 24.342 << Alinhamento::Esquerda
                           << QStringList{"A", "A", "B", "B", "C", ""};
    QTest::newRow("re") << "ppDBText11" << "ppLabel8" << "FIO RÉ" << 39.952 << 17.198 << Alinhamento::Centro
                        << QStringList{"", "1.50000", "", "1.30000", "", ""};
    QTest::newRow("intermediaria") << "ppDBText12" << "ppLabel9" << "FIO INTERM." << 59.796 << 17.198
                                   << Alinhamento::Centro << QStringList{"", "", "", "", "", ""};
    QTest::newRow("vante") << "ppDBText13" << "ppLabel10" << "FIO VANTE" << 80.169 << 17.198 << Alinhamento::Centro
                           << QStringList{"", "", "1.20000", "", "1.10000", ""};
    QTest::newRow("distancia") << "ppDBText14" << "ppLabel11" << "DISTÂNCIA" << 100.013 << 16.14 << Alinhamento::Direita
                               << QStringList{"", "50.00", "50.00", "75.00", "75.00", ""};
    // The progressive adds back and fore distances: 50 + 50 = 100.00 at B, then 100 + 75 + 75 =
    // 250.00 at C.
    QTest::newRow("progressiva") << "ppDBText15" << "ppLabel12" << "PROGRESSIVA" << 119.327 << 19.579
                                 << Alinhamento::Direita << QStringList{"0.00", "", "100.00", "", "250.00", ""};
    // With the 10 mm error spread over 250 m in proportion to the progressive, B at 100 m gets
    // 500.300 + 0.010 × 100 / 250 = 500.30400, and C at 250 m reaches the closing 500.51000.
    QTest::newRow("altitude") << "ppDBText16" << "ppLabel13" << "ALTITUDE" << 141.552 << 17.198 << Alinhamento::Direita
                              << QStringList{"500.00000", "", "500.30400", "", "500.51000", ""};
    QTest::newRow("observacoes") << "ppDBText17" << "ppLabel14" << "OBSERVAÇÕES" << 161.396 << 32.279
                                 << Alinhamento::Esquerda << QStringList{"", "", "marco de concreto", "", "", ""};
}

void TestLevellingReport::colunasDoDetalhe()
{
    QFETCH(QString, campo);
    QFETCH(QString, cabeca);
    QFETCH(QString, titulo);
    QFETCH(double, esquerda);
    QFETCH(double, largura);
    QFETCH(Alinhamento, alinhamento);
    QFETCH(QStringList, textos);
    PreencheReVante(c(), true);
    Tform5 janela(c());
    const PaginaMontada p = paginas(janela).at(0);

    const ItemPagina *head = p.Item(cabeca);
    QCOMPARE(head->texto, titulo);
    QCOMPARE(head->fonte.tamanho, 8.0);
    QCOMPARE(head->alinhamento, alinhamento);
    // The column heads sit 1.587 below ppLine3, the line that opens the head row.
    QCOMPARE(head->area.top(), Margem + 39.688 + 1.587);
    QCOMPARE(coluna(p, campo), textos);
    for (int registro = 0; registro < textos.size(); ++registro) {
        const ItemPagina *item = p.Item(campo, registro);
        // Each field is inset 0.132 from its band's top and is 3.44 tall, leaving 0.132 below it
        // in the 3.704 band.
        confereArea(item, esquerda, topoDoRegistro(registro) + 0.132, largura, 3.44);
        QCOMPARE(item->fonte.tamanho, 8.0);
        QCOMPARE(item->fonte.familia, QStringLiteral("Arial"));
        QCOMPARE(item->alinhamento, alinhamento);
        QVERIFY(!item->recorta);
    }
}

void TestLevellingReport::reVanteComESemDistribuicao_data()
{
    QTest::addColumn<bool>("distribui");
    QTest::addColumn<QStringList>("fechamento");
    QTest::addColumn<QStringList>("altitudes");
    QTest::newRow("distribuindo o erro")
        << true
        << QStringList{"Comprimento:   250.00 m.", "Erro:   10.00 mm.", "Alt. Fechamento: 500.51", "Precisão:   20.00 mm raiz de k"}
        << QStringList{"500.00000", "", "500.30400", "", "500.51000", ""};
    // Without distribution, all four closing fields are empty and the altitudes are the raw ones:
    // B 500.30000, C 500.50000.
    QTest::newRow("sem distribuir") << false << QStringList{"", "", "", ""}
                                    << QStringList{"500.00000", "", "500.30000", "", "500.50000", ""};
}

void TestLevellingReport::reVanteComESemDistribuicao()
{
    QFETCH(bool, distribui);
    QFETCH(QStringList, fechamento);
    QFETCH(QStringList, altitudes);
    PreencheReVante(c(), distribui);
    Tform5 janela(c());
    const PaginaMontada p = paginas(janela).at(0);
    QCOMPARE((QStringList{p.Item(QStringLiteral("ppDBText6"))->texto, p.Item(QStringLiteral("ppDBText7"))->texto,
                          p.Item(QStringLiteral("ppDBText8"))->texto, p.Item(QStringLiteral("ppDBText9"))->texto}),
             fechamento);
    QCOMPARE(coluna(p, QStringLiteral("ppDBText16")), altitudes);
    // Back sights on silver, everything else on white.
    QCOMPARE(sombras(p), (QList<Cor>{Branca, Prata, Branca, Prata, Branca, Branca}));
}

void TestLevellingReport::metodoDuplo()
{
    PreencheMetodoDuplo(c());
    Tform5 janela(c());
    const PaginaMontada p = paginas(janela).at(0);
    // Both back sights (RÉ and RÉ2) are shaded. The intermediate i gets 500.00 + 1.50 − 1.00 =
    // 500.50000.
    QCOMPARE(coluna(p, QStringLiteral("ppDBText10")), (QStringList{"A", "A", "i", "B", "B", "A", ""}));
    QCOMPARE(coluna(p, QStringLiteral("ppDBText11")), (QStringList{"", "1.50000", "", "", "", "1.51000", ""}));
    QCOMPARE(coluna(p, QStringLiteral("ppDBText12")), (QStringList{"", "", "1.00000", "", "", "", ""}));
    QCOMPARE(coluna(p, QStringLiteral("ppDBText13")), (QStringList{"", "", "", "1.20000", "1.21000", "", ""}));
    QCOMPARE(coluna(p, QStringLiteral("ppDBText14")), (QStringList{"", "30.00", "", "30.00", "31.00", "31.00", ""}));
    QCOMPARE(coluna(p, QStringLiteral("ppDBText16")), (QStringList{"500.00000", "", "500.50000", "", "", "500.30000", ""}));
    QCOMPARE(sombras(p), (QList<Cor>{Branca, Prata, Branca, Branca, Branca, Prata, Branca}));
}

void TestLevellingReport::variasPaginas()
{
    // The book is long enough that more than four pages result and at least ten notes wrap, as
    // checked below.
    PreencheLongo(c(), 300);
    Tform5 janela(c());
    const auto ps = paginas(janela);
    QVERIFY(ps.size() > 4);
    const double topoCorpo = Margem + Cabecalho;
    const double baseCorpo = 297 - Margem - 17.463;
    int proximo = 0;
    int linhasDeNotas = 0;
    for (const PaginaMontada &p : ps) {
        // Each page numbers itself against the total page count of the same layout.
        QCOMPARE(p.Item(QStringLiteral("ppSystemVariable2"))->texto,
                 QStringLiteral("Página %1 de %2").arg(p.numero).arg(ps.size()));
        QCOMPARE(p.Item(QStringLiteral("ppLabel2"))->texto, QStringLiteral("RELATÓRIO DE NIVELAMENTO"));
        QCOMPARE(p.Item(QStringLiteral("ppLabel15"))->texto, QStringLiteral("QUELVAR"));
        QCOMPARE(p.Item(QStringLiteral("ppLine6"))->area.top(), baseCorpo + 6.879);
        // Every record once, in order, each band whole between header and footer.
        double y = topoCorpo;
        for (int registro : p.Registros()) {
            QCOMPARE(registro, proximo++);
            const ItemPagina *forma = p.Item(QStringLiteral("ppShape1"), registro);
            const ItemPagina *nota = p.Item(QStringLiteral("ppDBText17"), registro);
            // Positions are sums of band heights, so they are compared within a tolerance and not
            // exactly.
            QVERIFY(qAbs(forma->area.top() - y) < 1e-9);
            QVERIFY(forma->area.bottom() <= baseCorpo + 1e-9);
            // Record r prints sg1 row r + 1, since row 0 is the header.
            QCOMPARE(nota->texto, c().sg1.Cells(col::Observacoes, registro + 1));
            QVERIFY(nota->area.bottom() <= forma->area.bottom() + 1e-9);
            // Joining the wrapped lines with single spaces gives the note back, so wrapping breaks
            // only at spaces and loses no text.
            QCOMPARE(nota->linhas.join(u' '), nota->texto);
            // The band grows with the note's lines.
            QCOMPARE(forma->area.height(), std::max(AlturaBanda, 0.132 * 2 + nota->linhas.size() * medidor.AlturaLinha(nota->fonte)));
            linhasDeNotas += nota->linhas.size() > 1;
            y = forma->area.bottom();
        }
        // The page is full: the next band would not fit.
        if (p.numero < int(ps.size()))
            QVERIFY(y + AlturaBanda > baseCorpo - 7);
    }
    // The records run 0 to RowCount − 1 across all pages, which matches the count that
    // PreparaRegistros set.
    QCOMPARE(proximo, c().sg1.RowCount());
    QVERIFY(linhasDeNotas >= 10);
}

void TestLevellingReport::regraDeValor_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("celula");
    QTest::addColumn<ValorCampo>("esperado");
    // A numeric column gives a long double when its trimmed cell reads as a number, and gives
    // empty text when the cell is empty. Any other cell, a decimal comma included, is passed on as
    // its text.
    QTest::newRow("leitura") << "$Fio_Re" << col::MiraRe << "1.50000" << ValorCampo(1.5L);
    QTest::newRow("vazia") << "$Fio_Re" << col::MiraRe << "" << ValorCampo(QString());
    QTest::newRow("com brancos") << "$Distancia" << col::DistParcial << " 42.50 " << ValorCampo(42.5L);
    QTest::newRow("negativa") << "$Fio_Intermediario" << col::MiraInterm << "-0.25" << ValorCampo(-0.25L);
    QTest::newRow("texto numa coluna de numeros") << "$Fio_Vante" << col::MiraVante << "abc" << ValorCampo(QStringLiteral("abc"));
    QTest::newRow("virgula decimal") << "$Progressiva" << col::Progressiva << "1,5" << ValorCampo(QStringLiteral("1,5"));
    QTest::newRow("altitude") << "$Altitude" << col::Altitude << "500.30000" << ValorCampo(500.3L);
    // A point name or a note keeps its text even when it reads as a number.
    QTest::newRow("ponto 0012") << "$Ponto_Mira" << col::NomeMira << "0012" << ValorCampo(QStringLiteral("0012"));
    QTest::newRow("nota 1E3") << "$Observação" << col::Observacoes << "1E3" << ValorCampo(QStringLiteral("1E3"));
    // Detail field names are matched with case. An unknown one gives empty text, while the header
    // handler gives no value at all.
    QTest::newRow("nome desconhecido") << "$Fio_re" << col::MiraRe << "1.50000" << ValorCampo(QString());
}

void TestLevellingReport::regraDeValor()
{
    QFETCH(QString, campo);
    QFETCH(int, coluna);
    QFETCH(QString, celula);
    QFETCH(ValorCampo, esperado);
    // sg1 row 1 is record 0, which is selected before the handler is asked.
    c().sg1.SetCells(coluna, 1, celula);
    Tform5 janela(c());
    janela.Detalhes.SetRecordIndex(0);
    const ValorCampo valor = janela.DetalhesGetFieldValue(campo);
    // The values are compared with ==, and both are described when they differ.
    QVERIFY2(valor == esperado, qPrintable(Descreve(valor) + QStringLiteral(" instead of ") + Descreve(esperado)));
}

void TestLevellingReport::sombreamento_data()
{
    QTest::addColumn<QString>("re");
    QTest::addColumn<Cor>("cor");
    QTest::newRow("leitura de re") << "1.50000" << Prata;
    QTest::newRow("sem leitura") << "" << Branca;
    // Any text in the back-sight cell shades the band, even text that is not a number.
    QTest::newRow("texto qualquer") << "x" << Prata;
}

void TestLevellingReport::sombreamento()
{
    QFETCH(QString, re);
    QFETCH(Cor, cor);
    c().sg1.SetCells(col::MiraRe, 2, re);
    Tform5 janela(c());
    // The other fields leave the shading alone.
    janela.Detalhes.SetRecordIndex(1);
    // A colour that neither handler sets, so any change by the other fields would show.
    janela.ppShape1()->corPincel = janela.ppShape1()->corCaneta = Cor{1, 2, 3};
    janela.DetalhesGetFieldValue(QStringLiteral("$Ponto_Mira"));
    janela.DetalhesGetFieldValue(QStringLiteral("$Altitude"));
    QCOMPARE(janela.ppShape1()->corPincel, (Cor{1, 2, 3}));
    janela.DetalhesGetFieldValue(QStringLiteral("$Fio_Re"));
    // Only the back-sight field sets the shading, and it sets brush and pen alike.
    QCOMPARE(janela.ppShape1()->corPincel, cor);
    QCOMPARE(janela.ppShape1()->corCaneta, cor);
}

void TestLevellingReport::camposDoCabecalho_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<ValorCampo>("semDistribuir");
    QTest::addColumn<ValorCampo>("distribuindo");
    const auto texto = [](const char *t) { return ValorCampo(QString::fromUtf8(t)); };
    QTest::newRow("empresa") << "$Empresa" << texto("Topografia Exemplo Ltda.") << texto("Topografia Exemplo Ltda.");
    QTest::newRow("cliente") << "$Cliente" << texto("Prefeitura de Campinas") << texto("Prefeitura de Campinas");
    QTest::newRow("obra") << "$Obra" << texto("Rua das Flores") << texto("Rua das Flores");
    QTest::newRow("trecho") << "$Trecho" << texto("Estaca 0 a 12") << texto("Estaca 0 a 12");
    QTest::newRow("arquivo") << "$Arquivo" << texto("/obras/rua.niv") << texto("/obras/rua.niv");
    QTest::newRow("comprimento") << "$Comprimento" << texto("") << texto("Comprimento:   250.00 m.");
    QTest::newRow("erro") << "$Erro" << texto("") << texto("Erro:   10.00 mm.");
    QTest::newRow("fechamento") << "$Altitude_de_Fechamento" << texto("") << texto("Alt. Fechamento: 500.51");
    QTest::newRow("precisao") << "$Precisão" << texto("") << texto("Precisão:   20.00 mm raiz de k");
    // Unknown header names, and names that differ only in case, give no value at all.
    QTest::newRow("desconhecido") << "$Data" << ValorCampo() << ValorCampo();
    QTest::newRow("caixa diferente") << "$empresa" << ValorCampo() << ValorCampo();
}

void TestLevellingReport::camposDoCabecalho()
{
    QFETCH(QString, campo);
    QFETCH(ValorCampo, semDistribuir);
    QFETCH(ValorCampo, distribuindo);
    PreencheReVante(c(), true);
    // The file name is printed as it stands, full path included.
    c().NomeArquivo = QStringLiteral("/obras/rua.niv");
    Tform5 janela(c());
    // cb1 is read at the moment of the request; the results stay computed.
    c().cb1.checked = false;
    // The same window answers both requests; only cb1 changes between them.
    ValorCampo valor = janela.CabecalhoGetFieldValue(campo);
    QVERIFY2(valor == semDistribuir, qPrintable(Descreve(valor)));
    c().cb1.checked = true;
    valor = janela.CabecalhoGetFieldValue(campo);
    QVERIFY2(valor == distribuindo, qPrintable(Descreve(valor)));
}

void TestLevellingReport::altitudeSegueCb1NoMomentoDoPedido()
{
    PreencheReVante(c(), true);
    Tform5 janela(c());
    janela.Detalhes.SetRecordIndex(2);
    // Record 2 is fore sight B: 500.304 with distribution, and 500.3 once cb1 is cleared, without
    // running Calcula again.
    QVERIFY(janela.DetalhesGetFieldValue(QStringLiteral("$Altitude")) == ValorCampo(500.304L));
    c().cb1.checked = false;
    QVERIFY(janela.DetalhesGetFieldValue(QStringLiteral("$Altitude")) == ValorCampo(500.3L));
}

void TestLevellingReport::separadorDeMilharDoSistema_data()
{
    QTest::addColumn<QLocale>("local");
    QTest::addColumn<QString>("altitude");
    // The grouping follows the report's locale: US English groups with a comma, and the Brazilian
    // locale prints the altitude ungrouped.
    QTest::newRow("virgula") << QLocale(QLocale::English, QLocale::UnitedStates) << "1,234.50000";
    QTest::newRow("ponto") << QLocale(QLocale::Portuguese, QLocale::Brazil) << "1234.50000";
}

void TestLevellingReport::separadorDeMilharDoSistema()
{
    QFETCH(QLocale, local);
    QFETCH(QString, altitude);
    // The altitude goes on sg1 row 1, which is read back as record 0 below.
    c().sg1.SetCells(col::Altitude, 1, QStringLiteral("1234.50000"));
    Tform5 janela(c());
    janela.r1.Localidade = local;
    QCOMPARE(paginas(janela).at(0).Item(QStringLiteral("ppDBText16"), 0)->texto, altitude);
}

void TestLevellingReport::modeloDoUsuarioSubstituiOEmbutido()
{
    PreencheReVante(c(), false);
    // The folder and the saved template are removed when the test returns.
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("meu.rtm"));
    {
        // A designer edits the built-in layout by name and saves it.
        Tform5 designer(c());
        LayoutRelatorio &layout = designer.r1.Layout();
        layout.Procura(QStringLiteral("ppLabel2"))->texto = QStringLiteral("NIVELAMENTO DA RUA DAS FLORES");
        // Remove reports whether the name was found; the built-in layout has ppShape1.
        QVERIFY(layout.Remove(QStringLiteral("ppShape1")));
        // A copy of an existing header element, renamed and bound to a field the header handler
        // does not declare.
        Elemento estranho = *layout.Procura(QStringLiteral("ppDBText1"));
        estranho.nome = QStringLiteral("estranho");
        estranho.campo = QStringLiteral("$Responsavel");
        layout.Adiciona(TipoBanda::Cabecalho, estranho);
        // The layout names the preview handler by its name; the file is saved with it.
        layout.aoCriarVisualizacao = QStringLiteral("r1PreviewFormCreate");
        designer.r1.Template.FileName = caminho;
        designer.r1.Template.SaveToFile();
    }
    // A fresh window starts from the built-in layout, whose preview leaves the window's state
    // unchanged.
    Tform5 janela(c());
    JanelaVisualizacaoTeste previa;
    janela.r1.PreviewFormCreate(previa);
    QCOMPARE(previa.estado, JanelaVisualizacao::Estado::Normal);

    janela.r1.Template.FileName = caminho;
    // Loading replaces the whole layout, the removed rectangle and the added element included.
    janela.r1.Template.LoadFromFile();
    const PaginaMontada p = paginas(janela).at(0);
    QCOMPARE(p.Item(QStringLiteral("ppLabel2"))->texto, QStringLiteral("NIVELAMENTO DA RUA DAS FLORES"));
    // Without the shading rectangle the handlers still answer.
    QVERIFY(!janela.ppShape1());
    QVERIFY(p.Itens(QStringLiteral("ppShape1")).empty());
    // The back sights still print with the rectangle gone.
    QCOMPARE(coluna(p, QStringLiteral("ppDBText11")), (QStringList{"", "1.50000", "", "1.30000", "", ""}));
    // A field the header does not declare prints nothing.
    QCOMPARE(p.Item(QStringLiteral("estranho"))->texto, QString());
    // The loaded layout names the handler that maximises the preview.
    janela.r1.PreviewFormCreate(previa);
    QCOMPARE(previa.estado, JanelaVisualizacao::Estado::Maximizada);
}

void TestLevellingReport::modeloInexistenteMantemOEmbutido()
{
    Tform5 janela(c());
    // A copy of the built-in layout, kept to compare after the failed load.
    const LayoutRelatorio embutido = janela.r1.Layout();
    janela.r1.Template.FileName = QStringLiteral("/nao/existe/modelo.rtm");
    try {
        // Loading a file that does not exist throws ErroEntradaSaida, and the message names the
        // path.
        janela.r1.Template.LoadFromFile();
        QFAIL("a missing template loaded");
    } catch (const ErroEntradaSaida &e) {
        QVERIFY2(e.mensagem().contains(QStringLiteral("/nao/existe/modelo.rtm")), qPrintable(e.mensagem()));
    }
    // The failed load leaves the layout exactly as it was.
    QVERIFY(janela.r1.Layout() == embutido);
}

QTEST_GUILESS_MAIN(TestLevellingReport)
#include "tst_levelling_report.moc"
