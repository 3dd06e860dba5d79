/*
 * Drives the report windows opened from the main window's menus: the preview of each mode,
 * designer sessions with the mouse and keys, the template dialog, and printing into PDFs. The
 * helpers find named children or abort (filho), read a PDF's text through pdftotext, and simulate
 * drags, clicks and typing on the designer canvas. Most tests register a QuandoModal callback for
 * the window they expect, trigger a main-window action, and only after the trigger returns check
 * what the callback captured. init keeps the platform's real file chooser before roteirizaCaixas
 * replaces it, and makes any unexpected report dialog fatal. Answers are scripted through
 * respostas and arquivos, while perguntas and dialogos record what was asked.
 */
#include "app/settings_files.h"
#include "app/ui/main_window.h"
#include "base/dictionary.h"
#include "base/text_file.h"
#include "exchange/section_saving.h"
#include "fieldbook/field_book.h"
#include "reports/output/report_devices.h"
#include "reports/report_designer.h"
#include "reports/report_window.h"
#include "reports/template_file.h"
#include "reports/ui/designer_canvas.h"
#include "reports/ui/designer_window.h"
#include "reports/ui/preview_view.h"
#include "reports/ui/report_preview.h"
#include "reports/ui/template_dialog.h"
#include "support/book_builder.h"
#include "support/export_books.h"
#include "support/station_fixture.h"
#include "ui/support/modal_wait.h"
#include "ui/support/window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QFileDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace niv;

namespace {

// A missing child ends the run with its name through qFatal, rather than returning null for the
// caller to dereference.
template <typename W>
W *filho(QWidget &janela, const char *nome)
{
    W *achado = janela.findChild<W *>(QString::fromLatin1(nome));
    if (!achado)
        qFatal("no widget %s", nome);
    return achado;
}

// The text of a PDF, as pdftotext lays it out.
QString textoDoPdf(const QString &caminho)
{
    // pdftotext must be on the PATH. -layout keeps the page layout and "-" sends the text to
    // standard output.
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), caminho, QStringLiteral("-")});
    // The wait is limited to 60 s. A timeout or a non-zero exit code is fatal.
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
        qFatal("pdftotext could not read %s", qPrintable(caminho));
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// A press on the element's middle, a drag by `desvio` in steps, a release.
void arrasta(QWidget *canvas, QPoint de, QPoint desvio)
{
    QTest::mousePress(canvas, Qt::LeftButton, {}, de);
    for (int passo = 1; passo <= 3; ++passo)
        QTest::mouseMove(canvas, de + desvio * passo / 3);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, de + desvio);
}

QPoint centro(const CanvasDesigner *canvas, const char *nome)
{
    const QRectF r = canvas->RetanguloElemento(QString::fromLatin1(nome));
    // A null rectangle means the canvas has no such element on the page.
    if (r.isNull())
        qFatal("no element %s on the page", nome);
    return r.center().toPoint();
}

void digita(QLineEdit *edit, const QString &texto)
{
    // Focus goes to the edit first. Select-all plus Backspace then clears the old text before the
    // new text is typed, and Return ends the edit.
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, texto);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

// The report windows from the main window's menus: the preview of each mode,
// a designer session with the mouse and keys saving a template, the
// template dialog choosing it, and that template driving the preview and
// the printer's PDF.
class TestReportWindows : public QObject, public JanelaTeste, public CaixasRoteirizadas
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void visualizacaoDeCadaModoAbreEFecha_data();
    void visualizacaoDeCadaModoAbreEFecha();
    void sessaoNoDesigner();
    void designerInsereRedimensionaSelecionaEExclui();
    void designerEmEspanholPerguntaAoFechar();
    void dialogoDeModelos();
    void modeloDoDesignerGuiaVisualizacaoEPdf();
    void dialogoDeArquivoSobreAJanelaModal_data();
    void dialogoDeArquivoSobreAJanelaModal();
    void dialogoDeSalvarRecusaAntesDePerguntar();
    void painelDoDesignerMostraCadaCampoInteiro_data();
    void painelDoDesignerMostraCadaCampoInteiro();

private:
    QTemporaryDir pasta;
    ExibicaoModal anterior;
    // The platform's own file dialog, before the test's answers replace it.
    decltype(PlataformaQt::escolheArquivo) escolheArquivoReal;
    QString caminho(const QString &nome) const { return pasta.filePath(nome); }
    QAction *acaoDoDesigner(JanelaDesigner &d, const char *nome) { return filho<QAction>(d, nome); }
};

void TestReportWindows::init()
{
    criaJanela();
    escolheArquivoReal = janela->plataforma().escolheArquivo;
    // In this mode message texts go into perguntas with a "mensagem: " prefix, as the pipe test
    // expects.
    roteirizaCaixas(janela->plataforma(), Mensagens::EntreAsPerguntas);
    // An unhandled report dialog ends the run instead of waiting for input. Tests replace this
    // hook with their own.
    anterior = DefineExibicaoModal([](QDialog &) -> int {
        qFatal("a report dialog opened that the test did not expect");
    });
    mostraJanela();
}

void TestReportWindows::cleanup()
{
    DefineExibicaoModal(anterior);
    fechaJanela();
}

void TestReportWindows::visualizacaoDeCadaModoAbreEFecha_data()
{
    QTest::addColumn<int>("modo");
    QTest::newRow("Ré-Vante") << int(ReVante);
    QTest::newRow("Ré-Vante-Vante-Ré") << int(ReVanteVanteRe);
    QTest::newRow("Seções Transversais") << int(SecoesTransversais);
}

void TestReportWindows::visualizacaoDeCadaModoAbreEFecha()
{
    QFETCH(int, modo);
    const QString livro = caminho(QStringLiteral("livro.niv"));
    janela->Executa([&] {
        // The cross-section book needs a file name and two stations. The preview is expected to
        // save it before the report.
        if (modo == SecoesTransversais) {
            c().SetItemIndex(SecoesTransversais);
            c().NomeArquivo = livro;
            CriaEstacas(c(), {QStringLiteral("2"), QStringLiteral("1")});
        } else if (modo == ReVanteVanteRe) {
            c().SetItemIndex(ReVanteVanteRe);
            LivroReVante(c(), false);
        } else {
            LivroReVante(c(), false);
        }
    });
    int aberturas = 0;
    bool previa = false, visivel = false;
    int paginas = 0;
    QWidget *dono = nullptr;
    // The hook counts openings and records the dialog's kind and owner. It queues the reject with
    // singleShot(0), so exec really runs and the dialog is visible when checked.
    DefineExibicaoModal([&](QDialog &dialogo) {
        ++aberturas;
        auto *janelaPrevia = qobject_cast<JanelaPrevia *>(&dialogo);
        previa = janelaPrevia != nullptr;
        dono = dialogo.parentWidget();
        QTimer::singleShot(0, &dialogo, [&] {
            visivel = dialogo.isVisible();
            if (janelaPrevia)
                paginas = janelaPrevia->Vista()->NumeroPaginas();
            dialogo.reject();
        });
        return dialogo.exec();
    });
    w<QAction>("imprimir2")->trigger();
    QCOMPARE(aberturas, 1);
    QVERIFY(previa);
    QVERIFY(visivel);
    // Each mode's small book fits on one page.
    QCOMPARE(paginas, 1);
    QCOMPARE(dono, janela.get());
    QCOMPARE(perguntas, QStringList());
    // A cross-section book was saved before its report and its station is
    // back in the section grid.
    QCOMPARE(QFile::exists(livro), modo == SecoesTransversais);
    if (modo == SecoesTransversais)
        QCOMPARE(c().lista.text, QStringLiteral("1"));
}

void TestReportWindows::sessaoNoDesigner()
{
    const QString modelo = caminho(QStringLiteral("sessao.rtm"));
    // The built-in layout is written to a file first, so the designer opens that file and Save
    // writes back to it with no dialog.
    const LayoutRelatorio original = LayoutEmbutido(QStringLiteral("levelling_report.rtm"));
    SalvaModelo(original, modelo);
    janela->Executa([&] {
        LivroReVante(c(), true);
        c().ModeloNivelamento = modelo;
    });

    bool aberto = false;
    QSize tamanhoInicial;
    QString titulo;
    bool redimensionavel = false;
    double escala = 0;
    LayoutRelatorio carregado, depoisDeDesfazer, depoisDeRefazer;
    bool modificado = false, salvo = false, fechou = false, previaSobreODesigner = false;
    QuandoModal<JanelaDesigner>(
        [&](JanelaDesigner &d) {
            tamanhoInicial = d.size();
            titulo = d.windowTitle();
            // The window counts as resizable when its minimum and maximum sizes differ.
            redimensionavel = d.minimumSize() != d.maximumSize();
            // Room for the whole page.
            d.resize(1200, 800);
            // Lets the resize and the canvas layout happen before any element rectangle is read.
            QApplication::processEvents();
            DesignerRelatorio &designer = d.Designer();
            carregado = designer.Layout();
            CanvasDesigner *canvas = d.Canvas();
            // Escala is in pixels per millimetre, and it is checked to be 3.0. mm rounds it to
            // whole pixels, so 10 mm is 30 px.
            escala = canvas->Escala();
            const int mm = qRound(escala);

            // The field of the length goes 10 mm right and 3 mm down.
            arrasta(canvas, centro(canvas, "ppDBText6"), QPoint(10 * mm, 3 * mm));
            // The precision is nudged 0.3 mm right and 0.2 mm up.
            QTest::mouseClick(canvas, Qt::LeftButton, {}, centro(canvas, "ppDBText9"));
            // Each arrow press moves the element 0.1 mm. So three Rights give the 0.3 mm and two
            // Ups give the 0.2 mm in the expected layout.
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(canvas, Qt::Key_Right);
            for (int i = 0; i < 2; ++i)
                QTest::keyClick(canvas, Qt::Key_Up);
            // The client's label gets another caption.
            QTest::mouseClick(canvas, Qt::LeftButton, {}, centro(canvas, "ppLabel3"));
            digita(filho<QLineEdit>(d, "texto"), QStringLiteral("Contratante:"));
            modificado = designer.Modificado;

            // Three steps back, the file's layout; three forward, every change.
            canvas->setFocus();
            // Three undos must take every change back, so the five arrow presses cannot each be an
            // undo step of their own.
            for (int i = 0; i < 3; ++i)
                QTest::keySequence(canvas, acaoDoDesigner(d, "acaoDesfazer")->shortcut());
            depoisDeDesfazer = designer.Layout();
            for (int i = 0; i < 3; ++i)
                QTest::keySequence(canvas, acaoDoDesigner(d, "acaoRefazer")->shortcut());
            depoisDeRefazer = designer.Layout();

            // Saves to the file it was opened from. A cleared Modificado counts as saved.
            QTest::keySequence(canvas, QKeySequence::Save);
            salvo = !designer.Modificado;

            // Visualizar: the preview, over the designer, of the layout as it
            // now stands.
            DefineExibicaoModal([&](QDialog &dialogo) {
                previaSobreODesigner = qobject_cast<JanelaPrevia *>(&dialogo) && dialogo.parentWidget() == &d;
                return int(QDialog::Rejected);
            });
            acaoDoDesigner(d, "acaoVisualizar")->trigger();
            acaoDoDesigner(d, "acaoFechar")->trigger();
            fechou = !d.isVisible();
        },
        &aberto);
    w<QAction>("nivelamento1")->trigger();
    QVERIFY(aberto);
    QCOMPARE(tamanhoInicial, QSize(600, 400));
    QCOMPARE(titulo, QStringLiteral("QUELVAR"));
    QVERIFY(redimensionavel);
    QVERIFY(carregado == original);
    QCOMPARE(escala, 3.0);

    // The expected layout uses ArredondaMedida on each moved coordinate, so it compares exactly
    // with what the designer stored.
    LayoutRelatorio esperado = original;
    Elemento *comprimento = esperado.Procura(QStringLiteral("ppDBText6"));
    comprimento->esquerda = ArredondaMedida(comprimento->esquerda + 10);
    comprimento->topo = ArredondaMedida(comprimento->topo + 3);
    Elemento *precisao = esperado.Procura(QStringLiteral("ppDBText9"));
    precisao->esquerda = ArredondaMedida(precisao->esquerda + 0.3);
    precisao->topo = ArredondaMedida(precisao->topo - 0.2);
    esperado.Procura(QStringLiteral("ppLabel3"))->texto = QStringLiteral("Contratante:");

    QVERIFY(modificado);
    QVERIFY(depoisDeDesfazer == original);
    QVERIFY(depoisDeRefazer == esperado);
    QVERIFY(salvo);
    QVERIFY(previaSobreODesigner);
    QVERIFY(fechou);
    // Saved to the file it opened, with no dialog and no question, holding
    // exactly those changes.
    QCOMPARE(dialogos, QStringList());
    QCOMPARE(perguntas, QStringList());
    const LayoutRelatorio relido = CarregaModelo(modelo);
    // Checking each changed element first makes a mismatch print that element's position and text
    // before the whole-layout comparison.
    for (const char *nome : {"ppDBText6", "ppDBText9", "ppLabel3"}) {
        const Elemento *e = relido.Procura(QString::fromLatin1(nome));
        const Elemento *x = esperado.Procura(QString::fromLatin1(nome));
        QVERIFY2(e && *e == *x, qPrintable(QStringLiteral("%1 at %2, %3, text %4").arg(nome).arg(e->esquerda).arg(e->topo).arg(e->texto)));
    }
    QVERIFY(relido == esperado);
}

void TestReportWindows::designerInsereRedimensionaSelecionaEExclui()
{
    bool aberto = false;
    QString banda;
    QPointF lugar;
    double larguraNova = 0, alturaNova = 0, alturaAntes = 0;
    QStringList selecionados;
    int idaEVolta = -1;
    bool excluidos = false, devolvidos = false, fechou = false;
    QuandoModal<JanelaDesigner>(
        [&](JanelaDesigner &d) {
            d.resize(1200, 800);
            QApplication::processEvents();
            DesignerRelatorio &designer = d.Designer();
            CanvasDesigner *canvas = d.Canvas();
            const double escala = canvas->Escala();
            // Where the footer band starts on the page, from an element of it.
            const Elemento *empresa = designer.Layout().Procura(QStringLiteral("ppDBText18"));
            const QRectF caixa = canvas->RetanguloElemento(empresa->nome);
            // The footer band's top in canvas pixels is the element's top minus its offset times
            // the scale. For example, a top at 900 px with topo 5 mm at scale 3 gives 885.
            const double topoRodape = caixa.top() - empresa->topo * escala;
            const double margem = caixa.left() - empresa->esquerda * escala;

            // A click on an empty place of the footer, then Inserir > Rótulo.
            QTest::mouseClick(canvas, Qt::LeftButton, {},
                              QPointF(margem + 100 * escala, topoRodape + 10 * escala).toPoint());
            acaoDoDesigner(d, "acaoRotulo")->trigger();
            const auto posicao = designer.Layout().Localiza(QStringLiteral("Rotulo1"));
            banda = posicao && posicao->banda == TipoBanda::Rodape ? QStringLiteral("rodape") : QStringLiteral("?");
            const Elemento *rotulo = designer.Layout().Procura(QStringLiteral("Rotulo1"));
            lugar = QPointF(rotulo->esquerda, rotulo->topo);
            alturaAntes = rotulo->altura;

            // Its bottom right handle pulled 5 mm right and 2 mm down.
            const QRectF novo = canvas->RetanguloElemento(QStringLiteral("Rotulo1"));
            arrasta(canvas, novo.bottomRight().toPoint(), QPoint(5 * qRound(escala), 2 * qRound(escala)));
            larguraNova = designer.Layout().Procura(QStringLiteral("Rotulo1"))->largura;
            alturaNova = designer.Layout().Procura(QStringLiteral("Rotulo1"))->altura;

            // A rectangle drawn from the empty left edge of the header over
            // the line of "Obra:" takes its label and its field.
            const Elemento *obra = designer.Layout().Procura(QStringLiteral("ppLabel4"));
            const QRectF caixaObra = canvas->RetanguloElemento(obra->nome);
            const double margemCabecalho = caixaObra.left() - obra->esquerda * escala;
            const double y = caixaObra.center().y();
            // The rubber band starts 2 mm inside the header's left margin and half a millimetre
            // above the centre of the Obra line. It spans 38 mm by 1 mm, and must select ppLabel4
            // and then ppDBText3.
            arrasta(canvas, QPointF(margemCabecalho + 2 * escala, y - escala / 2).toPoint(),
                    QPoint(qRound(38 * escala), qRound(escala)));
            selecionados = canvas->Selecao();
            // A step right and one back leave nothing to undo.
            const int passos = d.Pilha().count();
            QTest::keyClick(canvas, Qt::Key_Right);
            QTest::keyClick(canvas, Qt::Key_Left);
            idaEVolta = d.Pilha().count() - passos;

            // Delete takes them out; undone, they are back where they were.
            const LayoutRelatorio antes = designer.Layout();
            QTest::keySequence(canvas, acaoDoDesigner(d, "acaoExcluir")->shortcut());
            excluidos = !designer.Layout().Procura(QStringLiteral("ppLabel4"))
                        && !designer.Layout().Procura(QStringLiteral("ppDBText3"));
            QTest::keySequence(canvas, acaoDoDesigner(d, "acaoDesfazer")->shortcut());
            devolvidos = designer.Layout() == antes;

            // Unsaved changes: Fechar asks, and No leaves them unsaved.
            respostas = {QMessageBox::No};
            acaoDoDesigner(d, "acaoFechar")->trigger();
            fechou = !d.isVisible();
        },
        &aberto);
    w<QAction>("nivelamento1")->trigger();
    QVERIFY(aberto);
    QCOMPARE(banda, QStringLiteral("rodape"));
    QVERIFY2(qAbs(lugar.x() - 100) < 0.2 && qAbs(lugar.y() - 10) < 0.2,
             qPrintable(QStringLiteral("%1, %2").arg(lugar.x()).arg(lugar.y())));
    QCOMPARE(larguraNova, 35.0);
    QCOMPARE(alturaNova, ArredondaMedida(alturaAntes + 2));
    QCOMPARE(selecionados, QStringList({"ppLabel4", "ppDBText3"}));
    QCOMPARE(idaEVolta, 0);
    QVERIFY(excluidos);
    QVERIFY(devolvidos);
    QVERIFY(fechou);
    QCOMPARE(perguntas, QStringList{QStringLiteral("Deseja salvar as alterações do modelo de relatório?")});
    QCOMPARE(dialogos, QStringList());
}

void TestReportWindows::designerEmEspanholPerguntaAoFechar()
{
    Dicionario::global().DefineIdioma(Dicionario::Espanhol);
    const QString modelo = caminho(QStringLiteral("primeiro.rtm"));
    bool aberto = false, fechou = false;
    QStringList faltam;
    QString arquivo, salvar, texto, esquerda;
    QuandoModal<JanelaDesigner>(
        [&](JanelaDesigner &d) {
            // Every designed text the dictionary holds for the designer names
            // a part of its window.
            for (const Dicionario::Entrada &e : Dicionario::global().Entradas())
                if (e.classe == QLatin1StringView(DesignerRelatorio::NomeClasse) && !d.findChild<QObject *>(e.componente))
                    faltam.append(e.componente);
            // The menu title, the action, the label and the first alignment item are read, and
            // each must be in Spanish.
            arquivo = filho<QMenu>(d, "menuArquivo")->title();
            salvar = acaoDoDesigner(d, "acaoSalvar")->text();
            texto = filho<QLabel>(d, "rotuloTexto")->text();
            esquerda = filho<QComboBox>(d, "alinhamento")->itemText(0);

            d.resize(1200, 800);
            QApplication::processEvents();
            CanvasDesigner *canvas = d.Canvas();
            // Deleting ppLabel15 gives the designer an unsaved change for close to ask about.
            QTest::mouseClick(canvas, Qt::LeftButton, {}, centro(canvas, "ppLabel15"));
            QTest::keySequence(canvas, acaoDoDesigner(d, "acaoExcluir")->shortcut());
            // Yes, on the built-in layout: Salvar asks where the template goes.
            respostas = {QMessageBox::Yes};
            // The path the save dialog returns. Saving records "salvar" in dialogos.
            arquivos = {modelo};
            // Closing through close() exercises the close box rather than acaoFechar.
            d.close();
            fechou = !d.isVisible();
        },
        &aberto);
    w<QAction>("nivelamento1")->trigger();
    QVERIFY(aberto);
    QCOMPARE(faltam, QStringList());
    QCOMPARE(arquivo, QStringLiteral("Archivo"));
    QCOMPARE(salvar, QStringLiteral("Guardar"));
    QCOMPARE(texto, QStringLiteral("Texto"));
    QCOMPARE(esquerda, QStringLiteral("Izquierda"));
    QCOMPARE(perguntas, QStringList{QStringLiteral("¿Desea guardar los cambios del modelo de informe?")});
    QCOMPARE(dialogos, QStringList{QStringLiteral("salvar")});
    QVERIFY(fechou);
    const LayoutRelatorio salvo = CarregaModelo(modelo);
    QVERIFY(!salvo.Procura(QStringLiteral("ppLabel15")));
    // The saved template must have exactly one element fewer than the built-in layout.
    QCOMPARE(salvo.NumeroElementos(), LayoutEmbutido(QStringLiteral("levelling_report.rtm")).NumeroElementos() - 1);
}

void TestReportWindows::dialogoDeModelos()
{
    janela->Executa([&] {
        c().Empresa = QStringLiteral("Topografia");
        c().ModeloNivelamento = QStringLiteral("/modelos/nivel.rtm");
    });
    Dicionario::global().DefineIdioma(Dicionario::Espanhol);
    const QString novo = caminho(QStringLiteral("novo.rtm"));
    QStringList filtros;
    // Records each request's kind and filter, and hands out the next scripted path. An empty
    // arquivos gives nullopt, which acts as a cancelled choice.
    janela->plataforma().escolheArquivo = [&](const DialogoArquivo &d, bool salvar) -> std::optional<QString> {
        dialogos.append(salvar ? QStringLiteral("salvar") : QStringLiteral("abrir"));
        filtros.append(d.filtro);
        return arquivos.isEmpty() ? std::nullopt : arquivos.takeFirst();
    };

    bool aberto = false;
    QString titulo, localizar, dica, edit1;
    bool somenteLeitura = false, tamanhoFixo = false;
    QSize tamanho;
    QStringList ordem;
    QuandoModal<JanelaModelos>(
        [&](JanelaModelos &d) {
            titulo = d.windowTitle();
            localizar = filho<QPushButton>(d, "BitBtn1")->text();
            dica = filho<QLineEdit>(d, "Edit1")->toolTip();
            somenteLeitura = filho<QLineEdit>(d, "Edit1")->isReadOnly() && filho<QLineEdit>(d, "Edit2")->isReadOnly();
            tamanho = d.size();
            tamanhoFixo = d.minimumSize() == d.maximumSize();
            QWidget *w = filho<QLineEdit>(d, "Edit1");
            // Walks the focus chain from Edit1, skipping widgets without Tab focus, and collects
            // six names in the order Tab visits them.
            for (int i = 0; i < 6; ++i, w = w->nextInFocusChain()) {
                while (!(w->focusPolicy() & Qt::TabFocus))
                    w = w->nextInFocusChain();
                ordem.append(w->objectName());
            }
            arquivos = {novo};
            // Buscar takes novo from the scripted chooser.
            QTest::mouseClick(filho<QPushButton>(d, "BitBtn1"), Qt::LeftButton);
            edit1 = filho<QLineEdit>(d, "Edit1")->text();
            // The close box leaves as Cancelar does.
            d.close();
        },
        &aberto);
    w<QAction>("identificarrelatrios1")->trigger();
    QVERIFY(aberto);
    QCOMPARE(titulo, QStringLiteral("Identificación de los Modelos de Informes"));
    QCOMPARE(localizar, QStringLiteral("Buscar"));
    QCOMPARE(dica, QStringLiteral("Modelo del Informe de Nivelación"));
    QVERIFY(somenteLeitura);
    QVERIFY(tamanhoFixo);
    QVERIFY(tamanho.width() >= 597 && tamanho.height() >= 114);
    QCOMPARE(ordem, QStringList({"Edit1", "BitBtn1", "Edit2", "BitBtn2", "Button1", "Button2"}));
    QCOMPARE(filtros, QStringList{QStringLiteral("Archivos de Modelo de Informe (*.rtm)|*.rtm")});
    QCOMPARE(edit1, novo);
    QCOMPARE(c().ModeloNivelamento, novo);
    // Closing without OK has already changed ModeloNivelamento, but it must not have written
    // rm4718.ini.
    QVERIFY(!QFile::exists(ambiente->arquivo(QStringLiteral("rm4718.ini"))));

    // "OK" writes the settings file and closes.
    QuandoModal<JanelaModelos>([&](JanelaModelos &d) { QTest::mouseClick(filho<QPushButton>(d, "Button1"), Qt::LeftButton); },
                               &aberto);
    w<QAction>("identificarrelatrios1")->trigger();
    QVERIFY(aberto);
    // The file holds the company on one line, the template path in Latin-1 on the next and an
    // empty third line, each ending in CRLF.
    QCOMPARE(LeBytesArquivo(ambiente->arquivo(QStringLiteral("rm4718.ini"))),
             QByteArray("Topografia\r\n") + novo.toLatin1() + QByteArray("\r\n\r\n"));
    QCOMPARE(perguntas, QStringList());
}

void TestReportWindows::modeloDoDesignerGuiaVisualizacaoEPdf()
{
    janela->Executa([&] { LivroReVante(c(), true); });
    const QString modelo = caminho(QStringLiteral("rua.rtm"));
    const QString titulo = QStringLiteral("LEVANTAMENTO DA RUA DAS FLORES");

    // The title changed in the designer, saved as a first template.
    bool aberto = false;
    QuandoModal<JanelaDesigner>(
        [&](JanelaDesigner &d) {
            d.resize(1200, 800);
            QApplication::processEvents();
            QTest::mouseClick(d.Canvas(), Qt::LeftButton, {}, centro(d.Canvas(), "ppLabel2"));
            digita(filho<QLineEdit>(d, "texto"), titulo);
            arquivos = {modelo};
            // The built-in layout has no file of its own, so Save asks for one and records
            // "salvar".
            QTest::keySequence(d.Canvas(), QKeySequence::Save);
            acaoDoDesigner(d, "acaoFechar")->trigger();
        },
        &aberto);
    w<QAction>("nivelamento1")->trigger();
    QVERIFY(aberto);
    QCOMPARE(dialogos, QStringList{QStringLiteral("salvar")});
    QVERIFY(QFile::exists(modelo));

    // Chosen in the template dialog.
    arquivos = {modelo};
    QuandoModal<JanelaModelos>(
        [&](JanelaModelos &d) {
            QTest::mouseClick(filho<QPushButton>(d, "BitBtn1"), Qt::LeftButton);
            QTest::mouseClick(filho<QPushButton>(d, "Button1"), Qt::LeftButton);
        },
        &aberto);
    w<QAction>("identificarrelatrios1")->trigger();
    QVERIFY(aberto);
    QCOMPARE(c().ModeloNivelamento, modelo);
    // The choice must also reach the program's stored configuration.
    QCOMPARE(LeConfiguracaoPrograma().modeloNivelamento, modelo);

    // The preview draws it: printed from the preview into a PDF.
    const QString vista = caminho(QStringLiteral("vista.pdf"));
    // This hook shows the preview and prints from it, so the print dialog is accepted into
    // vista.pdf. It returns the preview's result without calling exec, so nothing blocks.
    DefineExibicaoModal([&](QDialog &dialogo) {
        if (auto *impressao = qobject_cast<QPrintDialog *>(&dialogo)) {
            impressao->printer()->setOutputFileName(vista);
            return int(QDialog::Accepted);
        }
        if (!qobject_cast<JanelaPrevia *>(&dialogo))
            return int(QDialog::Rejected);
        dialogo.show();
        dialogo.findChild<QAction *>(QStringLiteral("acaoImprimir"))->trigger();
        return dialogo.result();
    });
    w<QAction>("imprimir2")->trigger();
    const QString textoVista = textoDoPdf(vista).simplified();
    QVERIFY2(textoVista.contains(titulo), qPrintable(textoVista));
    QVERIFY(textoVista.contains(QStringLiteral("Rua das Acácias")));

    // And so does the printer, printing into a file.
    const QString impresso = caminho(QStringLiteral("impresso.pdf"));
    DefineExibicaoModal([&](QDialog &dialogo) {
        auto *impressao = qobject_cast<QPrintDialog *>(&dialogo);
        if (!impressao)
            return int(QDialog::Rejected);
        impressao->printer()->setOutputFileName(impresso);
        return int(QDialog::Accepted);
    });
    w<QAction>("imprimir1")->trigger();
    const QString textoImpresso = textoDoPdf(impresso).simplified();
    QVERIFY2(textoImpresso.contains(titulo), qPrintable(textoImpresso));
    // The built-in title must not appear, showing that the saved template was the one used.
    QVERIFY(!textoImpresso.contains(QStringLiteral("RELATÓRIO DE NIVELAMENTO")));
    QCOMPARE(perguntas, QStringList());
}

void TestReportWindows::dialogoDeArquivoSobreAJanelaModal_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("comando");
    // The designer of the built-in layout: its Salvar asks for a name.
    QTest::newRow("designer Abrir") << "nivelamento1" << "acaoAbrir";
    QTest::newRow("designer Salvar") << "nivelamento1" << "acaoSalvar";
    QTest::newRow("designer Salvar Como") << "sees1" << "acaoSalvarComo";
    QTest::newRow("modelos Localizar") << "identificarrelatrios1" << "BitBtn2";
}

void TestReportWindows::dialogoDeArquivoSobreAJanelaModal()
{
    QFETCH(QString, menu);
    QFETCH(QString, comando);
    // The real chooser is put back so a real QFileDialog opens and the nested QuandoModal can
    // catch it.
    janela->plataforma().escolheArquivo = escolheArquivoReal;

    bool aberto = false, dialogoVisto = false;
    // Each window named while it is still there: its class and objectName.
    const auto nome = [](const QObject *o) {
        return o ? QStringLiteral("%1 %2").arg(QString::fromLatin1(o->metaObject()->className()), o->objectName())
                 : QStringLiteral("none");
    };
    QString modal, pai, transiente, janelaModal;
    bool modalAbertaDepois = false;
    QuandoModal<QDialog>(
        [&](QDialog &d) {
            modal = nome(&d);
            janelaModal = nome(d.windowHandle());
            // Registered inside the modal window's callback, so it waits for the file dialog
            // opened from that window.
            QuandoModal<QFileDialog>(
                [&](QFileDialog &dialogo) {
                    pai = nome(dialogo.parentWidget());
                    transiente = nome(dialogo.windowHandle() ? dialogo.windowHandle()->transientParent() : nullptr);
                    dialogo.reject();
                },
                &dialogoVisto);
            // The command is either a push button's name or an action's name.
            if (auto *botao = d.findChild<QPushButton *>(comando))
                QTest::mouseClick(botao, Qt::LeftButton);
            else
                filho<QAction>(d, qPrintable(comando))->trigger();
            // The modal window must still be open after the file dialog is rejected.
            modalAbertaDepois = d.isVisible();
        },
        &aberto);
    w<QAction>(qPrintable(menu))->trigger();
    QVERIFY(aberto);
    QVERIFY(dialogoVisto);
    // The file dialog belongs to the modal window it was opened from: the
    // window system keeps it over that window, and raises no other with it.
    QCOMPARE(pai, modal);
    QVERIFY(janelaModal != nome(nullptr));
    // The file dialog's window must have the modal window's window as its transient parent.
    QCOMPARE(transiente, janelaModal);
    QVERIFY(modalAbertaDepois);
    QCOMPARE(perguntas, QStringList());
}

// The save dialog refuses, before Qt asks whether to replace it, a name the
// writer would refuse anyway (here a pipe chosen in the designer's Salvar
// Como), and stays open for another one.
void TestReportWindows::dialogoDeSalvarRecusaAntesDePerguntar()
{
#ifdef Q_OS_UNIX
    janela->plataforma().escolheArquivo = escolheArquivoReal;
    const QString tubo = caminho(QStringLiteral("tubo.rtm"));
    // mkfifo creates a named pipe with owner-only permissions 0600. It must return 0.
    QCOMPARE(::mkfifo(QFile::encodeName(tubo).constData(), 0600), 0);
    bool aberto = false, dialogoVisto = false, continuaAberto = false;
    QStringList perguntasDoQt;
    QuandoModal<JanelaDesigner>(
        [&](JanelaDesigner &d) {
            QuandoModal<QFileDialog>(
                [&](QFileDialog &dialogo) {
                    // Qt's own question, should it come, is read and answered No.
                    RespostaCaixas caixas;
                    auto *nome = filho<QLineEdit>(dialogo, "fileNameEdit");
                    nome->setText(tubo);
                    // Return accepts the typed name. The dialog must stay open, and Qt must not
                    // ask whether to replace the file.
                    QTest::keyClick(nome, Qt::Key_Return);
                    continuaAberto = dialogo.isVisible();
                    perguntasDoQt = caixas.textos;
                },
                &dialogoVisto);
            acaoDoDesigner(d, "acaoSalvarComo")->trigger();
        },
        &aberto);
    w<QAction>("nivelamento1")->trigger();
    QVERIFY(aberto);
    QVERIFY(dialogoVisto);
    QCOMPARE(perguntasDoQt, QStringList());
    QVERIFY(continuaAberto);
    QCOMPARE(perguntas, QStringList{QStringLiteral("mensagem: O arquivo \"%1\" não é um arquivo comum e não foi "
                                                   "gravado.")
                                        .arg(tubo)});
    // The pipe is still there and is still not a regular file, so nothing replaced it.
    QVERIFY(!QFileInfo(tubo).isFile());
#else
    QSKIP("pipes are those of Unix");
#endif
}

void TestReportWindows::painelDoDesignerMostraCadaCampoInteiro_data()
{
    QTest::addColumn<QSize>("tamanho");
    QTest::addColumn<bool>("espanhol");
    // The invalid QSize() keeps the size the designer opens with.
    QTest::newRow("ao abrir") << QSize() << false;
    QTest::newRow("tela de 1366 x 768") << QSize(1366, 768) << false;
    QTest::newRow("em espanhol") << QSize() << true;
}

void TestReportWindows::painelDoDesignerMostraCadaCampoInteiro()
{
    QFETCH(QSize, tamanho);
    QFETCH(bool, espanhol);
    if (espanhol)
        Dicionario::global().DefineIdioma(Dicionario::Espanhol);
    bool aberto = false;
    QStringList cortados;
    int rolagemLateral = -1;
    QuandoModal<JanelaDesigner>(
        [&](JanelaDesigner &d) {
            if (tamanho.isValid())
                d.setGeometry(QRect(QPoint(0, 0), tamanho));
            QApplication::processEvents();
            auto *rolagem = filho<QScrollArea>(d, "rolagemPropriedades");
            QWidget *painel = filho<QWidget>(d, "propriedades");
            rolagemLateral = 0;
            // A field, a label, the date, a line and the row's rectangle:
            // each kind of element shows its own rows.
            for (const char *nome : {"ppDBText1", "ppLabel1", "ppSystemVariable1", "ppLine1", "ppShape1"}) {
                d.Canvas()->Seleciona({QString::fromLatin1(nome)});
                QApplication::processEvents();
                // The largest horizontal scroll range over all the selections must stay 0, so the
                // panel never needs sideways scrolling.
                rolagemLateral = std::max(rolagemLateral, rolagem->horizontalScrollBar()->maximum());
                const int largura = rolagem->viewport()->width();
                for (QWidget *campo : painel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                    if (!campo->isVisible())
                        continue;
                    // Each visible direct child is mapped into viewport coordinates. It counts as
                    // cut if it starts before 0, ends at or past the viewport width, or is
                    // narrower than its minimum size hint. For example, with a 300 px viewport, a
                    // field at 10 px that is 300 px wide ends at 309 and counts as cut.
                    const QRect r(campo->mapTo(rolagem->viewport(), QPoint(0, 0)), campo->size());
                    if (r.left() < 0 || r.right() >= largura || r.width() < campo->minimumSizeHint().width())
                        cortados.append(QStringLiteral("%1 of %2: %3 to %4 of %5")
                                            .arg(campo->objectName(), QString::fromLatin1(nome))
                                            .arg(r.left()).arg(r.right()).arg(largura));
                }
            }
        },
        &aberto);
    w<QAction>("nivelamento1")->trigger();
    QVERIFY(aberto);
    QCOMPARE(rolagemLateral, 0);
    QCOMPARE(cortados, QStringList());
}

QTEST_MAIN(TestReportWindows)
#include "tst_report_windows.moc"
