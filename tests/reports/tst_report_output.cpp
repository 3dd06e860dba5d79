#include "base/dictionary.h"
#include "base/errors.h"
#include "base/number_text.h"
#include "base/row_kinds.h"
#include "base/text_file.h"
#include "reports/levelling_report.h"
#include "reports/output/pdf_output.h"
#include "reports/output/qt_fonts.h"
#include "reports/output/qt_text_measurer.h"
#include "reports/output/report_devices.h"
#include "reports/output/report_pages.h"
#include "reports/paginated_report.h"
#include "reports/sections_report.h"
#include "reports/support/report_books.h"
#include "reports/ui/preview_view.h"
#include "reports/ui/report_preview.h"
#include "support/book_builder.h"
#include "support/file_faults.h"
#include "ui/support/modal_wait.h"

#include <QDialogButtonBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPrintEngine>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <array>
#include <string_view>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace niv;

namespace {

// Where the text of an item shows on the paper: one box a line, as wide as
// the line's text and placed by its alignment, cut at the item's box when
// the item cuts.
std::vector<QRectF> textoNaPagina(const ItemPagina &item, const MedidorTexto &medidor)
{
    std::vector<QRectF> caixas;
    for (qsizetype i = 0; i < item.linhas.size(); ++i) {
        const QString &linha = item.linhas[i];
        // Blank lines take no room on paper, so they produce no box; an item whose lines are all
        // empty returns no boxes and is never checked against the margins or other texts.
        if (linha.isEmpty())
            continue;
        // The caller passes the measurer it laid the page out with, so each box is as wide as the
        // layout took the text to be.
        const double largura = medidor.Largura(linha, item.fonte);
        double esquerda = item.area.left();
        // Left alignment is the default; right and centre move the line from the area's edge.
        // Example: an area from 10 to 50 mm and a 30 mm line give 10 to 40 left, 20 to 50 right,
        // and 15 to 45 centred.
        if (item.alinhamento == Alinhamento::Direita)
            esquerda = item.area.right() - largura;
        else if (item.alinhamento == Alinhamento::Centro)
            esquerda = item.area.center().x() - largura / 2;
        double direita = esquerda + largura;
        // Only cutting items are clipped to their area: a centred 60 mm line in that area spans 0
        // to 60 and is cut to 10 to 50, while an uncut one keeps 0 to 60 and is then judged
        // against the margins and the other texts as it is.
        if (item.recorta) {
            esquerda = std::max(esquerda, item.area.left());
            direita = std::min(direita, item.area.right());
        }
        // Line i starts i line heights below the area's top, so lines of one item sit edge to edge
        // and do not count as overlapping.
        const double topo = item.area.top() + double(i) * item.alturaLinha;
        // A single line fills the whole height of its area, while each of several lines gets one
        // line height, so a one-line item in a tall area reserves all of it.
        const double altura = item.linhas.size() > 1 ? item.alturaLinha : item.area.height();
        caixas.emplace_back(QPointF(esquerda, topo), QPointF(direita, topo + altura));
    }
    return caixas;
}

// Two boxes share more than an edge.
bool sobrepoem(const QRectF &a, const QRectF &b)
{
    // Overlaps of up to a millionth of a millimetre are ignored, so boxes that meet at an edge,
    // one ending at 40 mm and the next starting there, count as apart even when the sums that
    // placed them differ in the last bits.
    constexpr double folga = 1e-6;
    return a.left() < b.right() - folga && b.left() < a.right() - folga && a.top() < b.bottom() - folga
           && b.top() < a.bottom() - folga;
}

// Names an item in failure messages by its name, record and text, so a failing row shows which
// field on which record went wrong.
QString descreve(const ItemPagina &item)
{
    return QStringLiteral("%1 (record %2) \"%3\"").arg(item.nome).arg(item.registro).arg(item.texto);
}

// Every text of the page inside the paper's margins, and none over another.
void confereTextos(const PaginaMontada &pagina, const ConfiguracaoPagina &config, const MedidorTexto &medidor)
{
    // The printable band runs from the left margin to the printed width less the right margin; a
    // box may reach its edges within 1e-6.
    const double esquerda = config.margemEsquerda;
    const double direita = config.LarguraImpressa() - config.margemDireita;
    std::vector<std::pair<const ItemPagina *, QRectF>> textos;
    for (const ItemPagina &item : pagina.itens)
        for (const QRectF &caixa : textoNaPagina(item, medidor)) {
            QVERIFY2(caixa.left() >= esquerda - 1e-6 && caixa.right() <= direita + 1e-6,
                     qPrintable(QStringLiteral("page %1: %2 spans %3 to %4 mm")
                                    .arg(pagina.numero).arg(descreve(item)).arg(caixa.left()).arg(caixa.right())));
            // Boxes are kept with their items so the overlap check below can name both texts that
            // meet.
            textos.emplace_back(&item, caixa);
        }
    // Each pair is compared once, j starting past i; lines of the same item are paired too, so two
    // lines of one item that ran into each other would fail as well.
    for (size_t i = 0; i < textos.size(); ++i)
        for (size_t j = i + 1; j < textos.size(); ++j)
            QVERIFY2(!sobrepoem(textos[i].second, textos[j].second),
                     qPrintable(QStringLiteral("page %1: %2 runs into %3")
                                    .arg(pagina.numero).arg(descreve(*textos[i].first), descreve(*textos[j].first))));
}

// A printer whose job is recorded instead of printed: the pages it was
// given and whether the job was dropped.
class MotorPinturaNulo : public QPaintEngine
{
public:
    MotorPinturaNulo() : QPaintEngine(QPaintEngine::AllFeatures) {}
    // Every drawing call returns at once, so pages cost nothing to paint and only the job's page
    // count and state are left to check.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath &) override {}
    void drawTextItem(const QPointF &, const QTextItem &) override {}
    Type type() const override { return QPaintEngine::User; }
};

class TrabalhoDeImpressao : public QPrintEngine
{
public:
    // Starts at 1 because a job opens on its first page; each newPage adds one, so a job that had
    // begun its second page reads 2.
    int paginas = 1;
    bool descartado = false;
    void setProperty(PrintEnginePropertyKey, const QVariant &) override {}
    QVariant property(PrintEnginePropertyKey) const override { return {}; }
    // The incremented count converts to true for any positive value, so every new page succeeds.
    bool newPage() override { return ++paginas; }
    // Aborting only records the drop and reports success; printerState then answers Aborted.
    bool abort() override { return descartado = true; }
    QPrinter::PrinterState printerState() const override { return descartado ? QPrinter::Aborted : QPrinter::Active; }
    // Worked: 210 mm / 25.4 × 1200 ≈ 9921 dots wide and 297 mm gives 14031 high; the default
    // answer of 1200 serves the resolution queries not listed.
    int metric(QPaintDevice::PaintDeviceMetric metrica) const override
    {
        // A4 at 1200 dpi.
        switch (metrica) {
        case QPaintDevice::PdmWidth: return 9921;
        case QPaintDevice::PdmHeight: return 14031;
        case QPaintDevice::PdmWidthMM: return 210;
        case QPaintDevice::PdmHeightMM: return 297;
        case QPaintDevice::PdmDepth: return 32;
        case QPaintDevice::PdmNumColors: return INT_MAX;
        case QPaintDevice::PdmDevicePixelRatio: return 1;
        // The scaled ratio is the ratio times Qt's scale factor; with a ratio of 1 it is the scale
        // factor itself.
        case QPaintDevice::PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 1200;
        }
    }
};

class ImpressoraDeTeste : public QPrinter
{
public:
    // setEngines hands both engines to the printer, so painting on it reaches the recording
    // objects; a test declares them before the printer, so they are destroyed after it.
    ImpressoraDeTeste(TrabalhoDeImpressao &trabalho, MotorPinturaNulo &pintura) { setEngines(&trabalho, &pintura); }
};

// Locales for the date rows, in the same order as each date's expected strings in the data table
// below.
const QLocale C = QLocale::c();
const QLocale EnUS(QLocale::English, QLocale::UnitedStates);
const QLocale PtBR(QLocale::Portuguese, QLocale::Brazil);
const QLocale EsES(QLocale::Spanish, QLocale::Spain);

} // namespace

// The reports on paper: PDF files read back as text, the preview opened and
// closed, the printer reached through its dialog. Set NIV_REPORT_PDFS to a
// folder to keep the PDFs of the sample books there (see reports/README.md).
class TestReportOutput : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before and cleanup after each test function, so every test starts with a
    // fresh book, a fresh folder and the dialog guard.
    void init();
    void cleanup();
    void medidorUsaAFonteDeMetricasDaArial();
    void pdfDoNivelamento();
    void pdfDasSecoes();
    void pdfDeVariasPaginas();
    void pdfEmPastaInexistente();
    void textosDaPaginaNaoSeSobrepoem_data();
    void textosDaPaginaNaoSeSobrepoem();
    void indicadorDePaginaCabeNoCabecalho_data();
    void indicadorDePaginaCabeNoCabecalho();
    void visualizacaoAbreEFecha_data();
    void visualizacaoAbreEFecha();
    void impressoraRecebeAsPaginasEscolhidas();
    void impressaoCanceladaNaoImprime();
    void impressaoQueFalhaNaoImprime();
    void impressaoEmArquivoInteiraOuNada_data();
    void impressaoEmArquivoInteiraOuNada();
    void visualizacaoImprimeEmArquivoComoAImpressao();
    void dialogoDeImpressaoRecusaAntesDePerguntar_data();
    void dialogoDeImpressaoRecusaAntesDePerguntar();
    void impressaoDaVisualizacaoRecusaAntesDePerguntar();
    void caixaDeAndamentoCancela_data();
    void caixaDeAndamentoCancela();
    void dispositivoDesconhecido();

private:
    // Rebuilt in init and dropped in cleanup, so no test sees data another one filled in.
    std::unique_ptr<LivroRelatorio> livro;
    // Folder for the files a test writes; resetting it deletes the folder and everything left in
    // it.
    std::unique_ptr<QTemporaryDir> pasta;
    // The modal handler in force before init, put back by cleanup.
    ExibicaoModal anterior;

    // The PDF's text, one entry per page.
    QStringList textoDoPdf(const QString &caminho);
    // Keeps a copy of a written PDF when NIV_REPORT_PDFS names a folder; with the variable unset
    // or empty it does nothing.
    void guardaAmostra(const QString &caminho);
};

void TestReportOutput::init()
{
    livro = std::make_unique<LivroRelatorio>();
    pasta = std::make_unique<QTemporaryDir>();
    // Any dialog reached without a test's own handler ends the run with qFatal instead of waiting
    // for a user who is not there; qFatal does not return, so the lambda needs no result.
    anterior = DefineExibicaoModal([](QDialog &) -> int {
        qFatal("a report dialog opened that the test did not expect");
    });
}

void TestReportOutput::cleanup()
{
    // A handler a test installed captures that test's locals by reference; putting back the
    // earlier one first keeps it from being called after those locals are gone.
    DefineExibicaoModal(anterior);
    pasta.reset();
    livro.reset();
}

QStringList TestReportOutput::textoDoPdf(const QString &caminho)
{
    QProcess pdftotext;
    // -layout keeps columns side by side as on the page, and "-" sends the text to standard output
    // instead of a file.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), caminho, QStringLiteral("-")});
    // No PDF test can be judged without the text, so a missing pdftotext, a wait of more than a
    // minute or a non-zero exit ends the whole run.
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
        qFatal("pdftotext could not read %s", qPrintable(caminho));
    // pdftotext ends each page with a form feed, so splitting on it gives one entry a page plus an
    // empty piece after the last, which is dropped below.
    QStringList paginas = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f');
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty())
        paginas.removeLast();
    return paginas;
}

void TestReportOutput::guardaAmostra(const QString &caminho)
{
    const QString destino = qEnvironmentVariable("NIV_REPORT_PDFS");
    if (destino.isEmpty())
        return;
    // mkpath also succeeds when the folder already exists, so samples from several tests can share
    // it.
    QVERIFY(QDir().mkpath(destino));
    const QString copia = QDir(destino).filePath(QFileInfo(caminho).fileName());
    // QFile::copy does not overwrite, so an older sample of the same name is removed first.
    QFile::remove(copia);
    QVERIFY(QFile::copy(caminho, copia));
}

void TestReportOutput::medidorUsaAFonteDeMetricasDaArial()
{
    Fonte arial;
    arial.tamanho = 10;
    // The Qt font made from this Fonte must resolve to Liberation Sans, a face with Arial's
    // widths, or the millimetre checks below would not hold.
    QCOMPARE(QFontInfo(FonteQt(arial)).family(), QStringLiteral("Liberation Sans"));
    // "Data:" is 4895 units of 2048 to the em in Arial's widths: 8.43 mm at 10 pt.
    const MedidorQt medidor;
    // Worked: 10 pt is 10/72 in, 3.528 mm an em, and 4895/2048 × 3.528 ≈ 8.432 mm; the tolerance
    // is 0.02 mm.
    QVERIFY(qAbs(medidor.Largura(QStringLiteral("Data:"), arial) - 8.432) < 0.02);
    // At 8 pt an em is 2.822 mm, so a line of 1.149 em is 3.243 mm, the value checked next.
    arial.tamanho = 8;
    // Ascent, descent and gap of the face: 1.149 em.
    QVERIFY(qAbs(medidor.AlturaLinha(arial) - 3.243) < 0.02);
}

void TestReportOutput::pdfDoNivelamento()
{
    TCaderneta &c = livro->c;
    PreencheReVante(c, true);
    Tform5 janela(c);
    PreparaRegistros(janela, c);
    const QString caminho = pasta->filePath(QStringLiteral("nivelamento.pdf"));
    // The sample is copied out right after writing, before the assertions, so even a failing run
    // leaves its PDF to look at.
    GravaPdf(janela.r1, caminho);
    guardaAmostra(caminho);

    const QStringList paginas = textoDoPdf(caminho);
    // The sample run fits on one page.
    QCOMPARE(paginas.size(), 1);
    // The text's columns come back apart by runs of blanks, which count as one.
    const QString texto = paginas[0].simplified();
    for (const char *esperado :
         {"Topografia Exemplo Ltda.", "Página 1 de 1", "RELATÓRIO DE NIVELAMENTO", "Cliente:", "Prefeitura de Campinas",
          "Arquivo:", "semnome.niv", "Comprimento: 250.00 m.", "Erro: 10.00 mm.", "Alt. Fechamento: 500.51",
          "Precisão: 20.00 mm raiz de k", "PONTO MIRA", "OBSERVAÇÕES", "marco de concreto", "QUELVAR"})
        QVERIFY2(texto.contains(QString::fromUtf8(esperado)), esperado);
    // The corrected altitudes print, since the error is distributed; the
    // second fore sight's row reads across the columns.
    QVERIFY2(texto.contains(QStringLiteral("B 1.20000 50.00 100.00 500.30400 marco de concreto")), qPrintable(texto));
    // The closing altitude appears corrected, and the uncorrected 500.50000 must not appear
    // anywhere on the page.
    QVERIFY(texto.contains(QStringLiteral("500.51000")));
    QVERIFY(!texto.contains(QStringLiteral("500.50000")));
}

void TestReportOutput::pdfDasSecoes()
{
    TCaderneta &c = livro->c;
    PreencheSecoes(c);
    // The first start point stands off the axis.
    QCOMPARE(VisadaCanonica(c.sg1.Cells(col::Visada, 2)), QStringLiteral("INÍCIO"));
    c.sg1.SetCells(col::DistEixo, 2, QStringLiteral("-12.50"));
    TForm8 janela(c);
    PreparaRegistros(janela, c);
    const QString caminho = pasta->filePath(QStringLiteral("secoes.pdf"));
    GravaPdf(janela.r1, caminho);
    guardaAmostra(caminho);

    const QStringList paginas = textoDoPdf(caminho);
    QCOMPARE(paginas.size(), 1);
    // Not simplified: the regular expressions below use \s+ to step over the line breaks and
    // padding that -layout puts between the halves of a caption split over two lines.
    const QString &texto = paginas[0];
    for (const char *esperado : {"RELATÓRIO DE NIVELAMENTO DE SEÇÕES TRANSVERSAIS", "DISTÂNCIA AO EIXO",
                                 "ESTACA: 10", "ESTACA: 20", "QUELVAR"})
        QVERIFY2(texto.contains(QString::fromUtf8(esperado)), esperado);
    // The altitude's caption on two lines beside it, the distance whole
    // before it.
    static const QRegularExpression eixo(QStringLiteral("ALTITUDE NO\\s+ESTACA: 10\\s+EIXO:\\s+100\\.50000"));
    // Each pattern reads across the layout, where caption words interleave with the neighbouring
    // column's values, so only their order is pinned, not their spacing.
    QVERIFY2(eixo.match(texto).hasMatch(), qPrintable(texto));
    static const QRegularExpression inicio(QStringLiteral("ALTITUDE\\s+RN-1\\s+-12\\.50\\s+INICIAL\\s+100\\.00000"));
    QVERIFY2(inicio.match(texto).hasMatch(), qPrintable(texto));
    // A point on the axis prints its distance as 0.00 rather than leaving the cell blank.
    static const QRegularExpression distanciaZero(QStringLiteral("EIXO\\s+1\\.00000\\s+0\\.00\\s+100\\.50000"));
    QVERIFY2(distanciaZero.match(texto).hasMatch(), qPrintable(texto));
}

void TestReportOutput::pdfDeVariasPaginas()
{
    TCaderneta &c = livro->c;
    // 300 entries make the run span several pages.
    PreencheLongo(c, 300);
    // Closing 12 mm above the run's last altitude, the error distributed.
    c.edit4.text = TextoFixo(LeNumero(c.sg1.Cells(col::Altitude, 301)) + 0.012L, 5);
    c.cb1.checked = true;
    // Calcula runs after the fields above are set, so the report reads the book as recalculated
    // with them.
    c.Calcula();
    Tform5 janela(c);
    PreparaRegistros(janela, c);
    const QString caminho = pasta->filePath(QStringLiteral("nivelamento_longo.pdf"));
    GravaPdf(janela.r1, caminho);
    guardaAmostra(caminho);

    const MedidorQt medidor;
    // The expected page count comes from laying the report out with the same measurer, so the
    // PDF's page count must agree with the layout's.
    const int esperadas = RelatorioPaginado(janela.r1, medidor).NumeroPaginas();
    QVERIFY(esperadas > 4);
    const QStringList paginas = textoDoPdf(caminho);
    QCOMPARE(paginas.size(), esperadas);
    // mira holds the last point number seen; starting at 1, the first point found may be P1 or P2.
    int mira = 1;
    for (int i = 0; i < paginas.size(); ++i) {
        QVERIFY(paginas[i].contains(QStringLiteral("Página %1 de %2").arg(i + 1).arg(esperadas)));
        QVERIFY(paginas[i].contains(QStringLiteral("RELATÓRIO DE NIVELAMENTO")));
        QVERIFY(paginas[i].contains(QStringLiteral("QUELVAR")));
        // The point names go on from page to page, none left out.
        static const QRegularExpression ponto(QStringLiteral("^\\s*P(\\d+)\\s"), QRegularExpression::MultilineOption);
        for (auto m = ponto.globalMatch(paginas[i]); m.hasNext();) {
            const int n = m.next().captured(1).toInt();
            // Each number equals the last one or is one above it: a point may show on more than
            // one row, but none is skipped, also across page breaks, since mira carries over from
            // page to page.
            QVERIFY2(n == mira || n == mira + 1, qPrintable(QStringLiteral("P%1 after P%2").arg(n).arg(mira)));
            mira = n;
        }
    }
    // The run of 300 entries ends on P150.
    QCOMPARE(mira, 150);
}

void TestReportOutput::pdfEmPastaInexistente()
{
    Tform5 janela(livro->c);
    PreparaRegistros(janela, livro->c);
    // The folder falta is never created, so the write must fail.
    const QString caminho = pasta->filePath(QStringLiteral("falta/relatorio.pdf"));
    try {
        GravaPdf(janela.r1, caminho);
        // Reached only when GravaPdf returns normally.
        QFAIL("a PDF was written into a missing folder");
    } catch (const ErroEntradaSaida &e) {
        // The error must name the path it could not write.
        QVERIFY2(e.mensagem().contains(caminho), qPrintable(e.mensagem()));
    }
}

void TestReportOutput::textosDaPaginaNaoSeSobrepoem_data()
{
    QTest::addColumn<QString>("relatorio");
    QTest::addColumn<QLocale>("local");
    QTest::addColumn<QDate>("data");
    QTest::addColumn<QString>("impressa");
    // The index into this array also picks the expected string from each date's array, so the two
    // orders must match.
    const std::pair<const char *, QLocale> locais[] = {{"C", C}, {"en_US", EnUS}, {"pt_BR", PtBR}, {"es_ES", EsES}};
    // The system's short date where it fits the box in every month of the
    // year; the C locale's spells the month out, wider than the box in May.
    const std::pair<QDate, std::array<const char *, 4>> datas[] = {
        {QDate(2026, 12, 13), {"13/12/2026", "12/13/26", "13/12/2026", "13/12/26"}},
        {QDate(2026, 5, 28), {"28/05/2026", "5/28/26", "28/05/2026", "28/5/26"}},
        {QDate(2026, 1, 5), {"05/01/2026", "1/5/26", "05/01/2026", "5/1/26"}},
    };
    // Rows: nivelamento and secoes take all three dates in all four locales, 24 rows; longo and
    // the Spanish sections take only the first date, 8 rows.
    for (const char *relatorio : {"nivelamento", "secoes", "longo", "secoes em espanhol"})
        for (size_t l = 0; l < std::size(locais); ++l)
            for (const auto &[data, impressas] : datas) {
                // Row names join report, locale and ISO date, such as "secoes pt_BR 2026-05-28".
                QTest::addRow("%s %s %s", relatorio, locais[l].first, qPrintable(data.toString(Qt::ISODate)))
                    << relatorio << locais[l].second << data << impressas[l];
                // Pages of a longer book, or captions in another language:
                // one date is enough.
                if (relatorio != std::string_view("nivelamento") && relatorio != std::string_view("secoes"))
                    break;
            }
}

void TestReportOutput::textosDaPaginaNaoSeSobrepoem()
{
    QFETCH(QString, relatorio);
    QFETCH(QLocale, local);
    QFETCH(QDate, data);
    QFETCH(QString, impressa);
    TCaderneta &c = livro->c;
    std::unique_ptr<JanelaRelatorio> janela;
    // Names starting with secoes build the sections report; the Spanish row switches the global
    // dictionary before the book is filled, so its captions come out in Spanish.
    if (relatorio.startsWith(u"secoes")) {
        if (relatorio.endsWith(u"espanhol"))
            Dicionario::global().DefineIdioma(Dicionario::Espanhol);
        // After filling, rows from 1 on are scanned: start points before row 5 get -1234.50, the
        // widest distance, and later ones 12.50.
        PreencheSecoes(c);
        // Start points on the section line, their distance to the axis
        // beside the caption of their altitude.
        for (int linha = 1; linha < c.sg1.RowCount(); ++linha)
            if (VisadaCanonica(c.sg1.Cells(col::Visada, linha)) == u"INÍCIO")
                c.sg1.SetCells(col::DistEixo, linha, linha < 5 ? QStringLiteral("-1234.50") : QStringLiteral("12.50"));
        janela = std::make_unique<TForm8>(c);
    } else {
        // longo uses 150 entries for several pages; the other rows use the short sample.
        if (relatorio == u"longo")
            PreencheLongo(c, 150);
        else
            PreencheReVante(c, true);
        janela = std::make_unique<Tform5>(c);
    }
    // Names longer than any box, cut at their boxes.
    c.Empresa = QStringLiteral("Companhia Brasileira de Levantamentos Topográficos, Geodésicos e Cadastrais "
                               "do Vale do Paraíba e do Litoral Norte Ltda.");
    // Eight repeats of the name and six of the folder give texts far wider than the page.
    c.edit1.text = QStringLiteral("Consórcio Intermunicipal ").repeated(8);
    c.NomeArquivo = QStringLiteral("/home/topografo/levantamentos/").repeated(6) + QStringLiteral("semnome.niv");
    // The locale and date are set after PreparaRegistros, on the report itself, and decide how
    // ppSystemVariable1 prints.
    PreparaRegistros(*janela, c);
    janela->r1.Localidade = local;
    janela->r1.DataImpressao = data;

    const MedidorQt medidor;
    // Every page is laid out and checked, not just the first.
    const std::vector<PaginaMontada> paginas = MontaPaginas(janela->r1, medidor);
    QVERIFY(!paginas.empty());
    for (const PaginaMontada &pagina : paginas) {
        // ppSystemVariable1 holds the printed date and ppSystemVariable2 the page indicator, as
        // the comparisons below show.
        const ItemPagina *dataItem = pagina.Item(QStringLiteral("ppSystemVariable1"));
        const ItemPagina *indicador = pagina.Item(QStringLiteral("ppSystemVariable2"));
        QVERIFY(dataItem && indicador);
        QCOMPARE(dataItem->texto, impressa);
        // The indicator counts the pages actually laid out, such as "Página 3 de 5".
        QCOMPARE(indicador->texto, QStringLiteral("Página %1 de %2").arg(pagina.numero).arg(paginas.size()));
        QVERIFY2(!sobrepoem(dataItem->area, indicador->area),
                 qPrintable(QStringLiteral("date %1 to %2 mm, page indicator %3 to %4 mm")
                                .arg(dataItem->area.left()).arg(dataItem->area.right())
                                .arg(indicador->area.left()).arg(indicador->area.right())));
        confereTextos(pagina, janela->r1.Layout().pagina, medidor);
        // A failure inside confereTextos only returns from that helper, so the test stops here
        // instead of repeating messages for every later page.
        if (QTest::currentTestFailed())
            return;
    }
}

void TestReportOutput::indicadorDePaginaCabeNoCabecalho_data()
{
    QTest::addColumn<bool>("secoes");
    QTest::addColumn<int>("paginas");
    // Page counts step across digit boundaries, 9 to 10 and 99 to 100, up to 99999, where "Página
    // 99999 de 99999" is the widest indicator.
    for (const bool secoes : {false, true})
        for (const int paginas : {1, 9, 10, 99, 100, 9999, 99999})
            QTest::addRow("%s %d", secoes ? "secoes" : "nivelamento", paginas) << secoes << paginas;
}

void TestReportOutput::indicadorDePaginaCabeNoCabecalho()
{
    QFETCH(bool, secoes);
    QFETCH(int, paginas);
    TCaderneta &c = livro->c;
    std::unique_ptr<JanelaRelatorio> janela;
    if (secoes)
        janela = std::make_unique<TForm8>(c);
    else
        janela = std::make_unique<Tform5>(c);
    // The built-in layout's top row alone, over detail bands a page high:
    // one page a record, however many pages.
    LayoutRelatorio &layout = janela->r1.Layout();
    // The four elements kept: ppDBText1, ppLabel1 and the two system variables.
    const QStringList linhaDoTopo{QStringLiteral("ppDBText1"), QStringLiteral("ppLabel1"),
                                  QStringLiteral("ppSystemVariable1"), QStringLiteral("ppSystemVariable2")};
    for (const TipoBanda banda : {TipoBanda::Cabecalho, TipoBanda::Detalhe, TipoBanda::Rodape}) {
        // Names are gathered first and removed after, so a band's list of elements is not changed
        // while it is walked; each Remove must find its element.
        QStringList fora;
        for (const Elemento &e : layout.BandaDo(banda).Elementos())
            if (!linhaDoTopo.contains(e.nome))
                fora.append(e.nome);
        for (const QString &nome : fora)
            QVERIFY(layout.Remove(nome));
    }
    const ConfiguracaoPagina &config = layout.pagina;
    // The detail band takes all the printed height left after the margins, header and footer, so
    // each detail record fills one page.
    layout.DefineBanda(TipoBanda::Detalhe, config.AlturaImpressa() - config.margemTopo - config.margemBase
                                               - layout.BandaDo(TipoBanda::Cabecalho).altura
                                               - layout.BandaDo(TipoBanda::Rodape).altura);
    // One header record and paginas detail records must give exactly paginas pages, checked next.
    janela->Cabecalho.SetRecordCount(1);
    janela->Detalhes.SetRecordCount(paginas);
    // A fixed C locale and date keep the date's width the same in every row.
    janela->r1.Localidade = C;
    janela->r1.DataImpressao = QDate(2026, 5, 28);

    const MedidorQt medidor;
    const RelatorioPaginado paginado(janela->r1, medidor);
    QCOMPARE(paginado.NumeroPaginas(), paginas);
    // Pages count from 0, so this is the last page, where the indicator has the most digits; only
    // it is taken and checked.
    const PaginaMontada ultima = paginado.Pagina(paginas - 1);
    const ItemPagina *dataItem = ultima.Item(QStringLiteral("ppSystemVariable1"));
    const ItemPagina *indicador = ultima.Item(QStringLiteral("ppSystemVariable2"));
    QVERIFY(dataItem && indicador);
    QCOMPARE(indicador->texto, QStringLiteral("Página %1 de %1").arg(paginas));
    QVERIFY(!sobrepoem(dataItem->area, indicador->area));
    confereTextos(ultima, config, medidor);
}

void TestReportOutput::visualizacaoAbreEFecha_data()
{
    QTest::addColumn<bool>("secoes");
    QTest::addColumn<bool>("maximizada");
    // Only the cross-sections layout names the handler that maximises.
    QTest::newRow("nivelamento") << false << false;
    QTest::newRow("secoes") << true << true;
}

void TestReportOutput::visualizacaoAbreEFecha()
{
    QFETCH(bool, secoes);
    QFETCH(bool, maximizada);
    TCaderneta &c = livro->c;
    std::unique_ptr<JanelaRelatorio> janela;
    if (secoes) {
        PreencheSecoes(c);
        janela = std::make_unique<TForm8>(c);
    } else {
        // 120 entries give a preview of several pages.
        PreencheLongo(c, 120);
        janela = std::make_unique<Tform5>(c);
    }
    PreparaRegistros(*janela, c);
    const MedidorQt medidor;
    // Laid out beforehand to know how many pages the preview should show.
    const int paginas = RelatorioPaginado(janela->r1, medidor).NumeroPaginas();

    int aberturas = 0;
    bool previa = false;
    bool visivel = false;
    Qt::WindowStates estado;
    int paginasVistas = -1;
    // The handler counts openings and checks the dialog is the preview named Visualizacao before
    // running it.
    DefineExibicaoModal([&](QDialog &dialogo) {
        ++aberturas;
        auto *janelaPrevia = qobject_cast<JanelaPrevia *>(&dialogo);
        previa = janelaPrevia && dialogo.objectName() == u"Visualizacao";
        // The zero-delay timer fires only once exec has started the dialog's event loop, so
        // visibility, window state and page count are read while the preview is really on screen;
        // reject then ends exec.
        QTimer::singleShot(0, &dialogo, [&] {
            visivel = dialogo.isVisible();
            estado = dialogo.windowState();
            if (janelaPrevia)
                paginasVistas = janelaPrevia->Vista()->NumeroPaginas();
            dialogo.reject();
        });
        return dialogo.exec();
    });
    VisualizaRelatorio(janela->r1);
    QCOMPARE(aberturas, 1);
    QVERIFY(previa);
    QVERIFY(visivel);
    // Maximised only for the sections layout, as the data rows set.
    QCOMPARE(bool(estado & Qt::WindowMaximized), maximizada);
    QCOMPARE(paginasVistas, paginas);
}

void TestReportOutput::impressoraRecebeAsPaginasEscolhidas()
{
    TCaderneta &c = livro->c;
    // 200 entries, so a page 2 exists.
    PreencheLongo(c, 200);
    Tform5 janela(c);
    PreparaRegistros(janela, c);
    const QString caminho = pasta->filePath(QStringLiteral("impresso.pdf"));
    bool arquivoOferecido = false;
    DefineExibicaoModal([&](QDialog &dialogo) {
        auto *impressao = qobject_cast<QPrintDialog *>(&dialogo);
        // Any other dialog is turned down, so only the print dialog goes ahead.
        if (!impressao)
            return int(QDialog::Rejected);
        // Recorded before accepting: the dialog must offer printing to a file.
        arquivoOferecido = impressao->testOption(QAbstractPrintDialog::PrintToFile);
        // The user prints page 2 alone into a file.
        impressao->printer()->setOutputFileName(caminho);
        impressao->printer()->setPrintRange(QPrinter::PageRange);
        impressao->printer()->setFromTo(2, 2);
        return int(QDialog::Accepted);
    });
    // With DeviceType Printer, ImprimeRelatorio goes through the print dialog.
    janela.r1.DeviceType = QStringLiteral("Printer");
    ImprimeRelatorio(janela.r1);
    QVERIFY(arquivoOferecido);
    const QStringList paginas = textoDoPdf(caminho);
    QCOMPARE(paginas.size(), 1);
    // The one page in the file is the report's second.
    QVERIFY(paginas[0].contains(QStringLiteral("Página 2 de")));
}

void TestReportOutput::impressaoCanceladaNaoImprime()
{
    Tform5 janela(livro->c);
    PreparaRegistros(janela, livro->c);
    const QString caminho = pasta->filePath(QStringLiteral("cancelado.pdf"));
    int aberturas = 0;
    DefineExibicaoModal([&](QDialog &dialogo) {
        ++aberturas;
        // A file name is set before rejecting, so the file's absence shows the cancel took effect
        // rather than that no file was named.
        if (auto *impressao = qobject_cast<QPrintDialog *>(&dialogo))
            impressao->printer()->setOutputFileName(caminho);
        return int(QDialog::Rejected);
    });
    janela.r1.DeviceType = QStringLiteral("Printer");
    ImprimeRelatorio(janela.r1);
    // Exactly one dialog, the print dialog, opened.
    QCOMPARE(aberturas, 1);
    QVERIFY(!QFile::exists(caminho));
}

// An error half-way through the pages (here a value that cannot be read;
// no memory left, as well) drops the printer's job: nothing of it prints.
void TestReportOutput::impressaoQueFalhaNaoImprime()
{
    TCaderneta &c = livro->c;
    PreencheLongo(c, 200);
    Tform5 janela(c);
    PreparaRegistros(janela, c);
    const MedidorQt medidor;
    // The first record laid out on the second page; at() throws if there are fewer than two pages.
    const int falhaEm = MontaPaginas(janela.r1, medidor).at(1).Registros().front();
    // Laid out before the handler is swapped, so the layout itself never meets the error.
    const RelatorioPaginado paginado(janela.r1, medidor);
    // The original handler is copied out first, so the wrapper calls it rather than itself.
    const PipelineDados::Manipulador valor = janela.Detalhes.OnGetFieldValue;
    janela.Detalhes.OnGetFieldValue = [&](const QString &campo) {
        // Throws only for the record that starts page 2; every other record gets its normal value.
        if (janela.Detalhes.RecordIndex() == falhaEm)
            throw Erro(QStringLiteral("no value"));
        return valor(campo);
    };
    TrabalhoDeImpressao trabalho;
    MotorPinturaNulo pintura;
    // Engines are declared before the printer, so they outlive it.
    ImpressoraDeTeste impressora(trabalho, pintura);
    // All pages are asked for; the error must come out of DesenhaPaginas, not be swallowed.
    QVERIFY_THROWS_EXCEPTION(Erro, DesenhaPaginas(paginado, impressora, 1, paginado.NumeroPaginas()));
    // Two pages counted, page 1 drawn and page 2 begun when the error hit, and the job then
    // dropped.
    QCOMPARE(trabalho.paginas, 2);
    QVERIFY(trabalho.descartado);
}

void TestReportOutput::impressaoEmArquivoInteiraOuNada_data()
{
    QTest::addColumn<QString>("destino");
    QTest::addColumn<QString>("mensagem");
    // The book's own file, as the exports refuse it however it is spelled.
    QTest::newRow("the book's file") << "obra/livro.niv" << "é o da caderneta aberta";
    QTest::newRow("the book's file spelled another way") << "obra/../obra/./livro.niv" << "é o da caderneta aberta";
    // atalho.pdf and outro-nome.pdf are a symbolic and a hard link to the book, both made by the
    // test.
    QTest::newRow("a link to the book's file") << "atalho.pdf" << "é o da caderneta aberta";
    QTest::newRow("a hard link to the book's file") << "outro-nome.pdf" << "é o da caderneta aberta";
    // A link another user put in a shared folder, to a file of the user's.
    QTest::newRow("another user's link in a shared folder") << "compartilhada/saida.pdf"
                                                            << "link simbólico de outro usuário";
    // Anything but a regular file, refused without waiting on it.
    QTest::newRow("a pipe with a reader") << "tubo.pdf" << "não é um arquivo comum";
    // A folder is refused the same way as a pipe.
    QTest::newRow("a folder") << "obra" << "não é um arquivo comum";
    // A full disk, met half-way: reported with its cause.
    QTest::newRow("a full disk") << "anterior.pdf" << "File too large";
}

void TestReportOutput::impressaoEmArquivoInteiraOuNada()
{
    QFETCH(QString, destino);
    QFETCH(QString, mensagem);
    TCaderneta &c = livro->c;
    PreencheLongo(c, 200);
    // The book lives in obra, so the spelling obra/../obra/./livro.niv also reaches it.
    QVERIFY(QDir(pasta->path()).mkdir(QStringLiteral("obra")));
    const QString arquivoLivro = pasta->filePath(QStringLiteral("obra/livro.niv"));
    const QByteArray bytesLivro("BF\r\nlivro\r\n");
    const QByteArray pdfAnterior("%PDF-1.4 anterior");
    // The book and an older PDF are written with known bytes, compared again at the end.
    for (const auto &[nome, bytes] : {std::pair{arquivoLivro, bytesLivro},
                                      std::pair{pasta->filePath(QStringLiteral("anterior.pdf")), pdfAnterior}}) {
        QFile f(nome);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Marks livro.niv as the open book's file, the one every print here must refuse.
    c.NomeArquivo = arquivoLivro;
    // Symbolic link atalho.pdf to the book.
    QVERIFY(QFile::link(arquivoLivro, pasta->filePath(QStringLiteral("atalho.pdf"))));
    int leitura = -1;
#ifdef Q_OS_UNIX
    // A hard link has its own name but is the same file, so only a check on the file itself, not
    // on its path, can tell.
    QCOMPARE(::link(QFile::encodeName(arquivoLivro).constData(),
                    QFile::encodeName(pasta->filePath(QStringLiteral("outro-nome.pdf"))).constData()),
             0);
    if (destino.startsWith(u"compartilhada")) {
        // Giving the link another owner needs root, so other users skip this row.
        if (::geteuid() != 0)
            QSKIP("giving a link to another user needs the administrator");
        const QString compartilhada = pasta->filePath(QStringLiteral("compartilhada"));
        QVERIFY(QDir().mkdir(compartilhada));
        // 01777 makes the folder writable by everyone with the sticky bit set, the usual mode of a
        // shared folder.
        QCOMPARE(::chmod(QFile::encodeName(compartilhada).constData(), 01777), 0);
        const QString link = pasta->filePath(destino);
        QVERIFY(QFile::link(pasta->filePath(QStringLiteral("anterior.pdf")), link));
        // The link itself, not its target, is given another owner, so it points to this user's
        // anterior.pdf but belongs to someone else.
        QCOMPARE(::lchown(QFile::encodeName(link).constData(), 4321, 4321), 0);
    }
    const QByteArray tubo = QFile::encodeName(pasta->filePath(QStringLiteral("tubo.pdf")));
    // The pipe is made for every row, so the listing taken below already holds it.
    QVERIFY(::mkfifo(tubo.constData(), 0600) == 0);
    // Opened non-blocking for reading, so the open does not wait for a writer and a writer's open
    // would not wait either; the end of the test reads from it to see nothing was written.
    leitura = ::open(tubo.constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(leitura >= 0);
#endif
    // Closes the reading end on every way out, including QSKIP and failed checks.
    const auto fecha = qScopeGuard([&] {
        if (leitura >= 0)
            ::close(leitura);
    });
    std::unique_ptr<LimiteGravacao> limite;
    if (destino == u"anterior.pdf") {
        // A write-size limit of 20000, used only for the full-disk row; where it cannot be set,
        // that row is skipped.
        limite = std::make_unique<LimiteGravacao>(20000);
        if (!limite->ativo())
            QSKIP("the file size limit cannot be set here");
    }
    // Every entry in the folder, hidden and system ones included, so a leftover temporary file
    // would show in the comparison below.
    const QStringList antes = QDir(pasta->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);

    Tform5 janela(c);
    PreparaRegistros(janela, c);
    const QString caminho = pasta->filePath(destino);
    DefineExibicaoModal([&](QDialog &dialogo) {
        auto *impressao = qobject_cast<QPrintDialog *>(&dialogo);
        if (!impressao)
            return int(QDialog::Rejected);
        impressao->printer()->setOutputFileName(caminho);
        return int(QDialog::Accepted);
    });
    janela.r1.DeviceType = QStringLiteral("Printer");
    // Every row must end in an Erro whose message holds the row's fragment.
    try {
        ImprimeRelatorio(janela.r1);
        QFAIL("the report was printed into the file");
    } catch (const Erro &e) {
        QVERIFY2(e.mensagem().contains(mensagem), qPrintable(e.mensagem()));
    }
    // The limit is lifted before the files are read back.
    limite.reset();
    // Every file as it was, nothing left beside them.
    QCOMPARE(LeBytesArquivo(arquivoLivro), bytesLivro);
    QCOMPARE(LeBytesArquivo(pasta->filePath(QStringLiteral("anterior.pdf"))), pdfAnterior);
    // The same entries as before printing: nothing created, nothing removed.
    QCOMPARE(QDir(pasta->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), antes);
    QCOMPARE(QDir(pasta->filePath(QStringLiteral("obra"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{"livro.niv"});
#ifdef Q_OS_UNIX
    char byte = 0;
    // Nothing reached the pipe: read gives 0 with no writer and -1 when a writer left it empty.
    QVERIFY(::read(leitura, &byte, 1) <= 0);
#endif
}

// The preview's own print button, printing into a file, goes the same way
// as the print dialog's: never into the open book.
void TestReportOutput::visualizacaoImprimeEmArquivoComoAImpressao()
{
    TCaderneta &c = livro->c;
    PreencheReVante(c, true);
    // The book file sits in the folder itself, and atalho.pdf links to it.
    const QString arquivoLivro = pasta->filePath(QStringLiteral("livro.niv"));
    {
        QFile f(arquivoLivro);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("BF\r\nlivro\r\n");
    }
    c.NomeArquivo = arquivoLivro;
    const QString atalho = pasta->filePath(QStringLiteral("atalho.pdf"));
    QVERIFY(QFile::link(arquivoLivro, atalho));
    Tform5 janela(c);
    PreparaRegistros(janela, c);
    bool sobreAPrevia = false;
    bool previaAberta = true;
    // Opens the preview and, from inside it, prints to the given path: the handler answers the
    // print dialog and drives the preview.
    const auto imprimeEm = [&](const QString &caminho) {
        DefineExibicaoModal([&](QDialog &dialogo) {
            if (auto *impressao = qobject_cast<QPrintDialog *>(&dialogo)) {
                // True when the print dialog's parent is the preview, that is, it opened over it.
                sobreAPrevia = qobject_cast<JanelaPrevia *>(dialogo.parentWidget()) != nullptr;
                impressao->printer()->setOutputFileName(caminho);
                return int(QDialog::Accepted);
            }
            if (!qobject_cast<JanelaPrevia *>(&dialogo))
                return int(QDialog::Rejected);
            // The preview is shown by hand since the handler replaces exec; then its acaoImprimir
            // action runs the print path.
            dialogo.show();
            dialogo.findChild<QAction *>(QStringLiteral("acaoImprimir"))->trigger();
            // Read after printing: a successful print hides the preview.
            previaAberta = dialogo.isVisible();
            // The dialog's result is whatever printing left it with.
            return dialogo.result();
        });
        VisualizaRelatorio(janela.r1);
    };
    try {
        // Printing into the link to the book must throw, and the book's bytes must stay as
        // written.
        imprimeEm(atalho);
        QFAIL("the preview printed into the book");
    } catch (const Erro &e) {
        QVERIFY2(e.mensagem().contains(QStringLiteral("é o da caderneta aberta")), qPrintable(e.mensagem()));
    }
    QCOMPARE(LeBytesArquivo(arquivoLivro), QByteArray("BF\r\nlivro\r\n"));
    // Into another file, the whole report; printed, the preview closes.
    const QString relatorio = pasta->filePath(QStringLiteral("relatorio.pdf"));
    // Into an ordinary file the print succeeds and the preview closes.
    imprimeEm(relatorio);
    QVERIFY(sobreAPrevia);
    QVERIFY(!previaAberta);
    QVERIFY(textoDoPdf(relatorio).join(QString()).contains(QStringLiteral("RELATÓRIO DE NIVELAMENTO")));
}

void TestReportOutput::dialogoDeImpressaoRecusaAntesDePerguntar_data()
{
    QTest::addColumn<QString>("destino");
    QTest::addColumn<bool>("leitor");
    QTest::addColumn<QString>("mensagem");
    // With no reader, Qt's own check of the file would wait on it for good.
    QTest::newRow("a pipe with no reader") << "tubo.pdf" << false << "não é um arquivo comum";
    QTest::newRow("a pipe with a reader") << "tubo.pdf" << true << "não é um arquivo comum";
    QTest::newRow("the book's file") << "livro.niv" << false << "é o da caderneta aberta";
}

// The print dialog refuses, before Qt's own check and question, what the
// program would refuse anyway, and stays open for another name.
void TestReportOutput::dialogoDeImpressaoRecusaAntesDePerguntar()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, destino);
    QFETCH(bool, leitor);
    QFETCH(QString, mensagem);
    TCaderneta &c = livro->c;
    PreencheReVante(c, true);
    // The book file sits beside the pipe in the same folder.
    c.NomeArquivo = pasta->filePath(QStringLiteral("livro.niv"));
    GravaBytesArquivo(c.NomeArquivo, "BF\r\nlivro\r\n");
    const QByteArray tubo = QFile::encodeName(pasta->filePath(QStringLiteral("tubo.pdf")));
    QCOMPARE(::mkfifo(tubo.constData(), 0600), 0);
    // Rows with a reader open the pipe's read end; with none, opening it to write would wait.
    const int leitura = leitor ? ::open(tubo.constData(), O_RDONLY | O_NONBLOCK) : -1;
    const auto fecha = qScopeGuard([&] {
        if (leitura >= 0)
            ::close(leitura);
    });
    Tform5 janela(c);
    PreparaRegistros(janela, c);
    QStringList caixas;
    bool continuaAberto = false;
    DefineExibicaoModal([&](QDialog &dialogo) {
        // filename is the print dialog's file name field; without it or the buttons, the dialog is
        // turned down.
        auto *arquivo = dialogo.findChild<QLineEdit *>(QStringLiteral("filename"));
        auto *botoes = dialogo.findChild<QDialogButtonBox *>();
        if (!arquivo || !botoes)
            return int(QDialog::Rejected);
        // Every box over the dialog is read and answered No.
        RespostaCaixas respostas;
        dialogo.show();
        // The full path is typed in and OK clicked, as a user would.
        arquivo->setText(pasta->filePath(destino));
        botoes->button(QDialogButtonBox::Ok)->click();
        // Still open and not accepted: the refusal kept the dialog up for another name.
        continuaAberto = dialogo.isVisible() && dialogo.result() != QDialog::Accepted;
        caixas = respostas.textos;
        return int(QDialog::Rejected);
    });
    janela.r1.DeviceType = QStringLiteral("Printer");
    ImprimeRelatorio(janela.r1);
    // One box with the row's message, the book unchanged and the pipe still not a regular file.
    QVERIFY(continuaAberto);
    QCOMPARE(caixas.size(), 1);
    QVERIFY2(caixas.constFirst().contains(mensagem), qPrintable(caixas.constFirst()));
    QCOMPARE(LeBytesArquivo(c.NomeArquivo), QByteArray("BF\r\nlivro\r\n"));
    QVERIFY(!QFileInfo(QFile::decodeName(tubo)).isFile());
#else
    QSKIP("pipes are those of Unix");
#endif
}

// The preview's own print button opens the print dialog over the preview:
// it refuses the same names first.
void TestReportOutput::impressaoDaVisualizacaoRecusaAntesDePerguntar()
{
#ifdef Q_OS_UNIX
    TCaderneta &c = livro->c;
    PreencheReVante(c, true);
    const QByteArray tubo = QFile::encodeName(pasta->filePath(QStringLiteral("tubo.pdf")));
    QCOMPARE(::mkfifo(tubo.constData(), 0600), 0);
    Tform5 janela(c);
    PreparaRegistros(janela, c);
    QStringList caixas;
    bool sobreAPrevia = false, continuaAberto = false;
    DefineExibicaoModal([&](QDialog &dialogo) {
        if (auto *impressao = qobject_cast<QPrintDialog *>(&dialogo)) {
            // The print dialog must belong to the preview.
            sobreAPrevia = qobject_cast<JanelaPrevia *>(impressao->parentWidget()) != nullptr;
            auto *arquivo = impressao->findChild<QLineEdit *>(QStringLiteral("filename"));
            auto *botoes = impressao->findChild<QDialogButtonBox *>();
            if (!arquivo || !botoes)
                return int(QDialog::Rejected);
            RespostaCaixas respostas;
            impressao->show();
            // Only the pipe is tried here; the book's own file is covered by the test above.
            arquivo->setText(QFile::decodeName(tubo));
            botoes->button(QDialogButtonBox::Ok)->click();
            continuaAberto = impressao->isVisible() && impressao->result() != QDialog::Accepted;
            caixas = respostas.textos;
            return int(QDialog::Rejected);
        }
        if (!qobject_cast<JanelaPrevia *>(&dialogo))
            return int(QDialog::Rejected);
        dialogo.show();
        // Triggering the preview's print action opens the print dialog, which reaches this same
        // handler.
        dialogo.findChild<QAction *>(QStringLiteral("acaoImprimir"))->trigger();
        return int(QDialog::Rejected);
    });
    VisualizaRelatorio(janela.r1);
    QVERIFY(sobreAPrevia);
    QVERIFY(continuaAberto);
    QCOMPARE(caixas.size(), 1);
    QVERIFY2(caixas.constFirst().contains(QStringLiteral("não é um arquivo comum")), qPrintable(caixas.constFirst()));
#else
    QSKIP("pipes are those of Unix");
#endif
}

void TestReportOutput::caixaDeAndamentoCancela_data()
{
    QTest::addColumn<QString>("dispositivo");
    QTest::addColumn<QString>("etapa");
    QTest::newRow("print into a file, while drawing") << "Printer" << "Página";
    QTest::newRow("print from the preview, while drawing") << "Screen" << "Página";
    QTest::newRow("preview, while laying out") << "Screen" << "Preparando";
}

void TestReportOutput::caixaDeAndamentoCancela()
{
    QFETCH(QString, dispositivo);
    QFETCH(QString, etapa);
    TCaderneta &c = livro->c;
    // Long enough to take more than half a second at each step.
    PreencheLongo(c, etapa == u"Página" ? 6000 : 40000);
    Tform5 janela(c);
    PreparaRegistros(janela, c);
    const QString caminho = pasta->filePath(QStringLiteral("relatorio.pdf"));
    {
        // An older PDF at the target, which a cancelled print must leave as it is.
        QFile anterior(caminho);
        QVERIFY(anterior.open(QIODevice::WriteOnly));
        anterior.write("%PDF-1.4 anterior");
    }

    // The user watches for the box and presses its Cancelar once it shows
    // the step to stop.
    QString texto;
    int maximo = 0, valor = -1;
    bool modal = false;
    QTimer vigia;
    // Runs every 20 ms, also inside the modal loops the report runs, looking for the visible box
    // named Andamento.
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *caixa = qobject_cast<QProgressDialog *>(w);
            if (!caixa || caixa->objectName() != u"Andamento" || !caixa->isVisible())
                continue;
            // Waits until the box shows the wanted step with at least one unit done, and acts only
            // once, since texto stays set after the first catch.
            if (!caixa->labelText().startsWith(etapa) || caixa->value() < 1 || !texto.isEmpty())
                continue;
            texto = caixa->labelText();
            maximo = caixa->maximum();
            valor = caixa->value();
            modal = caixa->isModal();
            // findChild takes the box's push button, clicked as the user would.
            QTest::mouseClick(caixa->findChild<QPushButton *>(), Qt::LeftButton);
        }
    });
    vigia.start(20);

    int dialogos = 0;
    bool previaAberta = false;
    // Counts dialogs: the print dialog gets the PDF path and is accepted; any other dialog is
    // treated as the preview, whose print action is triggered.
    DefineExibicaoModal([&](QDialog &dialogo) {
        ++dialogos;
        if (auto *impressao = qobject_cast<QPrintDialog *>(&dialogo)) {
            impressao->printer()->setOutputFileName(caminho);
            return int(QDialog::Accepted);
        }
        // The preview's Imprimir: stopped while it draws, and the preview
        // stays open.
        dialogo.show();
        dialogo.findChild<QAction *>(QStringLiteral("acaoImprimir"))->trigger();
        previaAberta = dialogo.isVisible();
        return int(QDialog::Rejected);
    });
    janela.r1.DeviceType = dispositivo;
    if (dispositivo == u"Screen")
        VisualizaRelatorio(janela.r1);
    else
        ImprimeRelatorio(janela.r1);
    // The watch stops once the run returns. Dialogs expected below: none when layout is cancelled,
    // the preview and its print dialog for the screen, the print dialog alone for the printer.
    vigia.stop();

    QVERIFY2(!texto.isEmpty(), "no progress box was seen");
    QVERIFY(modal);
    const MedidorQt medidor;
    // Laid out again for the expected total; the layout step's row needs none.
    const int paginas = etapa == u"Página" ? RelatorioPaginado(janela.r1, medidor).NumeroPaginas() : 0;
    // The label shows pages done and total, such as "Página 3 de 40", matching the box's value and
    // maximum.
    if (etapa == u"Página") {
        // Pages done and the total.
        QCOMPARE(texto, QStringLiteral("Página %1 de %2").arg(valor).arg(paginas));
        QCOMPARE(maximo, paginas);
    } else {
        // While laying out, the box's maximum is the row count of c.sg1.
        QCOMPARE(maximo, c.sg1.RowCount());
    }
    // Nothing printed, and no box left.
    QCOMPARE(dialogos, etapa == u"Preparando" ? 0 : dispositivo == u"Screen" ? 2 : 1);
    // When the preview's print was cancelled while drawing, the preview itself stays open.
    if (dispositivo == u"Screen" && etapa == u"Página")
        QVERIFY(previaAberta);
    // The older PDF is untouched and no other file was left in the folder.
    QCOMPARE(LeBytesArquivo(caminho), QByteArray("%PDF-1.4 anterior"));
    QCOMPARE(QDir(pasta->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"relatorio.pdf"});
    // The box is gone once the run returns.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!(w->objectName() == u"Andamento" && w->isVisible()));
}

void TestReportOutput::dispositivoDesconhecido()
{
    Tform5 janela(livro->c);
    // Archive is neither Printer nor Screen, the two devices used above, so ImprimeRelatorio must
    // throw Erro.
    janela.r1.DeviceType = QStringLiteral("Archive");
    QVERIFY_THROWS_EXCEPTION(Erro, ImprimeRelatorio(janela.r1));
}

QTEST_MAIN(TestReportOutput)
#include "tst_report_output.moc"
