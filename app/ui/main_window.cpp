#include "app/ui/main_window.h"

#include "fieldbook/guarded_call.h"
#include "fieldbook/stadia_dialog.h"
#include "fieldbook/ui/align_edit.h"
#include "fieldbook/ui/grid_model.h"
#include "fieldbook/ui/grid_view.h"
#include "fieldbook/ui/key_codes.h"
#include "fieldbook/ui/stadia_dialog_widget.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace niv {

void CaixaEstacoes::showPopup()
{
    if (abrindoLista && !abrindoLista())
        return;
    QComboBox::showPopup();
}

namespace {

// Column widths of the grids at design size, the row-kind column first.
const QList<int> largurasSg1{49, 85, 60, 60, 60, 60, 60, 75, 60, 64, 286};
const QList<int> largurasSg2{49, 73, 82, 87, 79, 85, 77};

// Focus moves that do not leave a control inside the window: another window
// or a menu took the focus for a while.
bool saidaTemporaria(Qt::FocusReason motivo)
{
    return motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason
           || motivo == Qt::MenuBarFocusReason;
}

template <typename W>
W *cria(QWidget *pai, const char *nome)
{
    auto *w = new W(pai);
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

void defineTexto(QLineEdit *edit, const QString &texto)
{
    // Only a real change is written, so the caret stays where the user left it.
    if (edit->text() != texto)
        edit->setText(texto);
}

void defineRotulo(QLabel *rotulo, const QString &texto)
{
    if (rotulo->text() != texto)
        rotulo->setText(texto);
}

void estadoControle(QWidget *w, const Controle &c)
{
    w->setEnabled(c.enabled);
    w->setVisible(c.visible);
}

} // namespace

Tnivelquelvar::Tnivelquelvar(QWidget *parent)
    : QMainWindow(parent), m_plataforma(this),
      m_caderneta(std::make_unique<TCaderneta>(m_plataforma))
{
    setObjectName(QStringLiteral("nivelquelvar"));
    // A plain sans-serif of the system at the small size the window was
    // drawn for.
    QFont fonte = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    fonte.setPointSize(8);
    setFont(fonte);

    criaMenus();
    auto *centro = new QWidget(this);
    centro->setObjectName(QStringLiteral("centro"));
    auto *layout = new QVBoxLayout(centro);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    criaPainelSuperior(centro);
    criaGrades(centro);
    criaPainelInferior(centro);
    setCentralWidget(centro);
    criaBarraDeEstado();
    ordemDeTabulacao();
    ligaControles();
    ligaGrade(m_sg1, m_caderneta->sg1, m_pm1);
    ligaGrade(m_sg2, m_caderneta->sg2, m_pm2);
    ligaMenus();

    m_plataforma.controlePorNome = [this](const QString &nome) -> QWidget * {
        return findChild<QWidget *>(nome);
    };
    m_plataforma.retanguloCelula = [this](const QString &nome, int coluna, int linha) {
        const VisaoGrade *v = GradeVisual(nome);
        return v ? v->RetanguloCelula(coluna, linha) : QRect();
    };
    m_plataforma.celulaEm = [this](const QString &nome, int x, int y) {
        const VisaoGrade *v = GradeVisual(nome);
        return v ? v->CelulaEm(QPoint(x, y)) : QPoint(-1, -1);
    };

    // The stadia-thread dialog: its Left and Top are taken on the screen as
    // the maximized window sees it, from the window's own corner.
    m_estadia = new JanelaEstadia(this);
    m_estadia->executaEvento = [this](const std::function<void()> &evento) {
        return ExecutaEvento(m_plataforma, evento);
    };
    m_plataforma.mostraEstadia = [this](Testadia &dialogo) {
        return m_estadia->Mostra(dialogo, frameGeometry().topLeft() + QPoint(dialogo.Left, dialogo.Top));
    };
    // The window sees every key first (its key preview).
    qApp->installEventFilter(this);
    resize(1000, 640);
    Sincroniza();
}

Tnivelquelvar::~Tnivelquelvar()
{
    qApp->removeEventFilter(this);
    // The views go before the field book whose grids they read; the
    // window's own teardown, which comes after, would still ask them.
    m_plataforma.controlePorNome = nullptr;
    m_plataforma.retanguloCelula = nullptr;
    m_plataforma.celulaEm = nullptr;
    ModeloGrade *modelos[] = {m_modelo1, m_modelo2, m_modelo3};
    m_modelo1 = m_modelo2 = m_modelo3 = nullptr;
    delete centralWidget();
    m_sg1 = m_sg2 = m_sg3 = nullptr;
    for (ModeloGrade *m : modelos)
        delete m;
}

VisaoGrade *Tnivelquelvar::GradeVisual(const QString &nome) const
{
    if (nome == u"sg1")
        return m_sg1;
    if (nome == u"sg2")
        return m_sg2;
    if (nome == u"sg3")
        return m_sg3;
    return nullptr;
}

// ---- Building ---------------------------------------------------------------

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

    auto submenu = [this](QWidget *pai, const char *nome, const QString &titulo) {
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
        auto *pm = new QMenu(this);
        pm->setObjectName(QString::fromLatin1(nome));
        acao(pm, apagar, QStringLiteral("Apagar Linha"));
        acao(pm, inserir, QStringLiteral("Inserir Linha"));
        pm->addSeparator();
        QAction *c = acao(pm, copiar, QStringLiteral("Copiar"));
        c->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
        c->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        QAction *v = acao(pm, colar, QStringLiteral("Colar"));
        v->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
        v->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        pm->addSeparator();
        acao(pm, tudo, QStringLiteral("Selecionar Tudo"));
        return pm;
    };
    m_pm1 = popup("pm1", "ap1", "il1", "copiar2", "colar2", "selecionartudo1");
    m_pm2 = popup("pm2", "menuitem1", "menuitem2", "copiar1", "colar1", "selecinartudo1");
}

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
    m_modelo3 = new ModeloGrade(m_caderneta->sg3, this);
    m_sg3 = new VisaoGrade(m_modelo3, m_groupbox2);
    m_sg3->setObjectName(QStringLiteral("sg3"));
    m_sg3->hide();
    layout1->addWidget(m_groupbox2);

    auto *linha = new QHBoxLayout;
    linha->setSpacing(6);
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
    m_lista->setInsertPolicy(QComboBox::NoInsert);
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

    grade3->addWidget(m_label[3], 0, 0);
    grade3->addWidget(m_edit1, 0, 1, 1, 7);
    grade3->addWidget(m_label[2], 1, 0);
    grade3->addWidget(m_edit2, 1, 1, 1, 7);
    grade3->addWidget(m_label[4], 2, 0);
    auto *estacao = new QHBoxLayout;
    estacao->setSpacing(6);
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
    grade3->setRowStretch(4, 1);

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
    fator = std::max(fator, (medidas.horizontalAdvance(QStringLiteral("Alt. Corrigida")) + 10) / 64.0);
    fator = std::max(fator, (medidas.horizontalAdvance(QStringLiteral("Mira Interm.")) + 10) / 60.0);
    fator = std::max(1.0, fator);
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

    for (VisaoGrade *v : {m_sg1, m_sg2}) {
        v->verticalHeader()->setDefaultSectionSize(alturaLinha);
        v->horizontalHeader()->setFixedHeight(alturaLinha);
        centro->layout()->addWidget(v);
        qobject_cast<QBoxLayout *>(centro->layout())->setStretchFactor(v, 1);
    }
    m_sg1->addAction(findChild<QAction *>(QStringLiteral("copiar2")));
    m_sg1->addAction(findChild<QAction *>(QStringLiteral("colar2")));
    m_sg2->addAction(findChild<QAction *>(QStringLiteral("copiar1")));
    m_sg2->addAction(findChild<QAction *>(QStringLiteral("colar1")));
}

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
    layout->addStretch();
    // Right: the closing and the results.
    auto *fechamento = new QGridLayout;
    fechamento->setHorizontalSpacing(6);
    fechamento->setVerticalSpacing(2);
    fechamento->addWidget(m_cb1, 0, 0, 1, 2);
    fechamento->addWidget(m_label[9], 1, 0);
    fechamento->addWidget(m_edit4, 1, 1);
    fechamento->setRowStretch(2, 1);
    layout->addLayout(fechamento);
    auto *resultados = new QVBoxLayout;
    resultados->setSpacing(2);
    for (int i : {6, 7, 8}) {
        m_label[i]->setMinimumWidth(190);
        resultados->addWidget(m_label[i]);
    }
    layout->addLayout(resultados);

    centro->layout()->addWidget(m_gb4);
}

void Tnivelquelvar::criaBarraDeEstado()
{
    QStatusBar *sb1 = statusBar();
    sb1->setObjectName(QStringLiteral("sb1"));
    sb1->setSizeGripEnabled(false);
    const int larguras[] = {150, 150, 150, 50};
    for (int i = 0; i < 4; ++i) {
        m_paineis[i] = new QLabel(sb1);
        m_paineis[i]->setObjectName(QStringLiteral("sb1painel%1").arg(i));
        m_paineis[i]->setFixedWidth(larguras[i]);
        m_paineis[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        m_paineis[i]->setAlignment(i < 2 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        sb1->addWidget(m_paineis[i]);
    }
}

void Tnivelquelvar::ordemDeTabulacao()
{
    const QList<QWidget *> ordem{m_rg1Itens->button(0), m_rg1Itens->button(1), m_rg1Itens->button(2),
                                 m_edit1, m_edit2, m_edit3, m_lista, m_edit6, m_bt1, m_bt2, m_cbest2,
                                 m_sg1, m_sg2, m_cb1, m_cb2, m_cb3, m_edit4, m_edit10, m_cbest};
    for (qsizetype i = 0; i + 1 < ordem.size(); ++i)
        setTabOrder(ordem[i], ordem[i + 1]);
}

// ---- Events -----------------------------------------------------------------

bool Tnivelquelvar::Executa(const std::function<void()> &evento)
{
    const bool ok = ExecutaEvento(m_plataforma, evento);
    Sincroniza();
    return ok;
}

void Tnivelquelvar::saidaDeControle(QWidget *controle, const std::function<void()> &rotina)
{
    if (m_devolvendoFoco)
        return;
    m_plataforma.adiaFoco = true;
    const bool ok = Executa(rotina);
    m_plataforma.adiaFoco = false;
    if (!ok) {
        // A refused exit keeps the control: the focus goes back to it, and
        // the control that had just received it runs no exit of its own.
        QTimer::singleShot(0, controle, [this, controle] {
            m_devolvendoFoco = true;
            controle->setFocus(Qt::OtherFocusReason);
            m_devolvendoFoco = false;
        });
    }
}

void Tnivelquelvar::ligaControles()
{
    TCaderneta &c = *m_caderneta;

    // A user's click on another mode; a click on the selected one runs nothing.
    connect(m_rg1Itens, &QButtonGroup::idClicked, this, [this](int id) {
        if (id != m_caderneta->ItemIndex())
            Executa([this, id] { m_caderneta->SetItemIndex(id); });
        else
            Sincroniza();
    });

    // Check boxes answer a user's click only: the box's new state goes into
    // the field book, then its handler runs.
    auto liga = [this](QCheckBox *caixa, CheckBox &estado, void (TCaderneta::*rotina)()) {
        connect(caixa, &QAbstractButton::clicked, this, [this, caixa, &estado, rotina] {
            estado.checked = caixa->isChecked();
            Executa([this, rotina] { (m_caderneta.get()->*rotina)(); });
        });
    };
    liga(m_cb1, c.cb1, &TCaderneta::cb1click);
    liga(m_cb2, c.cb2, &TCaderneta::cb2click);
    liga(m_cb3, c.cb3, &TCaderneta::cb3click);
    liga(m_cbest, c.cbest, &TCaderneta::cbestclick);
    liga(m_cbest2, c.cbest2, &TCaderneta::cbest2click);

    // The edits' texts are the field book's.
    auto texto = [this](QLineEdit *edit, Edit &estado) {
        connect(edit, &QLineEdit::textChanged, this, [this, &estado](const QString &t) {
            if (!m_sincronizando)
                estado.text = t;
        });
    };
    texto(m_edit1, c.edit1);
    texto(m_edit2, c.edit2);
    texto(m_edit3, c.edit3);
    texto(m_edit6, c.edit6);
    texto(m_edit4, c.edit4);
    texto(m_edit10, c.edit10);
    connect(m_lista, &QComboBox::editTextChanged, this, [this](const QString &t) {
        if (!m_sincronizando)
            m_caderneta->lista.text = t;
    });

    connect(m_edit4, &TAlignEdit::OnExit, this,
            [this] { saidaDeControle(m_edit4, [this] { m_caderneta->edit4exit(); }); });
    // edit6 and the station box, for their focus, are watched by the
    // window's event filter.

    // The station box: a pick from its list, and the list being opened.
    connect(m_lista, &QComboBox::activated, this, [this](int indice) {
        m_caderneta->lista.text = m_lista->itemText(indice);
        Executa([this] { m_caderneta->listaclick(); });
    });
    static_cast<CaixaEstacoes *>(m_lista)->abrindoLista = [this] {
        return Executa([this] { m_caderneta->listadropdown(); });
    };
    connect(m_bt1, &QPushButton::clicked, this, [this] { Executa([this] { m_caderneta->bt1click(); }); });
    connect(m_bt2, &QPushButton::clicked, this, [this] { Executa([this] { m_caderneta->bt2click(); }); });
}

void Tnivelquelvar::ligaMenus()
{
    // Each command runs its routine; the commands whose routines the field
    // book does not have yet are there and do nothing.
    const std::pair<const char *, void (TCaderneta::*)()> comandos[] = {
        {"novo1", &TCaderneta::novo1click},
        {"abrir1", &TCaderneta::abrir1click},
        {"fechar1", &TCaderneta::fechar1click},
        {"salvarcomo1", &TCaderneta::salvarcomo1click},
        {"sair1", &TCaderneta::sair1click},
        {"cabealho1", &TCaderneta::cabealho1click},
        {"arquivoraw1", &TCaderneta::arquivoraw1click},
        {"ap1", &TCaderneta::ap1click},
        {"il1", &TCaderneta::il1click},
        {"copiar2", &TCaderneta::copiar2click},
        {"colar2", &TCaderneta::colar2click},
        {"selecionartudo1", &TCaderneta::selecionartudo1click},
        {"menuitem1", &TCaderneta::menuitem1click},
        {"menuitem2", &TCaderneta::menuitem2click},
        {"copiar1", &TCaderneta::copiar1click},
        {"colar1", &TCaderneta::colar1click},
        {"selecinartudo1", &TCaderneta::selecinartudo1click},
    };
    for (const auto &[nome, rotina] : comandos) {
        connect(findChild<QAction *>(QString::fromLatin1(nome)), &QAction::triggered, this,
                [this, rotina = rotina] { Executa([this, rotina] { (m_caderneta.get()->*rotina)(); }); });
    }
}

void Tnivelquelvar::ligaGrade(VisaoGrade *visao, Grade &grade, QMenu *popup)
{
    TCaderneta &c = *m_caderneta;
    const bool nivelamento = &grade == &c.sg1;
    const QString nome = visao->objectName();
    visao->executaEvento = [this](const std::function<void()> &evento) { return Executa(evento); };
    visao->moveCursor = [&c, &grade](int coluna, int linha) { c.MoveCursor(grade, coluna, linha); };
    visao->teclaPressionada = [&c, nivelamento](int &tecla) {
        if (nivelamento)
            c.sg1keydown(tecla);
        else
            c.sg2keydown(tecla);
    };
    // The window sees the character first (its key preview), then the grid.
    visao->caractereDigitado = [&c, nivelamento, nome](QChar &caractere) {
        c.formkeypress(nome, caractere);
        if (caractere.isNull())
            return;
        if (nivelamento)
            c.sg1keypress(caractere);
        else
            c.sg2keypress(caractere);
    };
    visao->mouseMovido = [&c, nivelamento](const QPoint &p) {
        if (nivelamento)
            c.sg1mousemove(p.x(), p.y());
        else
            c.sg2mousemove(p.x(), p.y());
    };
    visao->pressionaGrade = [&c, &grade](const QPoint &p, Qt::MouseButton botao,
                                         Qt::KeyboardModifiers teclas) {
        c.PressionaGrade(grade, p.x(), p.y(), botao, teclas);
    };
    visao->mousePressionado = [&c, nivelamento](const QPoint &, Qt::MouseButtons botoes,
                                                Qt::KeyboardModifiers teclas, bool duplo) {
        if (nivelamento)
            c.sg1mousedown(botoes, teclas, duplo);
        else
            c.sg2mousedown(botoes, teclas, duplo);
    };
    visao->menuContexto = [this, popup, nivelamento](const QPoint &posicao) {
        if (!Executa([this, nivelamento] {
                if (nivelamento)
                    m_caderneta->pm1popup();
                else
                    m_caderneta->pm2popup();
            }))
            return;
        popup->exec(posicao);
    };
}

QString Tnivelquelvar::nomeDoControle(QWidget *w) const
{
    // The inner parts of a control (the station list's edit, a grid's cell
    // editor) answer to the control's name.
    for (QWidget *p = w; p && p != this; p = p->parentWidget()) {
        if (p == m_sg1 || p == m_sg2 || p == m_lista)
            return p->objectName();
    }
    return w ? w->objectName() : QString();
}

bool Tnivelquelvar::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        // The key preview: the first delivery of a key to a control of this
        // window. The grids run their own key handlers, window's first.
        auto *w = qobject_cast<QWidget *>(objeto);
        if (w && w == QApplication::focusWidget() && w->window() == this
            && !(m_sg1->isAncestorOf(w) || w == m_sg1 || m_sg2->isAncestorOf(w) || w == m_sg2))
            return teclaDeControle(w, static_cast<QKeyEvent *>(evento));
        return false;
    }
    if (objeto == m_edit6 && evento->type() == QEvent::FocusOut
        && !saidaTemporaria(static_cast<QFocusEvent *>(evento)->reason())) {
        saidaDeControle(m_edit6, [this] { m_caderneta->edit6exit(); });
        return false;
    }
    if (objeto == m_lista && (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut)
        && !saidaTemporaria(static_cast<QFocusEvent *>(evento)->reason()) && !m_devolvendoFoco) {
        if (evento->type() == QEvent::FocusIn)
            Executa([this] { m_caderneta->listaenter(); });
        else
            saidaDeControle(m_lista, [this] { m_caderneta->listaexit(); });
        return false;
    }
    return QMainWindow::eventFilter(objeto, evento);
}

bool Tnivelquelvar::teclaDeControle(QWidget *controle, QKeyEvent *evento)
{
    TCaderneta &c = *m_caderneta;
    const QString nome = nomeDoControle(controle);
    // Key down: the station box has its own handler; a key it clears, or
    // whose handler fails, goes no further.
    if (nome == u"lista") {
        int tecla = CodigoVirtual(evento->key(), evento->modifiers());
        if (tecla != 0 && (!Executa([&] { c.listakeydown(tecla); }) || tecla == 0))
            return true;
    }
    QChar caractere = CaractereDaTecla(evento->key(), evento->modifiers(), evento->text());
    if (caractere.isNull())
        return false;
    if (!Executa([&] { c.formkeypress(nome, caractere); }) || caractere.isNull())
        return true;
    // The control's own key-press handler.
    void (TCaderneta::*rotina)(QChar) = nullptr;
    if (nome == u"edit1")
        rotina = &TCaderneta::edit1keypress;
    else if (nome == u"edit2")
        rotina = &TCaderneta::edit2keypress;
    else if (nome == u"edit3")
        rotina = &TCaderneta::edit3keypress;
    else if (nome == u"edit6")
        rotina = &TCaderneta::edit6keypress;
    else if (nome == u"cb1")
        rotina = &TCaderneta::cb1keypress;
    else if (nome == u"edit4")
        rotina = &TCaderneta::edit4keypress;
    else if (nome == u"edit10")
        rotina = &TCaderneta::edit10keypress;
    if (rotina && !Executa([&] { (c.*rotina)(caractere); }))
        return true;
    if (nome == u"lista" && (!Executa([&] { c.listakeypress(caractere); }) || caractere.isNull()))
        return true;
    return false;
}

void Tnivelquelvar::showEvent(QShowEvent *evento)
{
    QMainWindow::showEvent(evento);
    if (!m_mostrada) {
        m_mostrada = true;
        Executa([&] { m_caderneta->formshow(); });
    }
}

void Tnivelquelvar::closeEvent(QCloseEvent *evento)
{
    // The field book decides: a Cancel in the ask-to-save box, or a save
    // that failed, keeps the window open.
    bool pode = false;
    if (Executa([&] { pode = m_caderneta->formclose(); }) && pode)
        evento->accept();
    else
        evento->ignore();
}

void Tnivelquelvar::changeEvent(QEvent *evento)
{
    QMainWindow::changeEvent(evento);
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        Executa([this] { m_caderneta->formactivate(); });
}

// ---- Showing the field book -----------------------------------------------------

void Tnivelquelvar::Sincroniza()
{
    if (!m_modelo1)
        return;
    const TCaderneta &c = *m_caderneta;
    m_sincronizando = true;
    const QWidget *focoAntes = focusWidget();

    setWindowTitle(c.Caption);
    // The header's lines are joined by carriage returns.
    defineRotulo(m_label[1], QString(c.label1.caption).replace(u'\r', u'\n'));
    defineRotulo(m_label[4], c.label4.caption);
    defineRotulo(m_label[6], c.label6.caption);
    defineRotulo(m_label[7], c.label7.caption);
    defineRotulo(m_label[8], c.label8.caption);
    estadoControle(m_label[4], c.label4);
    estadoControle(m_label[5], c.label5);
    estadoControle(m_label[10], c.label10);

    // The mode.
    m_rg1->setEnabled(c.rg1.enabled);
    if (c.ItemIndex() >= 0 && c.ItemIndex() < 3) {
        m_rg1Itens->button(c.ItemIndex())->setChecked(true);
    } else if (QAbstractButton *marcado = m_rg1Itens->checkedButton()) {
        m_rg1Itens->setExclusive(false);
        marcado->setChecked(false);
        m_rg1Itens->setExclusive(true);
    }

    defineTexto(m_edit1, c.edit1.text);
    defineTexto(m_edit2, c.edit2.text);
    defineTexto(m_edit3, c.edit3.text);
    defineTexto(m_edit6, c.edit6.text);
    defineTexto(m_edit4, c.edit4.text);
    defineTexto(m_edit10, c.edit10.text);
    estadoControle(m_edit1, c.edit1);
    estadoControle(m_edit2, c.edit2);
    estadoControle(m_edit3, c.edit3);
    estadoControle(m_edit6, c.edit6);
    estadoControle(m_edit4, c.edit4);
    estadoControle(m_edit10, c.edit10);

    const std::pair<QCheckBox *, const CheckBox *> caixas[] = {
        {m_cb1, &c.cb1}, {m_cb2, &c.cb2}, {m_cb3, &c.cb3}, {m_cbest, &c.cbest}, {m_cbest2, &c.cbest2}};
    for (const auto &[caixa, estado] : caixas) {
        caixa->setChecked(estado->checked);
        estadoControle(caixa, *estado);
    }

    // The station list.
    QStringList itens;
    for (int i = 0; i < m_lista->count(); ++i)
        itens.append(m_lista->itemText(i));
    if (itens != c.lista.items) {
        m_lista->clear();
        m_lista->addItems(c.lista.items);
    }
    // The item the text names is the current one; a text of its own names none.
    const int indice = int(c.lista.items.indexOf(c.lista.text));
    if (m_lista->currentIndex() != indice)
        m_lista->setCurrentIndex(indice);
    if (m_lista->currentText() != c.lista.text)
        m_lista->setEditText(c.lista.text);
    estadoControle(m_lista, c.lista);
    estadoControle(m_bt1, c.bt1);
    estadoControle(m_bt2, c.bt2);

    for (int i = 0; i < 4; ++i)
        defineRotulo(m_paineis[i], c.sb1.panels[size_t(i)]);

    // The panels: the top one's height is the field book's; the second
    // three-thread box and its hint stand in for the bottom panel's.
    m_groupbox1->setFixedHeight(c.groupbox1.height);
    estadoControle(m_gb4, c.gb4);
    m_cbest2->setVisible(c.cbest2.visible && !c.gb4.visible);
    m_label[12]->setVisible(!c.gb4.visible);

    findChild<QAction *>(QStringLiteral("perfilautodesks81"))->setEnabled(c.perfilautodesks81.enabled);
    findChild<QAction *>(QStringLiteral("exportarseesautodesks81"))
        ->setEnabled(c.exportarseesautodesks81.enabled);
    findChild<QAction *>(QStringLiteral("ap1"))->setEnabled(c.ap1.enabled);
    findChild<QAction *>(QStringLiteral("il1"))->setEnabled(c.il1.enabled);
    findChild<QAction *>(QStringLiteral("menuitem1"))->setEnabled(c.menuitem1.enabled);
    findChild<QAction *>(QStringLiteral("menuitem2"))->setEnabled(c.menuitem2.enabled);

    m_sg1->setVisible(c.sg1.visible);
    m_sg2->setVisible(c.sg2.visible);
    m_sg1->Sincroniza();
    m_sg2->Sincroniza();
    m_modelo3->Atualiza();

    // A control disabled or hidden here under the focus (the mode buttons
    // once a book is opened) leaves the window without one: the grid in
    // view takes it, so that typing goes on there.
    if (focoAntes && !focusWidget()) {
        if (VisaoGrade *grade = m_sg1->isVisible() ? m_sg1 : m_sg2->isVisible() ? m_sg2 : nullptr)
            grade->setFocus(Qt::OtherFocusReason);
    }

    m_sincronizando = false;
}

} // namespace niv
