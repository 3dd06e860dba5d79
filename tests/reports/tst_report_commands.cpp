/*
 * Qt Test cases that run the report menu commands against a new LivroRelatorio fixture, which init
 * builds before each test and cleanup drops after it. Each test first fills the book, then hooks
 * the scripted platform with AoMostrar so that the print request or the designer is caught when
 * shown, and only after that runs the command. The queues arquivosSalvar, arquivosAbrir and
 * respostas answer the file and question dialogs in order, and an empty queue afterwards shows
 * that the dialog was asked. The checks cover the layout each report uses, how the sections view
 * keeps the station being edited and restores it after success or failure, the designer's save,
 * open and close rules, and how an element is clamped into the page.
 */
#include "base/errors.h"
#include "base/text_file.h"
#include "exchange/niv_file.h"
#include "fieldbook/guarded_call.h"
#include "reports/levelling_report.h"
#include "reports/print_request.h"
#include "reports/report_commands.h"
#include "reports/report_designer.h"
#include "reports/report_window.h"
#include "reports/sections_report.h"
#include "reports/support/fixed_pitch_measurer.h"
#include "reports/support/report_books.h"
#include "reports/template_file.h"
#include "support/station_fixture.h"

#include <QFile>
#include <QtTest>

#include <functional>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace niv;

// The report commands as the menu runs them, the platform played by a
// script: what would print (device, records, layout, pages), the template
// chosen, the cross-section store around a report, and the designer's file
// commands.
class TestReportCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void semModeloUsaOLayoutEmbutido_data();
    void semModeloUsaOLayoutEmbutido();
    void modeloDefinidoSubstituiOEmbutido();
    void vistaDeSecoesGuardaOrdenaGravaERecarrega();
    void vistaDeNivelamentoNaoGravaOLivro();
    void livrosEditadosNaoPerdemLinhas_data();
    void livrosEditadosNaoPerdemLinhas();
    void falhaDepoisDeGuardarRecarregaAEstaca_data();
    void falhaDepoisDeGuardarRecarregaAEstaca();
    void designerSemModeloAbreOEmbutidoESalvarPedeNome_data();
    void designerSemModeloAbreOEmbutidoESalvarPedeNome();
    void designerComModeloSalvaNoMesmoArquivo();
    void designerNaoSalvaSobreOLivro_data();
    void designerNaoSalvaSobreOLivro();
    void designerComModeloIlegivelNaoAbre_data();
    void designerComModeloIlegivelNaoAbre();
    void fecharPerguntaSeHaAlteracoes_data();
    void fecharPerguntaSeHaAlteracoes();
    void abrirModeloInvalidoMantemOLayout();
    void visualizarDoDesignerNaoMudaOLayout();
    void elementosFicamDentroDaPagina();

private:
    // Rebuilt in init and reset in cleanup, so no book, file or platform script carries over from
    // one test to the next.
    std::unique_ptr<LivroRelatorio> livro;
    // The book under test, which the helpers and menu commands take by reference.
    TCaderneta &c() { return livro->c; }
    // The platform whose hooks and dialog queues each test scripts before running a command.
    PlataformaRoteirizada &plataforma() { return livro->plataforma; }
    // Gives a path for the name inside the fixture's own folder, so files written by a test stay
    // out of other tests' way.
    QString arquivo(const QString &nome) const { return livro->ambiente.arquivo(nome); }

    // What a print request showed: the device, the record counts, the
    // layout and the text of every page laid out.
    struct Impresso
    {
        QString dispositivo;
        // Starts at -1, which no real count gives, so a missing hook call shows up as a mismatch.
        int cabecalho = -1;
        int detalhes = -1;
        // Starts at -2, unlike detalhes at -1, so comparing the two fails if the hook never ran
        // instead of passing with both still at their defaults.
        int linhasSg1 = -2;
        LayoutRelatorio layout;
        // Text of every item on every page laid out by MontaPaginas with the fixed-pitch measurer,
        // so checks can look for titles and point names.
        QStringList textos;
    };
    // One entry for each print request shown; cleared in init.
    std::vector<Impresso> impressos;
    // Installs the print hook that fills impressos; it must be called before the command that
    // prints.
    void registraImpressoes();
    // The built-in levelling layout with its title changed, saved as a template.
    QString salvaModeloAlterado(const QString &nome, const QString &titulo, const QString &embutido);
};

namespace {

// Name of the built-in levelling layout, passed to LayoutEmbutido.
const QString LayoutNivelamento = QStringLiteral("levelling_report.rtm");
// Name of the built-in cross-sections layout.
const QString LayoutSecoes = QStringLiteral("sections_report.rtm");

// The label of both built-in layouts that prints the report's title.
const QString Titulo = QStringLiteral("ppLabel2");

} // namespace

void TestReportCommands::init()
{
    // A fresh fixture each time, so every test starts with an empty book and an unscripted
    // platform.
    livro = std::make_unique<LivroRelatorio>();
    impressos.clear();
}

void TestReportCommands::cleanup()
{
    livro.reset();
}

// The hook reads everything while the request is still shown, because the sections report changes
// sg1 only for as long as it prints.
void TestReportCommands::registraImpressoes()
{
    plataforma().AoMostrar<ImpressaoRelatorio>([this](ImpressaoRelatorio &pedido) {
        Relatorio &r = pedido.relatorio;
        Impresso impresso;
        impresso.dispositivo = r.DeviceType;
        impresso.cabecalho = r.Pipeline(QStringLiteral("Cabecalho"))->RecordCount();
        impresso.detalhes = r.DataPipeline()->RecordCount();
        // Taken from the book's grid rather than from the report, so the test can compare the two
        // counts.
        impresso.linhasSg1 = c().sg1.RowCount();
        impresso.layout = r.Layout();
        // A fixed-pitch measurer makes the page layout the same on every machine, whatever fonts
        // are installed.
        const MedidorFixo medidor;
        for (const PaginaMontada &pagina : MontaPaginas(r, medidor))
            for (const ItemPagina &item : pagina.itens)
                impresso.textos.append(item.texto);
        impressos.push_back(std::move(impresso));
        return 1;
    });
}

// Saves the built-in layout with only its title label changed, so a test can tell by one text
// whether the template or the built-in layout was used.
QString TestReportCommands::salvaModeloAlterado(const QString &nome, const QString &titulo, const QString &embutido)
{
    LayoutRelatorio layout = LayoutEmbutido(embutido);
    layout.Procura(Titulo)->texto = titulo;
    const QString caminho = arquivo(nome);
    SalvaModelo(layout, caminho);
    return caminho;
}

void TestReportCommands::semModeloUsaOLayoutEmbutido_data()
{
    QTest::addColumn<bool>("secoes");
    QTest::addColumn<bool>("impressora");
    QTest::newRow("nivelamento na tela") << false << false;
    QTest::newRow("nivelamento na impressora") << false << true;
    QTest::newRow("secoes na tela") << true << false;
    QTest::newRow("secoes na impressora") << true << true;
}

// With neither template set, each report and each device must use its own built-in layout and
// print its rows.
void TestReportCommands::semModeloUsaOLayoutEmbutido()
{
    QFETCH(bool, secoes);
    QFETCH(bool, impressora);
    // The sections case needs a file name because that report writes the book before printing.
    if (secoes) {
        c().NomeArquivo = arquivo(QStringLiteral("secoes.niv"));
        PreencheSecoes(c());
    } else {
        PreencheReVante(c(), false);
    }
    // Precondition: no template is set, so any layout other than the built-in one would be an
    // error.
    QVERIFY(c().ModeloNivelamento.isEmpty() && c().ModeloSecoes.isEmpty());
    registraImpressoes();
    // imprimir1click must reach the "Printer" device and imprimir2click the "Screen" device, as
    // checked below.
    if (impressora)
        imprimir1click(c());
    else
        imprimir2click(c());

    QCOMPARE(impressos.size(), size_t(1));
    const Impresso &i = impressos[0];
    QCOMPARE(i.dispositivo, impressora ? QStringLiteral("Printer") : QStringLiteral("Screen"));
    QCOMPARE(i.cabecalho, 1);
    // Every row of sg1 and one blank line: its row count, header row included.
    QCOMPARE(i.detalhes, i.linhasSg1);
    // The whole layout must equal the built-in one, not just share its title.
    QVERIFY(i.layout == LayoutEmbutido(secoes ? LayoutSecoes : LayoutNivelamento));
    QVERIFY(i.textos.contains(secoes ? QStringLiteral("RELATÓRIO DE NIVELAMENTO DE SEÇÕES TRANSVERSAIS")
                                     : QStringLiteral("RELATÓRIO DE NIVELAMENTO")));
    QVERIFY(i.textos.contains(secoes ? QStringLiteral("ESTACA: 10") : QStringLiteral("marco de concreto")));
}

// A template set for the levelling report replaces the built-in layout, shown by its changed title
// being present and the built-in title being absent.
void TestReportCommands::modeloDefinidoSubstituiOEmbutido()
{
    PreencheReVante(c(), false);
    c().ModeloNivelamento = salvaModeloAlterado(QStringLiteral("nivel.rtm"), QStringLiteral("NIVELAMENTO DA OBRA"),
                                                LayoutNivelamento);
    // The other report's template is not the levelling report's.
    c().ModeloSecoes = arquivo(QStringLiteral("nao_existe.rtm"));
    registraImpressoes();
    imprimir2click(c());
    QCOMPARE(impressos.size(), size_t(1));
    // Compared with the template read back from disk, so the report loaded the file rather than
    // keeping a copy in memory.
    QVERIFY(impressos[0].layout == CarregaModelo(c().ModeloNivelamento));
    QVERIFY(impressos[0].textos.contains(QStringLiteral("NIVELAMENTO DA OBRA")));
    QVERIFY(!impressos[0].textos.contains(QStringLiteral("RELATÓRIO DE NIVELAMENTO")));
}

// Stations are created out of order (20, 10, 15); the last one, 15, is being edited, so the grid
// sg1 holds only 20 and 10.
void TestReportCommands::vistaDeSecoesGuardaOrdenaGravaERecarrega()
{
    c().SetItemIndex(SecoesTransversais);
    c().NomeArquivo = arquivo(QStringLiteral("secoes.niv"));
    CriaEstacas(c(), {QStringLiteral("20"), QStringLiteral("10"), QStringLiteral("15")});
    const auto secao = LinhasSecao(c());
    QCOMPARE(Blocos(c().sg1), QStringList({"20", "10"}));
    // Nothing is on disk yet; the report itself must write the book.
    QVERIFY(!QFile::exists(c().NomeArquivo));

    QStringList blocosNaImpressao;
    bool gravadoAntes = false;
    int registros = -1, linhas = -2;
    // Captures the grid and the file state at the moment of printing, when the report must see
    // every station sorted and already saved.
    plataforma().AoMostrar<ImpressaoRelatorio>([&](ImpressaoRelatorio &pedido) {
        blocosNaImpressao = Blocos(c().sg1);
        gravadoAntes = QFile::exists(c().NomeArquivo);
        registros = pedido.relatorio.DataPipeline()->RecordCount();
        linhas = c().sg1.RowCount();
        return 1;
    });
    imprimir2click(c());
    // The report read every section, the current one included, in station
    // order, with the book already on disk.
    QCOMPARE(blocosNaImpressao, QStringList({"10", "15", "20"}));
    QVERIFY(gravadoAntes);
    QCOMPARE(registros, linhas);

    // The station being edited is back in the section grid as it was.
    QCOMPARE(c().lista.text, QStringLiteral("15"));
    // The edited station's own rows come back exactly as they were before the report.
    QCOMPARE(LinhasSecao(c()), secao);
    // The grid stays sorted afterwards (10, 20), without the station being edited.
    QCOMPARE(Blocos(c().sg1), QStringList({"10", "20"}));

    // The book written holds the three sections in station order.
    PlataformaRoteirizada outra;
    TCaderneta lido(outra);
    lido.od1.fileName = c().NomeArquivo;
    LeArquivo(lido);
    QCOMPARE(lido.lista.items, QStringList({"10", "15", "20"}));
    QCOMPARE(Blocos(lido.sg1), QStringList({"15", "20"}));
}

// The levelling report must not save: no file appears and the unsaved flag stays as it was.
void TestReportCommands::vistaDeNivelamentoNaoGravaOLivro()
{
    PreencheReVante(c(), true);
    c().NomeArquivo = arquivo(QStringLiteral("nivelamento.niv"));
    c().Salvo = false;
    registraImpressoes();
    imprimir2click(c());
    QCOMPARE(impressos.size(), size_t(1));
    QVERIFY(!QFile::exists(c().NomeArquivo));
    QVERIFY(!c().Salvo);
}

// Books edited by hand: a station in two blocks and a row above the first
// station, or a count that is not a number; the report prints every row.
void TestReportCommands::livrosEditadosNaoPerdemLinhas_data()
{
    QTest::addColumn<QString>("livro");
    QTest::addColumn<int>("linha");
    QTest::addColumn<QString>("contagem");
    QTest::addColumn<QStringList>("pontos");

    // linha -1 and an empty contagem are passed to AbreLivroDeTeste for the book that is opened as
    // it is.
    QTest::newRow("station in two blocks")
        << "estacas_repetidas.niv" << -1 << QString()
        << QStringList{"ESTACA: 0", "0-a", "0-b", "0-c", "0-d", "0-e", "0-f", "ESTACA: 10", "10-a", "10-b",
                       "ESTACA: SEM ESTACA", "solta"};
    const QStringList contagens{"ESTACA: 0",  "0-a",  "0-b",  "0-c",  "0-d",       "0-e",  "ESTACA: 10",
                                "10-a",       "10-b", "10-c", "ESTACA: 20", "20-a", "20-b", "20-c", "20-d"};
    // The same damaged book is used for both count rows; only the row and the bad count text
    // differ.
    QTest::newRow("count 'nan', first station") << "contagens_erradas.niv" << 9 << "nan" << contagens;
    QTest::newRow("count '2,5', other station") << "contagens_erradas.niv" << 15 << "2,5" << contagens;
}

void TestReportCommands::livrosEditadosNaoPerdemLinhas()
{
    QFETCH(QString, livro);
    QFETCH(int, linha);
    QFETCH(QString, contagem);
    QFETCH(QStringList, pontos);
    AbreLivroDeTeste(c(), livro, arquivo(QStringLiteral("editado.niv")), linha, contagem);
    registraImpressoes();
    // Run as a platform event, so an exception is recorded as an application error rather than
    // escaping; the next line requires that there is none.
    ExecutaEvento(plataforma(), [this] { imprimir2click(c()); });
    QCOMPARE(plataforma().errosAplicacao(), QStringList());
    QCOMPARE(impressos.size(), size_t(1));
    QStringList impressos0;
    // Keeps only the station headers and the expected point names, so the comparison checks both
    // their order and that none is lost, ignoring other page text.
    for (const QString &texto : std::as_const(impressos[0].textos))
        if (texto.startsWith(QStringLiteral("ESTACA: ")) || pontos.contains(texto))
            impressos0.append(texto);
    QCOMPARE(impressos0, pontos);
}

void TestReportCommands::falhaDepoisDeGuardarRecarregaAEstaca_data()
{
    QTest::addColumn<QString>("falha");
    QTest::newRow("modelo inexistente") << QStringLiteral("inexistente");
    QTest::newRow("modelo danificado") << QStringLiteral("danificado");
    QTest::newRow("erro da impressora") << QStringLiteral("impressora");
}

// Whether the template is missing, damaged or the printer fails, the station being edited must end
// up as it was before.
void TestReportCommands::falhaDepoisDeGuardarRecarregaAEstaca()
{
    QFETCH(QString, falha);
    c().SetItemIndex(SecoesTransversais);
    c().NomeArquivo = arquivo(QStringLiteral("secoes.niv"));
    CriaEstacas(c(), {QStringLiteral("20"), QStringLiteral("10")});
    const auto secao = LinhasSecao(c());

    int pedidos = 0;
    // The return type is written out because a lambda whose body only throws would be deduced as
    // void; the hook counts calls and then fails like a printer.
    plataforma().AoMostrar<ImpressaoRelatorio>([&](ImpressaoRelatorio &) -> int {
        ++pedidos;
        throw ErroEntradaSaida(QStringLiteral("Cannot print on \"Default\""));
    });
    if (falha == u"inexistente") {
        c().ModeloSecoes = arquivo(QStringLiteral("falta.rtm"));
    } else if (falha == u"danificado") {
        c().ModeloSecoes = arquivo(QStringLiteral("danificado.rtm"));
        QFile danificado(c().ModeloSecoes);
        QVERIFY(danificado.open(QIODevice::WriteOnly));
        // The XML stops in the middle of an element, so the file exists but cannot be parsed.
        danificado.write("<?xml version=\"1.0\"?>\n<nivreport version=\"1\"><page/><header");
    }
    try {
        imprimir2click(c());
        QFAIL("the report printed");
    } catch (const Erro &erro) {
        // Template failures must name the template's path; the printer failure carries the hook's
        // own message.
        if (falha != u"impressora")
            QVERIFY2(erro.mensagem().contains(c().ModeloSecoes), qPrintable(erro.mensagem()));
    }
    // A template that cannot be read stops before anything prints.
    QCOMPARE(pedidos, falha == u"impressora" ? 1 : 0);
    // Station 10 was the last one created, so it is the one being edited, and the grid holds only
    // 20, as before the report.
    QCOMPARE(c().lista.text, QStringLiteral("10"));
    QCOMPARE(LinhasSecao(c()), secao);
    QCOMPARE(Blocos(c().sg1), QStringList({"20"}));
}

void TestReportCommands::designerSemModeloAbreOEmbutidoESalvarPedeNome_data()
{
    QTest::addColumn<bool>("secoes");
    QTest::addColumn<QString>("embutido");
    QTest::newRow("nivelamento") << false << LayoutNivelamento;
    // "Seções" looks neither at the mode nor at the store: a levelling book
    // gets the cross-sections report's designer over its rows.
    QTest::newRow("secoes num livro de nivelamento") << true << LayoutSecoes;
}

// The designer opens the built-in layout with no file, and the first Salvar takes its name from
// the save dialog.
void TestReportCommands::designerSemModeloAbreOEmbutidoESalvarPedeNome()
{
    QFETCH(bool, secoes);
    QFETCH(QString, embutido);
    PreencheReVante(c(), false);
    const QString novo = arquivo(QStringLiteral("novo.rtm"));
    // The only answer to the save dialog; an empty queue after the test shows that the dialog was
    // asked.
    plataforma().arquivosSalvar = {novo};
    struct
    {
        bool visto = false;
        QString arquivo;
        bool embutido = false;
        QString titulo;
        int cabecalho = -1, detalhes = -1;
        bool secoes = false;
        bool salvou = false;
        QString salvoEm;
    } aberto;
    plataforma().AoMostrar<DesignerRelatorio>([&](DesignerRelatorio &d) {
        aberto.visto = true;
        aberto.arquivo = d.Arquivo();
        aberto.embutido = d.Layout() == LayoutEmbutido(embutido);
        aberto.titulo = d.Caption;
        aberto.cabecalho = d.Janela().Cabecalho.RecordCount();
        aberto.detalhes = d.Janela().Detalhes.RecordCount();
        // The window's type tells which report's designer was opened: TForm8 for sections, which
        // the secoes flag must match.
        aberto.secoes = dynamic_cast<TForm8 *>(&d.Janela()) != nullptr;
        // Saved from inside the hook, while the designer is shown, so the name it receives can be
        // read back at once.
        aberto.salvou = d.Salvar();
        aberto.salvoEm = d.Arquivo();
        return 1;
    });
    if (secoes)
        sees1click(c());
    else
        nivelamento1click(c());
    QVERIFY(aberto.visto);
    QVERIFY(aberto.arquivo.isEmpty());
    QVERIFY(aberto.embutido);
    QCOMPARE(aberto.titulo, QStringLiteral("QUELVAR"));
    QCOMPARE(aberto.cabecalho, 1);
    QCOMPARE(aberto.detalhes, c().sg1.RowCount());
    QCOMPARE(aberto.secoes, secoes);
    // A first template: Salvar asked where it goes.
    QVERIFY(aberto.salvou);
    QCOMPARE(aberto.salvoEm, novo);
    QVERIFY(plataforma().arquivosSalvar.isEmpty());
    QVERIFY(CarregaModelo(novo) == LayoutEmbutido(embutido));
    // Opening the designer must not change the book's mode.
    QCOMPARE(c().ItemIndex(), int(ReVante));
    // The designer saves templates; which ones the reports use is chosen apart.
    QVERIFY(c().ModeloNivelamento.isEmpty() && c().ModeloSecoes.isEmpty());
}

// With a template set, Salvar writes back to that same file without asking and clears Modificado.
void TestReportCommands::designerComModeloSalvaNoMesmoArquivo()
{
    const QString modelo = salvaModeloAlterado(QStringLiteral("nivel.rtm"), QStringLiteral("NIVELAMENTO DA OBRA"),
                                               LayoutNivelamento);
    c().ModeloNivelamento = modelo;
    QString aberto;
    bool carregado = false, salvou = false, modificado = true;
    plataforma().AoMostrar<DesignerRelatorio>([&](DesignerRelatorio &d) {
        aberto = d.Arquivo();
        carregado = d.Layout() == CarregaModelo(modelo);
        d.Layout().Procura(Titulo)->texto = QStringLiteral("NIVELAMENTO REVISADO");
        // Marked as changed, as an edit in the designer would be.
        d.Modificado = true;
        // No dialog: the scripted platform would throw on one.
        salvou = d.Salvar();
        modificado = d.Modificado;
        return 1;
    });
    nivelamento1click(c());
    QCOMPARE(aberto, modelo);
    QVERIFY(carregado);
    QVERIFY(salvou);
    // A successful save leaves nothing pending.
    QVERIFY(!modificado);
    const LayoutRelatorio salvo = CarregaModelo(modelo);
    QCOMPARE(salvo.Procura(Titulo)->texto, QStringLiteral("NIVELAMENTO REVISADO"));
}

void TestReportCommands::designerNaoSalvaSobreOLivro_data()
{
    QTest::addColumn<bool>("salvarComo");
    QTest::addColumn<QString>("destino");
    // Salvar of the built-in layout asks for a name, as Salvar Como does.
    QTest::newRow("Salvar, the book's own file") << false << "livro.niv";
    QTest::newRow("Salvar Como, the book's own file") << true << "livro.niv";
    QTest::newRow("Salvar Como, another spelling") << true << "./livro.niv";
    QTest::newRow("Salvar Como, a link to the book") << true << "atalho.rtm";
    QTest::newRow("Salvar Como, a hard link to the book") << true << "outro-nome.rtm";
}

// The designer refuses the open book's file however it is reached, as the
// exports and the PDF do, and stays open with its changes.
void TestReportCommands::designerNaoSalvaSobreOLivro()
{
    QFETCH(bool, salvarComo);
    QFETCH(QString, destino);
    PreencheReVante(c(), false);
    c().NomeArquivo = arquivo(QStringLiteral("livro.niv"));
    // The book must be on disk so that links to it can exist and its bytes can be compared
    // afterwards.
    GravaArquivo(c());
    const QByteArray livroAntes = LeBytesArquivo(c().NomeArquivo);
    // A second path to the book, through a file-system link, that a check on names alone would not
    // catch.
    QVERIFY(QFile::link(c().NomeArquivo, arquivo(QStringLiteral("atalho.rtm"))));
#ifdef Q_OS_UNIX
    // A hard link gives the book a second name that is not a link; ::link is POSIX, so this case
    // is only set up on Unix.
    QCOMPARE(::link(QFile::encodeName(c().NomeArquivo).constData(),
                    QFile::encodeName(arquivo(QStringLiteral("outro-nome.rtm"))).constData()),
             0);
#endif
    // A designer opened over a window directly, with no template loaded, so it has no file name
    // and Salvar must ask for one.
    Tform5 janela(c());
    DesignerRelatorio d(janela, plataforma());
    d.Layout().Procura(Titulo)->texto = QStringLiteral("NIVELAMENTO REVISADO");
    d.Modificado = true;
    plataforma().arquivosSalvar = {arquivo(destino)};
    try {
        if (salvarComo)
            d.SalvarComo();
        else
            d.Salvar();
        QFAIL("the template was written over the open book");
    } catch (const Erro &erro) {
        QCOMPARE(erro.mensagem(), QStringLiteral("O arquivo %1 é o da caderneta aberta: escolha outro nome para o "
                                                 "modelo de relatório.")
                                      .arg(arquivo(destino)));
    }
    // The book's bytes are unchanged, and the designer keeps its edit, its unsaved state and its
    // empty file name.
    QCOMPARE(LeBytesArquivo(c().NomeArquivo), livroAntes);
    QVERIFY(d.Modificado);
    QVERIFY(d.Arquivo().isEmpty());
    QCOMPARE(d.Layout().Procura(Titulo)->texto, QStringLiteral("NIVELAMENTO REVISADO"));
    // Another name takes the template.
    plataforma().arquivosSalvar = {arquivo(QStringLiteral("nivel.rtm"))};
    QVERIFY(d.SalvarComo());
    QVERIFY(!d.Modificado);
    QCOMPARE(CarregaModelo(arquivo(QStringLiteral("nivel.rtm"))).Procura(Titulo)->texto,
             QStringLiteral("NIVELAMENTO REVISADO"));
}

void TestReportCommands::designerComModeloIlegivelNaoAbre_data()
{
    QTest::addColumn<bool>("existe");
    QTest::newRow("inexistente") << false;
    QTest::newRow("de outro formato") << true;
}

// A template that cannot be read must stop the designer before it opens, with an error that names
// the path.
void TestReportCommands::designerComModeloIlegivelNaoAbre()
{
    QFETCH(bool, existe);
    c().ModeloSecoes = arquivo(QStringLiteral("secoes.rtm"));
    if (existe) {
        QFile outro(c().ModeloSecoes);
        QVERIFY(outro.open(QIODevice::WriteOnly));
        outro.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    }
    plataforma().AoMostrar<DesignerRelatorio>([](DesignerRelatorio &) { return 1; });
    try {
        sees1click(c());
        QFAIL("the designer opened");
    } catch (const Erro &erro) {
        QVERIFY2(erro.mensagem().contains(c().ModeloSecoes), qPrintable(erro.mensagem()));
        // A missing file gives an ErroEntradaSaida; an existing file in another format gives some
        // other Erro.
        QCOMPARE(bool(dynamic_cast<const ErroEntradaSaida *>(&erro)), !existe);
    }
    // The designer was never shown, although a hook was ready to accept it.
    QCOMPARE(plataforma().Mostradas(DesignerRelatorio::NomeClasse), 0);
}

void TestReportCommands::fecharPerguntaSeHaAlteracoes_data()
{
    QTest::addColumn<bool>("modificado");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("fecha");
    QTest::addColumn<bool>("salva");
    // -1 queues no answer, because with no changes the close must not ask anything.
    QTest::newRow("sem alteracoes") << false << -1 << true << false;
    QTest::newRow("sim") << true << int(Plataforma::Resposta::Sim) << true << true;
    QTest::newRow("nao") << true << int(Plataforma::Resposta::Nao) << true << false;
    QTest::newRow("cancelar") << true << int(Plataforma::Resposta::Cancelar) << false << false;
}

// PodeFechar asks only when there are changes: Sim saves and closes, Nao closes without saving,
// and Cancelar keeps the designer open.
void TestReportCommands::fecharPerguntaSeHaAlteracoes()
{
    QFETCH(bool, modificado);
    QFETCH(int, resposta);
    QFETCH(bool, fecha);
    QFETCH(bool, salva);
    const QString modelo = salvaModeloAlterado(QStringLiteral("nivel.rtm"), QStringLiteral("ANTES"), LayoutNivelamento);
    Tform5 janela(c());
    // The window's template is loaded from the file, so the designer starts with a file name that
    // Sim can save to.
    janela.r1.Template.FileName = modelo;
    janela.r1.Template.LoadFromFile();
    DesignerRelatorio d(janela, plataforma());
    d.Layout().Procura(Titulo)->texto = QStringLiteral("DEPOIS");
    d.Modificado = modificado;
    if (resposta >= 0)
        plataforma().respostas = {Plataforma::Resposta(resposta)};
    QCOMPARE(d.PodeFechar(), fecha);
    // Counts the questions shown: one if modified, none otherwise.
    QCOMPARE(plataforma().textos(QStringLiteral("pergunta")).size(), modificado ? 1 : 0);
    const LayoutRelatorio salvo = CarregaModelo(modelo);
    // The file on disk tells whether Sim's save happened: DEPOIS if saved, ANTES if not.
    QCOMPARE(salvo.Procura(Titulo)->texto, salva ? QStringLiteral("DEPOIS") : QStringLiteral("ANTES"));
}

void TestReportCommands::abrirModeloInvalidoMantemOLayout()
{
    const QString modelo = salvaModeloAlterado(QStringLiteral("nivel.rtm"), QStringLiteral("ANTES"), LayoutNivelamento);
    const QString outro = arquivo(QStringLiteral("outro.rtm"));
    QFile invalido(outro);
    QVERIFY(invalido.open(QIODevice::WriteOnly));
    invalido.write("<relatorio/>");
    invalido.close();

    Tform5 janela(c());
    janela.r1.Template.FileName = modelo;
    janela.r1.Template.LoadFromFile();
    DesignerRelatorio d(janela, plataforma());
    const LayoutRelatorio antes = d.Layout();
    // Two dialog answers: first the invalid file, then a cancelled dialog, shown as nullopt.
    plataforma().arquivosAbrir = {outro, std::nullopt};
    // A parse failure leaves the layout and the file name as they were before the open.
    QVERIFY_THROWS_EXCEPTION(ErroModelo, d.Abrir());
    QVERIFY(d.Layout() == antes);
    QCOMPARE(d.Arquivo(), modelo);
    // A cancelled dialog loads nothing either.
    QVERIFY(!d.Abrir());
    QCOMPARE(d.Arquivo(), modelo);
}

// Previewing from the designer prints on screen, and whatever the report's handlers change must
// not reach the layout being designed.
void TestReportCommands::visualizarDoDesignerNaoMudaOLayout()
{
    c().NomeArquivo = arquivo(QStringLiteral("secoes.niv"));
    PreencheSecoes(c());
    TForm8 janela(c());
    // Fills the window's record pipelines from the book, as the sections report does before the
    // designer opens.
    PreparaRegistros(janela, c());
    DesignerRelatorio d(janela, plataforma());
    const LayoutRelatorio antes = d.Layout();
    QString dispositivo;
    Cor sombra;
    plataforma().AoMostrar<ImpressaoRelatorio>([&](ImpressaoRelatorio &pedido) {
        dispositivo = pedido.relatorio.DeviceType;
        // The preview stops on a station's header row, which shades it.
        PipelineDados *detalhes = pedido.relatorio.DataPipeline();
        detalhes->SetRecordIndex(0);
        // Reading a field of the header row is what runs the handler that shades ppShape1.
        detalhes->Valor(QStringLiteral("$Ponto_Mira"));
        sombra = pedido.relatorio.Layout().Procura(QStringLiteral("ppShape1"))->corPincel;
        return 1;
    });
    d.Visualizar();
    QCOMPARE(dispositivo, QStringLiteral("Screen"));
    // The shade was applied to the printed report, yet the designer's own layout still equals its
    // copy from before.
    QVERIFY(sombra == Cor::Prata());
    // None of what the handlers changed stays in the layout being designed.
    QVERIFY(d.Layout() == antes);
}

void TestReportCommands::elementosFicamDentroDaPagina()
{
    // Whatever the designer makes of an element, its template reads back.
    LayoutRelatorio layout = LayoutEmbutido(LayoutNivelamento);
    // Expected usable width: 210 - 6.35 = 203.65. An element 30 wide at 190.1234 would end at
    // 220.1234, past that width, so it must move left to 203.65 - 30 = 173.65.
    const double util = 210 - 6.35;
    // The detail band's height, which is the most an element in that band can be tall.
    const double detalhe = layout.BandaDo(TipoBanda::Detalhe).altura;
    struct Caso
    {
        Elemento pedido;
        double esquerda, topo, largura, altura;
    };
    Elemento muitoADireita;
    muitoADireita.esquerda = 190.1234;
    muitoADireita.largura = 30;
    muitoADireita.altura = 3;
    Elemento negativo;
    negativo.esquerda = -4;
    negativo.topo = -1;
    negativo.largura = 250;
    negativo.altura = 10;
    // The second case starts at (-4, -1) and is 250 by 10; it must be brought to (0, 0), with its
    // width cut to 203.65 and its height to the band's height.
    const Caso casos[] = {
        {muitoADireita, util - 30, 0, 30, 3},
        {negativo, 0, 0, util, detalhe},
    };
    int n = 0;
    for (const Caso &caso : casos) {
        Elemento e = caso.pedido;
        // Each case gets its own name before it is added to the same band.
        e.nome = QStringLiteral("Caso%1").arg(++n);
        const Elemento enquadrado = EnquadraElemento(layout, TipoBanda::Detalhe, e);
        // Computed positions and widths are compared after ArredondaMedida, while top and height
        // are compared exactly.
        QCOMPARE(enquadrado.esquerda, ArredondaMedida(caso.esquerda));
        QCOMPARE(enquadrado.topo, caso.topo);
        QCOMPARE(enquadrado.largura, ArredondaMedida(caso.largura));
        QCOMPARE(enquadrado.altura, caso.altura);
        QVERIFY(layout.Adiciona(TipoBanda::Detalhe, enquadrado));
    }
    // Writing the layout and reading it back must give an equal layout, clamped elements included.
    QVERIFY(LeModelo(GravaModelo(layout), QStringLiteral("teste")) == layout);
}

// Runs the tests without a GUI application, since every dialog is answered by the scripted
// platform.
QTEST_GUILESS_MAIN(TestReportCommands)
#include "tst_report_commands.moc"
