#include "reports/output/report_progress.h"

#include "base/dictionary.h"

#include <QApplication>
#include <QProgressDialog>

#include <utility>

namespace niv {

namespace {

// How long work goes on before the box shows, and how often the box and the
// windows are brought up to date after that.
constexpr qint64 EsperaMs = 500;
constexpr qint64 IntervaloMs = 40;

} // namespace

CaixaAndamento::CaixaAndamento(QWidget *pai, QString titulo) : m_pai(pai), m_titulo(std::move(titulo))
{
    m_relogio.start();
}

CaixaAndamento::~CaixaAndamento()
{
    delete m_caixa;
}

void CaixaAndamento::Inicia()
{
    m_relogio.restart();
    m_ultimo = 0;
    m_cancelado = false;
}

void CaixaAndamento::Termina()
{
    delete m_caixa;
    m_relogio.restart();
    m_ultimo = 0;
}

bool CaixaAndamento::Continua(Etapa etapa, int feitos, int total, int paginas)
{
    if (m_cancelado)
        return false;
    const qint64 agora = m_relogio.elapsed();
    if (agora < EsperaMs || agora - m_ultimo < IntervaloMs)
        return true;
    m_ultimo = agora;
    if (!m_caixa) {
        m_caixa = new QProgressDialog(m_pai);
        m_caixa->setObjectName(QStringLiteral("Andamento"));
        m_caixa->setWindowTitle(m_titulo);
        m_caixa->setWindowModality(Qt::ApplicationModal);
        m_caixa->setCancelButtonText(QStringLiteral("Cancelar"));
        m_caixa->setAutoClose(false);
        m_caixa->setAutoReset(false);
        m_caixa->setMinimumDuration(0);
        m_caixa->setMinimumWidth(360);
        m_caixa->show();
    }
    m_caixa->setMaximum(std::max(total, 1));
    m_caixa->setValue(std::min(feitos, std::max(total, 1)));
    m_caixa->setLabelText(
        etapa == Etapa::Paginacao
            ? Traduz(QStringLiteral("Preparando as páginas: %1 de %2 linhas, %3 páginas"))
                  .arg(feitos)
                  .arg(total)
                  .arg(paginas)
            : QStringLiteral("Página %1 de %2").arg(feitos).arg(total));
    // The box is modal now: only it takes the user's input, and every
    // window repaints.
    QApplication::processEvents();
    if (m_caixa && m_caixa->wasCanceled())
        m_cancelado = true;
    return !m_cancelado;
}

} // namespace niv
