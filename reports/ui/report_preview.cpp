/*
 * Builds the report preview dialog around a VistaPaginas and a tool bar for paging, zoom and
 * printing, and keeps the tool bar in step with the view through its paginaAtualMudou and
 * zoomMudou signals. Report work such as laying out pages behind the progress box or printing goes
 * through executa, which turns a thrown exception into termina. termina keeps the first failure in
 * m_falha, refuses further work and rejects the dialog on a queued call. VisualizaRelatorio builds
 * the window inside the paginated report, lets the layout's handler adjust it, shows it modally
 * and rethrows the kept failure once it has closed.
 */
#include "reports/ui/report_preview.h"

#include "base/dictionary.h"
#include "base/ui/window_placement.h"
#include "reports/output/report_devices.h"
#include "reports/output/report_progress.h"
#include "reports/paginated_report.h"
#include "reports/report.h"
#include "reports/ui/preview_view.h"
#include "reports/ui/window_action.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace niv {

namespace {

// The preview window as the layout's handlers see it.
class JanelaVisualizacaoQt : public JanelaVisualizacao
{
public:
    explicit JanelaVisualizacaoQt(QWidget &janela) : m_janela(janela) {}
    void DefineEstado(Estado estado) override
    {
        // Only the maximised state is mapped; any other state restores the window to normal.
        m_janela.setWindowState(estado == Estado::Maximizada ? Qt::WindowMaximized : Qt::WindowNoState);
    }

private:
    QWidget &m_janela;
};

// Printed width and height of the page, handed to PaginasVisualizacao together with the paginated
// report.
QSizeF papel(const Relatorio &relatorio)
{
    const ConfiguracaoPagina &p = relatorio.Layout().pagina;
    return {p.LarguraImpressa(), p.AlturaImpressa()};
}

} // namespace

JanelaPrevia::JanelaPrevia(Relatorio &relatorio, const RelatorioPaginado &paginado, CaixaAndamento &andamento,
                           QWidget *pai)
    : QDialog(pai), m_relatorio(relatorio), m_paginado(paginado), m_andamento(andamento),
      m_paginas(paginado, papel(relatorio))
{
    setObjectName(QStringLiteral("Visualizacao"));
    setWindowTitle(relatorio.Layout().pagina.nomeDocumento);
    setWindowFlag(Qt::WindowMinMaxButtonsHint);
    setWindowFlag(Qt::WindowCloseButtonHint);

    m_vista = new VistaPaginas(m_paginas, this);
    // Layout work from the view runs through executa with the progress box started; the scope
    // guard ends the box even when the work throws, before executa's catch turns the exception
    // into termina.
    m_vista->Monta = [this](const std::function<void()> &trabalho) {
        // `trabalho` is captured by reference, which holds because executa runs it before
        // returning.
        executa([this, &trabalho] {
            m_andamento.Inicia();
            const auto fim = qScopeGuard([this] { m_andamento.Termina(); });
            trabalho();
        });
    };
    // A drawing failure arrives already as an exception_ptr, so it goes straight to termina rather
    // than through executa.
    m_vista->Falha = [this](std::exception_ptr falha) { termina(falha); };

    auto *barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("barra"));
    const auto icone = [this](QStyle::StandardPixmap p) { return style()->standardIcon(p); };
    m_primeira = acao("acaoPrimeira", Traduz(QStringLiteral("Primeira página")), QKeySequence::MoveToStartOfDocument,
                      [this] { m_vista->IrPara(1); });
    m_primeira->setIcon(icone(QStyle::SP_MediaSkipBackward));
    m_anterior = acao("acaoAnterior", Traduz(QStringLiteral("Página anterior")), QKeySequence(),
                      [this] { m_vista->IrPara(m_vista->PaginaAtual() - 1); });
    m_anterior->setIcon(icone(QStyle::SP_ArrowLeft));
    m_pagina = new QSpinBox(this);
    m_pagina->setObjectName(QStringLiteral("pagina"));
    // At least 1, so a report with no pages still gives the spin box a valid range.
    m_pagina->setRange(1, std::max(1, m_paginas.NumeroPaginas()));
    // With keyboard tracking off, a typed number moves the view only when editing finishes, not at
    // each digit.
    m_pagina->setKeyboardTracking(false);
    m_pagina->setAlignment(Qt::AlignRight);
    m_total = new QLabel(Traduz(QStringLiteral("de %1")).arg(m_paginas.NumeroPaginas()), this);
    m_total->setObjectName(QStringLiteral("totalPaginas"));
    m_total->setContentsMargins(4, 0, 4, 0);
    m_proxima = acao("acaoProxima", Traduz(QStringLiteral("Próxima página")), QKeySequence(),
                     [this] { m_vista->IrPara(m_vista->PaginaAtual() + 1); });
    m_proxima->setIcon(icone(QStyle::SP_ArrowRight));
    m_ultima = acao("acaoUltima", Traduz(QStringLiteral("Última página")), QKeySequence::MoveToEndOfDocument,
                    [this] { m_vista->IrPara(m_vista->NumeroPaginas()); });
    m_ultima->setIcon(icone(QStyle::SP_MediaSkipForward));
    barra->addAction(m_primeira);
    barra->addAction(m_anterior);
    barra->addWidget(m_pagina);
    barra->addWidget(m_total);
    barra->addAction(m_proxima);
    barra->addAction(m_ultima);
    barra->addSeparator();

    m_largura = acao("acaoLargura", Traduz(QStringLiteral("Largura da página")), QKeySequence(),
                     [this] { m_vista->DefineAjuste(VistaPaginas::Ajuste::Largura); });
    m_inteira = acao("acaoPaginaInteira", Traduz(QStringLiteral("Página inteira")), QKeySequence(),
                     [this] { m_vista->DefineAjuste(VistaPaginas::Ajuste::Pagina); });
    auto *ajustes = new QActionGroup(this);
    // ExclusiveOptional lets both fit actions be unchecked, as mostraZoom leaves them when the
    // view has a zoom of its own.
    ajustes->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (QAction *a : {m_largura, m_inteira}) {
        a->setCheckable(true);
        ajustes->addAction(a);
        barra->addAction(a);
    }
    barra->addAction(acao("acaoDiminuir", Traduz(QStringLiteral("Diminuir")), QKeySequence::ZoomOut,
                          [this] { m_vista->Diminui(); }));
    m_zoom = new QComboBox(this);
    m_zoom->setObjectName(QStringLiteral("zoom"));
    m_zoom->setEditable(true);
    m_zoom->setInsertPolicy(QComboBox::NoInsert);
    for (int z : {10, 25, 50, 75, 100, 125, 150, 200, 300, 400})
        m_zoom->addItem(QStringLiteral("%1%").arg(z));
    // Accepts one to three digits, optional spaces and an optional percent sign, such as "150 %";
    // escolheZoom strips the sign before reading the number.
    m_zoom->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{1,3} *%?")), m_zoom));
    m_zoom->setMinimumContentsLength(5);
    barra->addWidget(m_zoom);
    barra->addAction(acao("acaoAumentar", Traduz(QStringLiteral("Aumentar")), QKeySequence::ZoomIn,
                          [this] { m_vista->Aumenta(); }));
    barra->addSeparator();
    barra->addAction(acao("acaoImprimir", Traduz(QStringLiteral("Imprimir")), QKeySequence::Print,
                          [this] { imprime(); }));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(barra);
    layout->addWidget(m_vista, 1);

    connect(m_vista, &VistaPaginas::paginaAtualMudou, this, &JanelaPrevia::mostraPagina);
    connect(m_vista, &VistaPaginas::zoomMudou, this, &JanelaPrevia::mostraZoom);
    // A value equal to the view's page moves nothing; the view's own page changes reach this box
    // through mostraPagina with its signals blocked.
    connect(m_pagina, &QSpinBox::valueChanged, this, [this](int pagina) {
        if (pagina != m_vista->PaginaAtual())
            m_vista->IrPara(pagina);
    });
    // A chosen list entry and a typed, confirmed text both end in escolheZoom.
    connect(m_zoom, &QComboBox::activated, this, &JanelaPrevia::escolheZoom);
    connect(m_zoom->lineEdit(), &QLineEdit::editingFinished, this, &JanelaPrevia::escolheZoom);

    // Room for a page across and most of one down, on the screen of the
    // window that asked for the preview.
    const QScreen *tela = pai ? pai->screen() : screen();
    const QRect livre = tela->availableGeometry();
    // Height is 85% of the free area and width 90% of that height, widened to the tool bar's hint
    // but never past 90% of the screen's width: on a free area of 1920 by 1040 that is 884 high
    // and 795 wide, unless the tool bar asks for more.
    const int altura = livre.height() * 85 / 100;
    resize(std::min(std::max(altura * 9 / 10, barra->sizeHint().width()), livre.width() * 9 / 10), altura);
    CentraNaTela(this, pai);
    m_vista->setFocus();
    // The page box and the paging actions start at page 1, before the view reports a page of its
    // own.
    mostraPagina(1);
    mostraZoom();
}

JanelaPrevia::~JanelaPrevia() = default;

QAction *JanelaPrevia::acao(const char *nome, const QString &texto, const QKeySequence &atalho,
                            const std::function<void()> &comando)
{
    QAction *a = AcaoDaJanela(*this, nome, texto, atalho);
    // The tooltip adds the shortcut in the platform's own notation only when the action has one.
    a->setToolTip(atalho.isEmpty() ? texto
                                   : QStringLiteral("%1 (%2)").arg(texto, atalho.toString(QKeySequence::NativeText)));
    connect(a, &QAction::triggered, this, comando);
    return a;
}

void JanelaPrevia::executa(const std::function<void()> &trabalho)
{
    // Once ending, no more report work runs: the dialog is only waiting for its queued reject.
    if (m_terminando)
        return;
    try {
        trabalho();
    } catch (const RelatorioCancelado &) {
        // Stopped by the user: the preview closes, with nothing to tell.
        termina(nullptr);
    } catch (...) {
        termina(std::current_exception());
    }
}

void JanelaPrevia::termina(std::exception_ptr falha)
{
    // The first thing that went wrong is the one to tell; the report does
    // no more work meanwhile.
    if (!m_terminando)
        m_falha = falha;
    // A cancel passes a null `falha` and still takes the first place, so nothing thrown after it
    // is reported.
    m_terminando = true;
    // Closed once the event at hand is done with.
    QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

void JanelaPrevia::imprime()
{
    bool impresso = false;
    executa([this, &impresso] {
        // The report prints page after page: the pages of the view wait.
        m_vista->DefineOcupada(true);
        // The guard runs on return and on throw alike, so the progress box is ended and the view
        // lays out its waiting pages again in either case.
        const auto livre = qScopeGuard([this] {
            m_andamento.Termina();
            m_vista->DefineOcupada(false);
        });
        try {
            impresso = ImprimePaginas(m_relatorio, m_paginado, m_andamento, this);
        } catch (const RelatorioCancelado &) {
            // Stopped by the user: nothing printed, and the preview stays.
        }
    });
    // Printed, the preview has done its work.
    if (impresso && !m_terminando)
        accept();
}

void JanelaPrevia::mostraPagina(int pagina)
{
    // Signals are blocked so that setting the box does not come back into IrPara through
    // valueChanged.
    const QSignalBlocker bloqueio(m_pagina);
    m_pagina->setValue(pagina);
    const int paginas = m_paginas.NumeroPaginas();
    // With no pages, `paginas` is 0 and all four paging actions are disabled at page 1.
    m_primeira->setEnabled(pagina > 1);
    m_anterior->setEnabled(pagina > 1);
    m_proxima->setEnabled(pagina < paginas);
    m_ultima->setEnabled(pagina < paginas);
}

void JanelaPrevia::mostraZoom()
{
    // Shown as a rounded percentage: zoom 0.756 gives 75.6, shown as "76%".
    m_zoom->setEditText(QStringLiteral("%1%").arg(std::lround(m_vista->Zoom() * 100)));
    m_largura->setChecked(m_vista->AjusteAtual() == VistaPaginas::Ajuste::Largura);
    m_inteira->setChecked(m_vista->AjusteAtual() == VistaPaginas::Ajuste::Pagina);
}

void JanelaPrevia::escolheZoom()
{
    QString texto = m_zoom->currentText();
    texto.remove(u'%');
    bool numero = false;
    const int percentual = texto.trimmed().toInt(&numero);
    // Non-numbers, zero and the zoom already shown change nothing; "150 %" becomes 150 and zoom
    // 1.5.
    if (numero && percentual > 0 && percentual != std::lround(m_vista->Zoom() * 100))
        m_vista->DefineZoom(percentual / 100.0);
    // Always rewrites the text, so a refused entry goes back to the current zoom and an accepted
    // one shows the zoom the view actually took.
    mostraZoom();
}

void VisualizaRelatorio(Relatorio &relatorio, QWidget *pai)
{
    // The window lives only inside this callback, while the paginated report and the progress box
    // it refers to exist.
    ComRelatorioPaginado(relatorio, pai, [&](const RelatorioPaginado &paginado, CaixaAndamento &andamento) {
        JanelaPrevia janela(relatorio, paginado, andamento, pai);
        JanelaVisualizacaoQt paraOsManipuladores(janela);
        // The layout's preview handler reaches the window only through JanelaVisualizacaoQt, which
        // can only set its state.
        relatorio.PreviewFormCreate(paraOsManipuladores);
        ExibeModal(janela);
        // Rethrown only after the modal loop has ended; a cancel leaves the failure null, so the
        // call returns quietly.
        if (janela.Falha())
            std::rethrow_exception(janela.Falha());
    });
}

} // namespace niv
