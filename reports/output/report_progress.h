#pragma once

#include "reports/paginated_report.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

class QProgressDialog;
class QWidget;

namespace niv {

// The progress box of long report work. Once a step of the work (laying out
// the pages, drawing them) has taken half a second, a modal box over `pai`
// shows how far it has got (pages done and the total) with Cancelar, and the
// windows repaint while the work goes on; Cancelar, Escape or the box's
// close button stop the work at its next small piece. The box's objectName
// is "Andamento". Work shorter than
// that shows nothing and hands no event on, so that nothing else can run in
// the middle of it.
class CaixaAndamento : public AndamentoRelatorio
{
public:
    CaixaAndamento(QWidget *pai, QString titulo);
    ~CaixaAndamento() override;
    CaixaAndamento(const CaixaAndamento &) = delete;
    CaixaAndamento &operator=(const CaixaAndamento &) = delete;

    bool Continua(Etapa etapa, int feitos, int total, int paginas) override;
    // A step of the work begins: its half second counts from now, and a
    // step stopped before (a print from the preview) stops this one no more.
    void Inicia();
    // The step has ended: the box goes away.
    void Termina();

private:
    QWidget *m_pai;
    QString m_titulo;
    QPointer<QProgressDialog> m_caixa;
    QElapsedTimer m_relogio;
    qint64 m_ultimo = 0;
    bool m_cancelado = false;
};

} // namespace niv
