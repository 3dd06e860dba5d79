/*
 * Builds the designer window: the page canvas and the property panel, each in its own scroll area,
 * side by side in a splitter under a menu bar and a toolbar. Most menu actions are made by `acao`,
 * so they run through `executa`, which passes them to the program's error handler and then
 * redraws. Edits reach the layout only as commands on `m_pilha`. The stack's index changes refresh
 * the canvas and panel, and its clean state drives the designer's Modificado flag. The canvas and
 * `insere` share the one text measurer owned here.
 */
#include "reports/ui/designer_window.h"

#include "base/dictionary.h"
#include "base/ui/window_placement.h"
#include "base/ui/window_translator.h"
#include "fieldbook/guarded_call.h"
#include "reports/output/qt_text_measurer.h"
#include "reports/report_designer.h"
#include "reports/ui/designer_canvas.h"
#include "reports/ui/designer_properties.h"
#include "reports/ui/layout_commands.h"
#include "reports/ui/window_action.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QStyle>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace niv {

JanelaDesigner::JanelaDesigner(DesignerRelatorio &designer, Plataforma &plataforma, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                          | Qt::WindowCloseButtonHint),
      m_designer(designer), m_plataforma(plataforma), m_medidor(std::make_unique<MedidorQt>())
{
    setObjectName(QStringLiteral("ppDesigner1"));
    setWindowTitle(m_designer.Caption);
    setModal(true);
    setSizeGripEnabled(true);

    // `m_medidor` is created in the initializer list, so it exists before the canvas takes a
    // reference to it.
    m_canvas = new CanvasDesigner(m_designer, m_pilha, *m_medidor);
    m_rolagem = new QScrollArea;
    m_rolagem->setObjectName(QStringLiteral("rolagemPagina"));
    m_rolagem->setWidget(m_canvas);
    m_rolagem->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_rolagem->setBackgroundRole(QPalette::Dark);

    m_painel = new PainelPropriedades(m_designer, m_pilha);
    auto *rolagemPainel = new QScrollArea;
    rolagemPainel->setObjectName(QStringLiteral("rolagemPropriedades"));
    rolagemPainel->setWidget(m_painel);
    rolagemPainel->setWidgetResizable(true);
    // The panel scrolls up and down only: it is given the width its widest
    // field needs (below, once its texts are translated).
    rolagemPainel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *divisao = new QSplitter(Qt::Horizontal);
    divisao->setObjectName(QStringLiteral("divisao"));
    divisao->addWidget(m_rolagem);
    divisao->addWidget(rolagemPainel);
    // When the window is resized, the page takes any extra width and the panel keeps its own.
    // Neither side can be dragged down to nothing.
    divisao->setStretchFactor(0, 1);
    divisao->setStretchFactor(1, 0);
    divisao->setChildrenCollapsible(false);

    auto *barra = new QMenuBar(this);
    barra->setObjectName(QStringLiteral("menuDesigner"));
    auto *ferramentas = new QToolBar(this);
    ferramentas->setObjectName(QStringLiteral("ferramentas"));
    ferramentas->setToolButtonStyle(Qt::ToolButtonTextOnly);

    QMenu *arquivo = barra->addMenu(QStringLiteral("Arquivo"));
    arquivo->setObjectName(QStringLiteral("menuArquivo"));
    arquivo->addAction(acao("acaoAbrir", QStringLiteral("Abrir"), QKeySequence::Open, [this] {
        if (m_designer.Abrir()) {
            // The old steps describe the previous file's elements, so opening drops them and the
            // selection with them.
            m_pilha.clear();
            m_canvas->Seleciona({});
        }
    }));
    arquivo->addAction(acao("acaoSalvar", QStringLiteral("Salvar"), QKeySequence::Save, [this] {
        // Marks this point of the history as saved. cleanChanged then clears Modificado through
        // the connection below.
        if (m_designer.Salvar())
            m_pilha.setClean();
    }));
    arquivo->addAction(acao("acaoSalvarComo", QStringLiteral("Salvar Como"), QKeySequence(), [this] {
        if (m_designer.SalvarComo())
            m_pilha.setClean();
    }));
    arquivo->addSeparator();
    arquivo->addAction(acao("acaoVisualizar", QStringLiteral("Visualizar"), QKeySequence::Print,
                            [this] { m_designer.Visualizar(); }));
    arquivo->addSeparator();
    QAction *fechar = new QAction(QStringLiteral("Fechar"), this);
    fechar->setObjectName(QStringLiteral("acaoFechar"));
    // Fechar is not built by `acao`. It goes through close(), which for a dialog ends in reject(),
    // so the save prompt still applies.
    connect(fechar, &QAction::triggered, this, &QDialog::close);
    arquivo->addAction(fechar);

    QMenu *editar = barra->addMenu(QStringLiteral("Editar"));
    editar->setObjectName(QStringLiteral("menuEditar"));
    QAction *desfazer = acao("acaoDesfazer", QStringLiteral("Desfazer"), QKeySequence::Undo, [this] { m_pilha.undo(); });
    QAction *refazer = acao("acaoRefazer", QStringLiteral("Refazer"), QKeySequence::Redo, [this] { m_pilha.redo(); });
    // The stack starts empty. From here on, the two actions follow canUndoChanged and
    // canRedoChanged.
    desfazer->setEnabled(false);
    refazer->setEnabled(false);
    connect(&m_pilha, &QUndoStack::canUndoChanged, desfazer, &QAction::setEnabled);
    connect(&m_pilha, &QUndoStack::canRedoChanged, refazer, &QAction::setEnabled);
    QAction *excluir = acao("acaoExcluir", QStringLiteral("Excluir"), QKeySequence::Delete,
                            [this] { m_canvas->ExcluiSelecao(); });
    editar->addAction(desfazer);
    editar->addAction(refazer);
    editar->addSeparator();
    editar->addAction(excluir);

    QMenu *inserir = barra->addMenu(QStringLiteral("Inserir"));
    inserir->setObjectName(QStringLiteral("menuInserir"));
    const std::pair<const char *, QString> novos[] = {{"acaoRotulo", QStringLiteral("Rótulo")},
                                                      {"acaoCampo", QStringLiteral("Campo")},
                                                      {"acaoLinha", QStringLiteral("Linha")},
                                                      {"acaoRetangulo", QStringLiteral("Retângulo")}};
    // Kept in the same order as `novos`, so index i pairs each action's name with its element
    // kind. The kind is captured as an int by value for `insere`.
    const TipoElemento tipos[] = {TipoElemento::Rotulo, TipoElemento::Campo, TipoElemento::Linha,
                                  TipoElemento::Retangulo};
    for (size_t i = 0; i < std::size(novos); ++i) {
        const int tipo = int(tipos[i]);
        QAction *novo = acao(novos[i].first, novos[i].second, QKeySequence(), [this, tipo] { insere(tipo); });
        inserir->addAction(novo);
        ferramentas->addAction(novo);
    }
    ferramentas->addSeparator();
    ferramentas->addAction(excluir);
    ferramentas->addAction(desfazer);
    ferramentas->addAction(refazer);

    QMenu *exibir = barra->addMenu(QStringLiteral("Exibir"));
    exibir->setObjectName(QStringLiteral("menuExibir"));
    // Each step multiplies or divides the scale by 1.25: 1 becomes 1.25 and then 1.5625, and
    // Diminuir walks back the same way.
    exibir->addAction(acao("acaoAumentar", QStringLiteral("Aumentar"), QKeySequence::ZoomIn,
                           [this] { m_canvas->DefineEscala(m_canvas->Escala() * 1.25); }));
    exibir->addAction(acao("acaoDiminuir", QStringLiteral("Diminuir"), QKeySequence::ZoomOut,
                           [this] { m_canvas->DefineEscala(m_canvas->Escala() / 1.25); }));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(barra);
    layout->addWidget(ferramentas);
    layout->addWidget(divisao, 1);

    // Each push, undo and redo moves the index, so the canvas and panel show the layout as the
    // history leaves it.
    connect(&m_pilha, &QUndoStack::indexChanged, this, [this] { atualiza(); });
    // Undoing back to the saved point makes the stack clean again, and Modificado goes back to
    // false.
    connect(&m_pilha, &QUndoStack::cleanChanged, this, [this](bool limpo) { m_designer.Modificado = !limpo; });
    connect(m_canvas, &CanvasDesigner::selecaoMudou, this, [this] {
        // The panel shows an element only when exactly one is selected. An empty name leaves the
        // panel empty.
        m_painel->Mostra(m_canvas->Selecao().size() == 1 ? m_canvas->Selecao().constFirst() : QString());
    });

    // Translation comes before the width is measured, because the translated labels decide how
    // wide the panel's rows are.
    TraduzJanela(this, QString::fromLatin1(DesignerRelatorio::NomeClasse));
    // Room for every field of the panel beside its vertical scroll bar,
    // whichever rows the selected element shows; the page takes the rest.
    const int larguraPainel = m_painel->LarguraNecessaria()
                              + rolagemPainel->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, rolagemPainel)
                              + 2 * rolagemPainel->frameWidth();
    rolagemPainel->setMinimumWidth(larguraPainel);
    resize(600, 400);
    // The page gets the rest of the 600 px width, 332 in the example. It never gets less than 1
    // even if the panel is wider than the window.
    divisao->setSizes({std::max(1, width() - larguraPainel), larguraPainel});
    // Centring comes after the resize, so it uses the final size.
    CentraNaTela(this, parent);
    m_canvas->setFocus();
}

JanelaDesigner::~JanelaDesigner() = default;

QAction *JanelaDesigner::acao(const char *nome, const QString &texto, const QKeySequence &atalho,
                              const std::function<void()> &comando)
{
    QAction *a = AcaoDaJanela(*this, nome, texto, atalho);
    // `comando` is copied into the lambda, so it outlives the caller's argument.
    connect(a, &QAction::triggered, this, [this, comando] { executa(comando); });
    return a;
}

bool JanelaDesigner::executa(const std::function<void()> &comando)
{
    const bool feito = ExecutaEvento(m_plataforma, comando);
    atualiza();
    return feito;
}

void JanelaDesigner::atualiza()
{
    m_canvas->Atualiza();
    m_painel->Mostra(m_canvas->Selecao().size() == 1 ? m_canvas->Selecao().constFirst() : QString());
}

void JanelaDesigner::insere(int tipo)
{
    // The band and point come from the canvas, and the designer sizes the new element with the
    // shared measurer.
    const TipoBanda banda = m_canvas->BandaInsercao();
    const QPointF ponto = m_canvas->PontoInsercao();
    const Elemento novo = m_designer.NovoElemento(TipoElemento(tipo), banda, ponto.x(), ponto.y(), *m_medidor);
    // Pushing runs the command's redo, which adds the element. It must be in the layout before it
    // can be selected by name on the next line.
    m_pilha.push(new ComandoAdicionaElemento(m_designer.Layout(), banda, novo, QStringLiteral("Inserir")));
    m_canvas->Seleciona({novo.nome});
    m_canvas->setFocus();
}

void JanelaDesigner::reject()
{
    bool fecha = false;
    // PodeFechar runs inside the error handler. If it throws before returning, `fecha` stays false
    // and the window stays open.
    ExecutaEvento(m_plataforma, [this, &fecha] {
        fecha = m_designer.PodeFechar();
        // Yes saved the layout: what is on the page is what the file holds.
        if (fecha && !m_designer.Modificado)
            m_pilha.setClean();
    });
    // Closes only when PodeFechar agreed. Otherwise the window stays as it was.
    if (fecha)
        QDialog::reject();
}

} // namespace niv
