#include "app/ui/main_window.h"

#include "app/startup.h"
#include "app/ui/command_table.h"
#include "base/ui/text_guard.h"
#include "exchange/file_commands.h"
#include "fieldbook/guarded_call.h"
#include "fieldbook/stadia_dialog.h"
#include "fieldbook/ui/align_edit.h"
#include "fieldbook/ui/grid_view.h"
#include "fieldbook/ui/key_codes.h"
#include "fieldbook/ui/stadia_dialog_widget.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace niv {

void CaixaEstacoes::showPopup()
{
    if (abrindoLista && !abrindoLista())
        return;
    QComboBox::showPopup();
}

namespace {

// Focus moves that do not leave a control inside the window: another window
// or a menu took the focus for a while.
bool saidaTemporaria(Qt::FocusReason motivo)
{
    return motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason
           || motivo == Qt::MenuBarFocusReason;
}

bool entradaDoUsuario(QEvent::Type tipo)
{
    switch (tipo) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return true;
    default:
        return false;
    }
}

} // namespace

Tnivelquelvar::Tnivelquelvar(QWidget *parent)
    : QMainWindow(parent), m_plataforma(this), m_vista(this), m_ajuda(m_plataforma),
      m_caderneta(std::make_unique<TCaderneta>(m_plataforma, m_vista))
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

    m_vista.controlePorNome = [this](const QString &nome) -> QWidget * {
        return findChild<QWidget *>(nome);
    };
    m_vista.retanguloCelula = [this](const QString &nome, int coluna, int linha) {
        const VisaoGrade *v = GradeVisual(nome);
        return v ? v->RetanguloCelula(coluna, linha) : QRect();
    };
    m_vista.celulaEm = [this](const QString &nome, int x, int y) {
        const VisaoGrade *v = GradeVisual(nome);
        return v ? v->CelulaEm(QPoint(x, y)) : QPoint(-1, -1);
    };

    // The stadia-thread dialog: its Left and Top are taken on the screen as
    // the maximized window sees it, from the window's own corner.
    m_estadia = new JanelaEstadia(this);
    m_estadia->executaEvento = [this](const std::function<void()> &evento) {
        return ExecutaEvento(m_plataforma, evento);
    };
    m_plataforma.janelas.Registra<Testadia>([this](Testadia &dialogo, QWidget *) {
        return m_estadia->Mostra(dialogo, frameGeometry().topLeft() + QPoint(dialogo.Left, dialogo.Top));
    });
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
    m_vista.controlePorNome = nullptr;
    m_vista.retanguloCelula = nullptr;
    m_vista.celulaEm = nullptr;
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

bool Tnivelquelvar::Executa(const std::function<void()> &evento)
{
    const bool ok = ExecutaEvento(m_plataforma, evento);
    Sincroniza();
    return ok;
}

bool Tnivelquelvar::saidaDeControle(QWidget *controle, const std::function<void()> &rotina)
{
    if (m_devolvendoFoco || m_saidaRecusada)
        return false;
    m_vista.adiaFoco = true;
    const bool ok = Executa(rotina);
    m_vista.adiaFoco = false;
    if (!ok) {
        // A refused exit keeps the control: the focus goes back to it, and
        // the control that had just received it runs no exit of its own,
        // nor acts on the click or keys that brought the focus there.
        m_saidaRecusada = controle;
        QTimer::singleShot(0, controle, [this, controle] {
            m_devolvendoFoco = true;
            controle->setFocus(Qt::OtherFocusReason);
            m_devolvendoFoco = false;
            m_saidaRecusada = nullptr;
        });
    }
    return ok;
}

VisaoGrade *Tnivelquelvar::gradeDe(QObject *objeto) const
{
    auto *w = qobject_cast<QWidget *>(objeto);
    for (VisaoGrade *g : {m_sg1, m_sg2})
        if (w && g && (w == g || g->isAncestorOf(w)))
            return g;
    return nullptr;
}

void Tnivelquelvar::saidaDeGrade(VisaoGrade *grade)
{
    // The focus has already gone to its new control; the grid and its cell
    // editor passing it between themselves is no exit, nor is the focus
    // moving while the window shows a new state (a grid hidden or disabled).
    QWidget *novo = QApplication::focusWidget();
    if (m_sincronizando || !novo || novo->window() != this || gradeDe(novo) == grade
        || !grade->CelulaPendente())
        return;
    // What was typed in the cell is settled as leaving the cell would.
    if (saidaDeControle(grade, [this, grade] { m_caderneta->AssentaCelula(grade->grade()); }))
        grade->MarcaAssentada();
}

void Tnivelquelvar::ligaControles()
{
    TCaderneta &c = *m_caderneta;

    // A user's click on another mode; a click on the selected one runs nothing.
    connect(m_rg1Itens, &QButtonGroup::idClicked, this, [this](int id) {
        if (id != m_caderneta->ItemIndex())
            Executa([this, id] { m_caderneta->EscolheModo(id); });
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

    // Every editor takes only what the book file keeps of its field; a
    // refusal beeps and the status bar says why. Both reach the field book
    // once the edit is over, so that its text is the field book's by then.
    auto guarda = [this](GuardaTexto *g) {
        connect(g, &GuardaTexto::Recusado, this,
                [this](const QString &motivo) { Executa([this, motivo] { m_caderneta->TextoRecusado(motivo); }); },
                Qt::QueuedConnection);
        connect(g, &GuardaTexto::Aceito, this, [this] {
            if (!m_caderneta->sb1.panels[2].isEmpty())
                Executa([this] { m_caderneta->TextoAceito(); });
        }, Qt::QueuedConnection);
    };
    guarda(GuardaTexto::Instala(m_edit1, CampoTexto::Linha));
    guarda(GuardaTexto::Instala(m_edit2, CampoTexto::Linha));
    guarda(GuardaTexto::Instala(m_edit3, CampoTexto::Linha));
    guarda(GuardaTexto::Instala(m_edit4, CampoTexto::Linha));
    guarda(GuardaTexto::Instala(m_edit6, CampoTexto::Numero));
    guarda(GuardaTexto::Instala(m_edit10, CampoTexto::Intervalo));
    guarda(GuardaTexto::Instala(m_lista->lineEdit(), CampoTexto::NomeEstaca));
    guarda(m_sg1->guarda());
    guarda(m_sg2->guarda());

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
    // Each menu and popup item runs the routine the command table binds to
    // its name.
    for (const auto &[nome, comando] : TabelaComandos()) {
        connect(findChild<QAction *>(QString::fromLatin1(nome)), &QAction::triggered, this,
                [this, comando = comando] { Executa([this, comando] { comando(*m_caderneta); }); });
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
    visao->menuContexto = [this, popup, nivelamento](const QPoint &posicao, bool doTeclado) {
        if (!Executa([this, nivelamento, doTeclado] {
                if (nivelamento)
                    m_caderneta->pm1popup(doTeclado);
                else
                    m_caderneta->pm2popup(doTeclado);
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
    if (m_saidaRecusada && entradaDoUsuario(evento->type())) {
        // The focus is on its way back to a control whose exit was refused:
        // the other controls of the window take no clicks or keys meanwhile.
        auto *w = qobject_cast<QWidget *>(objeto);
        if (w && w->window() == this && w != m_saidaRecusada && !m_saidaRecusada->isAncestorOf(w))
            return true;
    }
    if (evento->type() == QEvent::FocusOut && !m_devolvendoFoco
        && !saidaTemporaria(static_cast<QFocusEvent *>(evento)->reason())) {
        if (VisaoGrade *grade = gradeDe(objeto)) {
            saidaDeGrade(grade);
            return false;
        }
    }
    if (evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        if (tecla->key() == Qt::Key_F1 && (tecla->modifiers() & ~Qt::KeypadModifier) == 0
            && pedeAjuda(objeto))
            return true;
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
        && !saidaTemporaria(static_cast<QFocusEvent *>(evento)->reason()) && !m_devolvendoFoco
        && !m_saidaRecusada) {
        if (evento->type() == QEvent::FocusIn)
            Executa([this] { m_caderneta->listaenter(); });
        else
            saidaDeControle(m_lista, [this] { m_caderneta->listaexit(); });
        return false;
    }
    return QMainWindow::eventFilter(objeto, evento);
}

bool Tnivelquelvar::pedeAjuda(QObject *objeto)
{
    auto *w = qobject_cast<QWidget *>(objeto);
    if (!w)
        return false;
    // F1 in the window asks for its help context; in one of its open menus,
    // for the menu item's, and no item carries one. Other windows ask for
    // nothing.
    int contexto = -1;
    if (auto *menu = qobject_cast<QMenu *>(w)) {
        for (QWidget *p = menu->parentWidget(); p; p = p->parentWidget()) {
            if (p == this) {
                contexto = 0;
                break;
            }
        }
    } else if (w->window() == this) {
        contexto = ContextoAjuda;
    }
    if (contexto < 0)
        return false;
    // The help takes the place of the menu, as a command chosen from it
    // would.
    for (QWidget *aberto = QApplication::activePopupWidget(); aberto;) {
        aberto->close();
        QWidget *proximo = QApplication::activePopupWidget();
        aberto = proximo != aberto ? proximo : nullptr;
    }
    Executa([this, contexto] {
        bool chamaWinHelp = true;
        m_ajuda.HTMLHelpOnHelp(HELP_CONTEXT, contexto, chamaWinHelp);
    });
    return true;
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
        Executa([&] { formshow(*m_caderneta); });
    }
}

void Tnivelquelvar::closeEvent(QCloseEvent *evento)
{
    // The field book decides: a Cancel in the ask-to-save box, or a save
    // that failed, keeps the window open.
    bool pode = false;
    if (Executa([&] { pode = formclose(*m_caderneta); }) && pode)
        evento->accept();
    else
        evento->ignore();
}

void Tnivelquelvar::changeEvent(QEvent *evento)
{
    QMainWindow::changeEvent(evento);
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        Executa([this] { formactivate(*m_caderneta); });
}

} // namespace niv
