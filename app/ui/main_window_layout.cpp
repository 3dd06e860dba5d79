/*
 * Builds the main window's widgets: the menu bar and the two grid popup menus, the top panel with
 * the header strip, mode buttons and book fields, the two grids, the bottom panel of options and
 * results, the status bar and the tab order. Every widget and action gets an object name through
 * `cria` or `acao`, and other code reaches some of them only by that name through `findChild`.
 * Because of that, `criaMenus` must run before `criaGrades`, which looks up the copy and paste
 * actions by name. `ordemDeTabulacao` must run last, once every widget it chains exists. The panel
 * builders add to `centro`'s layout, which must already exist, and `criaGrades` also needs it to
 * be a `QBoxLayout`.
 */
#include "app/ui/main_window.h"

#include "fieldbook/ui/align_edit.h"
#include "fieldbook/ui/grid_view.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

// Building the main window: its menus, panels, grids and status bar.
namespace niv {

namespace {

// Column widths of the grids at design size, the row-kind column first.
const QList<int> largurasSg1{49, 85, 60, 60, 60, 60, 60, 75, 60, 64, 286};
// The two lists hold 11 and 7 widths; `criaGrades` scales both by the same font factor.
const QList<int> largurasSg2{49, 73, 82, 87, 79, 85, 77};

// Creates a `W` owned by `pai` through Qt's parent chain and names it; `nome` is read as Latin-1.
template <typename W>
W *cria(QWidget *pai, const char *nome)
{
    auto *w = new W(pai);
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

} // namespace

// Adds an action owned by `menu` and names it, so the window's recursive `findChild` can find it
// later by that name.
QAction *Tnivelquelvar::acao(QMenu *menu, const char *nome, const QString &texto)
{
    QAction *a = menu->addAction(texto);
    a->setObjectName(QString::fromLatin1(nome));
    return a;
}

void Tnivelquelvar::criaMenus()
{
    QMenuBar *mm1 = menuBar();
    mm1->setObjectName(QStringLiteral("mm1"));

    // Names both the menu and the action that shows it in its parent; "arquivo1", for example,
    // also yields an action named "arquivo1Acao".
    auto submenu = [](QWidget *pai, const char *nome, const QString &titulo) {
        auto *m = new QMenu(titulo, pai);
        m->setObjectName(QString::fromLatin1(nome));
        m->menuAction()->setObjectName(QString::fromLatin1(nome) + QStringLiteral("Acao"));
        return m;
    };

    QMenu *arquivo1 = submenu(mm1, "arquivo1", QStringLiteral("Arquivo"));
    mm1->addMenu(arquivo1);
    acao(arquivo1, "novo1", QStringLiteral("Novo"));
    acao(arquivo1, "abrir1", QStringLiteral("Abrir"));
    acao(arquivo1, "fechar1", QStringLiteral("Salvar"));
    acao(arquivo1, "salvarcomo1", QStringLiteral("Salvar Como"));
    QMenu *configurar = submenu(arquivo1, "configurarimpressora1", QStringLiteral("Configurar Relatórios"));
    arquivo1->addMenu(configurar);
    acao(configurar, "identificarrelatrios1", QStringLiteral("Identificar Modelo de Relatório"));
    QMenu *editar = submenu(configurar, "editarpadroderelatrio1", QStringLiteral("Editar Modelo de Relatório"));
    configurar->addMenu(editar);
    acao(editar, "nivelamento1", QStringLiteral("Nivelamento"));
    acao(editar, "sees1", QStringLiteral("Seções"));
    acao(arquivo1, "imprimir2", QStringLiteral("Visualizar Impressão"));
    acao(arquivo1, "imprimir1", QStringLiteral("Imprimir"));
    acao(arquivo1, "sair1", QStringLiteral("Sair"));

    QMenu *importar1 = submenu(mm1, "importar1", QStringLiteral("Importar"));
    mm1->addMenu(importar1);
    acao(importar1, "gif121", QStringLiteral("Comunicação GIF12"));
    acao(importar1, "ComunicaoSprinter1", QStringLiteral("Comunicação Sprinter"));
    importar1->addSeparator();
    acao(importar1, "arquivoraw1", QStringLiteral("Arquivo Nível Digital"));

    QMenu *exportar1 = submenu(mm1, "exportar1", QStringLiteral("Exportar"));
    mm1->addMenu(exportar1);
    acao(exportar1, "planilhaexcell1", QStringLiteral("Planilha Excell (*.txt)"));
    acao(exportar1, "perfilautodesks81", QStringLiteral("Perfil Autodesk S8"));
    acao(exportar1, "exportarseesautodesks81", QStringLiteral("Seções Autodesk S8"));

    QMenu *info1 = submenu(mm1, "info1", QStringLiteral("Info"));
    mm1->addMenu(info1);
    acao(info1, "sobre1", QStringLiteral("Sobre"));
    acao(info1, "cabealho1", QStringLiteral("Empresa"));
    acao(info1, "Histrico1", QStringLiteral("Histórico"));

    // The grids' popup menus: row commands, then rows through the clipboard.
    auto popup = [&](const char *nome, const char *apagar, const char *inserir, const char *copiar,
                     const char *colar, const char *tudo) {
        // The popup is parented to the window rather than to a grid, so `findChild` on the window
        // reaches its actions.
        auto *pm = new QMenu(this);
        pm->setObjectName(QString::fromLatin1(nome));
        acao(pm, apagar, QStringLiteral("Apagar Linha"));
        acao(pm, inserir, QStringLiteral("Inserir Linha"));
        pm->addSeparator();
        QAction *c = acao(pm, copiar, QStringLiteral("Copiar"));
        c->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
        // With this context the shortcut fires only while focus is inside a widget the action was
        // added to; `criaGrades` adds it to one grid, so the two grids' Ctrl+C actions never
        // compete and the line edits keep their own.
        c->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        QAction *v = acao(pm, colar, QStringLiteral("Colar"));
        v->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
        v->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        pm->addSeparator();
        acao(pm, tudo, QStringLiteral("Selecionar Tudo"));
        return pm;
    };
    // Each grid has its own popup with distinct action names: pm1's copy and paste go to sg1,
    // pm2's to sg2, and `Sincroniza` enables "ap1", "il1", "menuitem1" and "menuitem2" by name.
    m_pm1 = popup("pm1", "ap1", "il1", "copiar2", "colar2", "selecionartudo1");
    m_pm2 = popup("pm2", "menuitem1", "menuitem2", "copiar1", "colar1", "selecinartudo1");
}

// Stacks a fixed-height header strip above a row that holds the mode group and the book's fields.
void Tnivelquelvar::criaPainelSuperior(QWidget *centro)
{
    m_groupbox1 = cria<QGroupBox>(centro, "groupbox1");
    auto *layout1 = new QVBoxLayout(m_groupbox1);
    layout1->setContentsMargins(4, 2, 4, 2);
    layout1->setSpacing(2);

    // The header strip.
    m_groupbox2 = cria<QGroupBox>(m_groupbox1, "groupbox2");
    m_groupbox2->setFixedHeight(74);
    auto *layout2 = new QVBoxLayout(m_groupbox2);
    layout2->setContentsMargins(2, 2, 2, 2);
    m_label[1] = cria<QLabel>(m_groupbox2, "label1");
    m_label[1]->setAlignment(Qt::AlignCenter);
    QFont negrito = font();
    negrito.setBold(true);
    negrito.setPixelSize(13);
    m_label[1]->setFont(negrito);
    layout2->addWidget(m_label[1]);
    // Dereferences `m_caderneta`, so the field book must be set before this runs; the sg3 view
    // stays hidden, but `Sincroniza` still refreshes its model.
    m_modelo3 = new ModeloGrade(m_caderneta->sg3, this);
    m_sg3 = new VisaoGrade(m_modelo3, m_groupbox2);
    m_sg3->setObjectName(QStringLiteral("sg3"));
    m_sg3->hide();
    layout1->addWidget(m_groupbox2);

    auto *linha = new QHBoxLayout;
    linha->setSpacing(6);
    // Stretch 1 gives this row all the height left below the 74-pixel strip.
    layout1->addLayout(linha, 1);

    // The mode.
    m_rg1 = cria<QGroupBox>(m_groupbox1, "rg1");
    m_rg1->setTitle(QStringLiteral("Nivelamento"));
    // As wide as designed, wider when a translated item needs it.
    m_rg1->setMinimumWidth(169);
    m_rg1->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto *layoutRg1 = new QVBoxLayout(m_rg1);
    layoutRg1->setContentsMargins(8, 4, 8, 4);
    layoutRg1->setSpacing(2);
    // The button ids 0 to 2 follow the item order; `Sincroniza` checks `button(ItemIndex())` and
    // the tab order reaches the buttons by these ids.
    m_rg1Itens = new QButtonGroup(m_rg1);
    const QString itens[] = {QStringLiteral("Ré-Vante"), QStringLiteral("Ré-Vante-Vante-Ré"),
                             QStringLiteral("Seções Transversais")};
    for (int i = 0; i < 3; ++i) {
        auto *item = new QRadioButton(itens[i], m_rg1);
        item->setObjectName(QStringLiteral("rg1item%1").arg(i));
        m_rg1Itens->addButton(item, i);
        layoutRg1->addWidget(item);
    }
    layoutRg1->addStretch();
    linha->addWidget(m_rg1);

    // The book's header fields.
    m_groupbox3 = cria<QGroupBox>(m_groupbox1, "groupbox3");
    linha->addWidget(m_groupbox3, 1);
    auto *grade3 = new QGridLayout(m_groupbox3);
    grade3->setContentsMargins(8, 2, 8, 2);
    grade3->setHorizontalSpacing(6);
    grade3->setVerticalSpacing(2);
    m_label[3] = cria<QLabel>(m_groupbox3, "label3");
    m_label[3]->setText(QStringLiteral("Cliente"));
    m_edit1 = cria<QLineEdit>(m_groupbox3, "edit1");
    m_label[2] = cria<QLabel>(m_groupbox3, "label2");
    m_label[2]->setText(QStringLiteral("Obra"));
    m_edit2 = cria<QLineEdit>(m_groupbox3, "edit2");
    m_label[4] = cria<QLabel>(m_groupbox3, "label4");
    m_label[4]->setText(QStringLiteral("Trecho"));
    m_edit3 = cria<QLineEdit>(m_groupbox3, "edit3");
    m_lista = cria<CaixaEstacoes>(m_groupbox3, "lista");
    m_lista->setEditable(true);
    // Pressing Enter never adds the typed text as an item, so the list stays exactly the field
    // book's.
    m_lista->setInsertPolicy(QComboBox::NoInsert);
    // The box's text is the station typed: completing "1" to a listed "10"
    // would open another station's section.
    m_lista->setCompleter(nullptr);
    m_lista->setMinimumWidth(112);
    m_label[5] = cria<QLabel>(m_groupbox3, "label5");
    m_label[5]->setText(QStringLiteral("Altitude no Eixo:"));
    m_edit6 = cria<QLineEdit>(m_groupbox3, "edit6");
    m_edit6->setFixedWidth(81);
    m_bt1 = cria<QPushButton>(m_groupbox3, "bt1");
    m_bt1->setText(QStringLiteral("Apagar Estaca"));
    m_bt2 = cria<QPushButton>(m_groupbox3, "bt2");
    m_bt2->setText(QStringLiteral("Alterar Nome Estaca"));
    m_cbest2 = cria<QCheckBox>(m_groupbox3, "cbest2");
    m_cbest2->setText(QStringLiteral("Usar 3 fios estadimetricos"));
    m_label[12] = cria<QLabel>(m_groupbox3, "label12");
    m_label[12]->setText(QStringLiteral("F9 - para visualizar os fios"));

    // Column 0 holds the labels; every other row spans columns 1 to 7, and column 1's stretch
    // takes all the spare width.
    grade3->addWidget(m_label[3], 0, 0);
    grade3->addWidget(m_edit1, 0, 1, 1, 7);
    grade3->addWidget(m_label[2], 1, 0);
    grade3->addWidget(m_edit2, 1, 1, 1, 7);
    grade3->addWidget(m_label[4], 2, 0);
    auto *estacao = new QHBoxLayout;
    estacao->setSpacing(6);
    // Only the station name edit stretches; the other widgets keep their natural width, and the
    // final stretch absorbs any excess.
    estacao->addWidget(m_edit3, 1);
    estacao->addWidget(m_lista);
    estacao->addWidget(m_label[5]);
    estacao->addWidget(m_edit6);
    estacao->addWidget(m_bt1);
    estacao->addWidget(m_bt2);
    estacao->addStretch();
    grade3->addLayout(estacao, 2, 1, 1, 7);
    auto *fios = new QHBoxLayout;
    fios->setSpacing(12);
    fios->addWidget(m_cbest2);
    fios->addWidget(m_label[12]);
    fios->addStretch();
    grade3->addLayout(fios, 3, 1, 1, 7);
    grade3->setColumnStretch(1, 1);
    // Row 4 is empty, and its stretch keeps rows 0 to 3 packed at the top of the box.
    grade3->setRowStretch(4, 1);

    // Needs `centro` to have a layout already; `layout()` is used without a check.
    centro->layout()->addWidget(m_groupbox1);
}

void Tnivelquelvar::criaGrades(QWidget *centro)
{
    TCaderneta &c = *m_caderneta;
    const QFontMetrics medidas(font());
    // The grid was drawn for a font in which a reading of 5 decimals just
    // fits its 60-pixel columns, with room for the headers; wider fonts widen
    // every column alike.
    double fator = (medidas.horizontalAdvance(QStringLiteral("-500.00000")) + 8) / 60.0;
    // For example, if "-500.00000" measures 60 pixels, "Alt. Corrigida" 70 and "Mira Interm." 50,
    // the candidates are 68/60 ≈ 1.13, 80/64 = 1.25 and 60/60 = 1.0, so every column grows by
    // 1.25.
    fator = std::max(fator, (medidas.horizontalAdvance(QStringLiteral("Alt. Corrigida")) + 10) / 64.0);
    fator = std::max(fator, (medidas.horizontalAdvance(QStringLiteral("Mira Interm.")) + 10) / 60.0);
    // Narrower fonts never shrink the columns below their design widths.
    fator = std::max(1.0, fator);
    // The font's height plus 6 pixels, but never below 20; a 16-pixel font gives 22.
    const int alturaLinha = std::max(20, medidas.height() + 6);

    m_modelo1 = new ModeloGrade(c.sg1, this);
    m_modelo1->DefineCentradas({2, 3, 4, 5, 6, 7, 8, 9});
    m_sg1 = new VisaoGrade(m_modelo1, centro);
    m_sg1->setObjectName(QStringLiteral("sg1"));
    m_sg1->DefineLarguras(largurasSg1, fator);

    m_modelo2 = new ModeloGrade(c.sg2, this);
    m_modelo2->DefineCentradas({2, 3, 4, 5});
    m_modelo2->DefineCabecalhoLateralCentrado(true);
    m_sg2 = new VisaoGrade(m_modelo2, centro);
    m_sg2->setObjectName(QStringLiteral("sg2"));
    m_sg2->DefineLarguras(largurasSg2, fator);

    // Both grids share the row and header height, and equal stretch factors split the spare
    // vertical space between them evenly.
    for (VisaoGrade *v : {m_sg1, m_sg2}) {
        v->verticalHeader()->setDefaultSectionSize(alturaLinha);
        v->horizontalHeader()->setFixedHeight(alturaLinha);
        centro->layout()->addWidget(v);
        // The cast yields null unless `centro`'s layout is a `QBoxLayout`; that is assumed here.
        qobject_cast<QBoxLayout *>(centro->layout())->setStretchFactor(v, 1);
    }
    // Adding the popups' copy and paste actions to the grids makes their widget-scoped shortcuts
    // active while a grid has focus.
    m_sg1->addAction(findChild<QAction *>(QStringLiteral("copiar2")));
    m_sg1->addAction(findChild<QAction *>(QStringLiteral("colar2")));
    m_sg2->addAction(findChild<QAction *>(QStringLiteral("copiar1")));
    m_sg2->addAction(findChild<QAction *>(QStringLiteral("colar1")));
}

// Lays out three groups left to right: the progressive options and interval, the three-thread box,
// then the closing controls and results pushed to the right.
void Tnivelquelvar::criaPainelInferior(QWidget *centro)
{
    m_gb4 = cria<QGroupBox>(centro, "gb4");
    m_gb4->setMinimumHeight(79);
    auto *layout = new QHBoxLayout(m_gb4);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(18);

    m_cb1 = cria<QCheckBox>(m_gb4, "cb1");
    m_cb1->setText(QStringLiteral("Distribuir Erro"));
    m_cb2 = cria<QCheckBox>(m_gb4, "cb2");
    m_cb2->setText(QStringLiteral("Calcular Progressiva nos pontos intermediários"));
    m_cb3 = cria<QCheckBox>(m_gb4, "cb3");
    m_cb3->setText(QStringLiteral("Converter nome de estaca para progressiva"));
    m_label[9] = cria<QLabel>(m_gb4, "label9");
    m_label[9]->setText(QStringLiteral("Alt. de Fechamento"));
    m_edit4 = cria<TAlignEdit>(m_gb4, "edit4");
    m_edit4->SetEntrada(enDistancia);
    m_edit4->SetAlignment(Qt::AlignCenter);
    m_edit4->setFixedWidth(90);
    m_label[10] = cria<QLabel>(m_gb4, "label10");
    m_label[10]->setText(QStringLiteral("Intervalo do Estaqueamento"));
    m_edit10 = cria<TAlignEdit>(m_gb4, "edit10");
    m_edit10->SetEntrada(enDistancia);
    m_edit10->SetAlignment(Qt::AlignCenter);
    m_edit10->setFixedWidth(60);
    m_cbest = cria<QCheckBox>(m_gb4, "cbest");
    m_cbest->setText(QStringLiteral("Usar 3 fios estadimetricos"));
    m_label[11] = cria<QLabel>(m_gb4, "label11");
    m_label[11]->setText(QStringLiteral("F9 - para visualizar os fios"));
    for (int i : {6, 7, 8})
        m_label[i] = cria<QLabel>(m_gb4, QStringLiteral("label%1").arg(i).toLatin1().constData());
    m_label[6]->setText(QStringLiteral("Comprimento:"));
    m_label[7]->setText(QStringLiteral("Erro: "));
    m_label[8]->setText(QStringLiteral("Precisão:"));

    // Left: the progressive options and the interval.
    auto *esquerda = new QVBoxLayout;
    esquerda->setSpacing(2);
    esquerda->addWidget(m_cb2);
    esquerda->addWidget(m_cb3);
    auto *intervalo = new QHBoxLayout;
    intervalo->addWidget(m_label[10]);
    intervalo->addWidget(m_edit10);
    intervalo->addStretch();
    esquerda->addLayout(intervalo);
    layout->addLayout(esquerda);
    // Middle: the three threads and the hint of their key.
    auto *meio = new QVBoxLayout;
    meio->setSpacing(2);
    meio->addWidget(m_cbest);
    meio->addWidget(m_label[11]);
    meio->addStretch();
    layout->addLayout(meio);
    // This stretch takes the spare width between the middle group and the closing group, pushing
    // the closing and results to the right edge.
    layout->addStretch();
    // Right: the closing and the results.
    auto *fechamento = new QGridLayout;
    fechamento->setHorizontalSpacing(6);
    fechamento->setVerticalSpacing(2);
    fechamento->addWidget(m_cb1, 0, 0, 1, 2);
    fechamento->addWidget(m_label[9], 1, 0);
    fechamento->addWidget(m_edit4, 1, 1);
    // Row 2 absorbs the extra height, keeping the checkbox and the closing field at the top.
    fechamento->setRowStretch(2, 1);
    layout->addLayout(fechamento);
    auto *resultados = new QVBoxLayout;
    resultados->setSpacing(2);
    for (int i : {6, 7, 8}) {
        // Each result label keeps at least 190 pixels, so texts up to that width set later by
        // `Sincroniza` leave the layout unchanged.
        m_label[i]->setMinimumWidth(190);
        resultados->addWidget(m_label[i]);
    }
    layout->addLayout(resultados);

    centro->layout()->addWidget(m_gb4);
}

// Adds four framed label panels in order; `Sincroniza` fills their text from the field book's
// `sb1.panels`.
void Tnivelquelvar::criaBarraDeEstado()
{
    QStatusBar *sb1 = statusBar();
    sb1->setObjectName(QStringLiteral("sb1"));
    sb1->setSizeGripEnabled(false);
    const int larguras[] = {150, 150, 150, 50};
    for (int i = 0; i < 4; ++i) {
        m_paineis[i] = new QLabel(sb1);
        m_paineis[i]->setObjectName(QStringLiteral("sb1painel%1").arg(i));
        // A fixed width sets both the minimum and maximum width; for the third panel, the next
        // lines lift the maximum again and keep 150 as the floor.
        m_paineis[i]->setFixedWidth(larguras[i]);
        // The third panel says why an editor refused a key: it grows to
        // hold the whole reason.
        if (i == 2) {
            m_paineis[i]->setMinimumWidth(larguras[i]);
            m_paineis[i]->setMaximumWidth(QWIDGETSIZE_MAX);
        }
        m_paineis[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The first two panels are centred; the third and fourth start at the left.
        m_paineis[i]->setAlignment(i < 2 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        sb1->addWidget(m_paineis[i]);
    }
}

void Tnivelquelvar::ordemDeTabulacao()
{
    const QList<QWidget *> ordem{m_rg1Itens->button(0), m_rg1Itens->button(1), m_rg1Itens->button(2),
                                 m_edit1, m_edit2, m_edit3, m_lista, m_edit6, m_bt1, m_bt2, m_cbest2,
                                 m_sg1, m_sg2, m_cb1, m_cb2, m_cb3, m_edit4, m_edit10, m_cbest};
    // Chains each widget to the next: 19 widgets need 18 `setTabOrder` calls, and all of them must
    // already exist.
    for (qsizetype i = 0; i + 1 < ordem.size(); ++i)
        setTabOrder(ordem[i], ordem[i + 1]);
}

} // namespace niv
