#include "app/ui/main_window.h"

#include "fieldbook/guarded_call.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

namespace niv {

Tnivelquelvar::Tnivelquelvar(QWidget *parent)
    : QMainWindow(parent), m_plataforma(this),
      m_caderneta(std::make_unique<TCaderneta>(m_plataforma))
{
    setObjectName(QStringLiteral("nivelquelvar"));
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    auto *groupbox2 = new QGroupBox(central);
    groupbox2->setObjectName(QStringLiteral("groupbox2"));
    auto *layoutCabecalho = new QVBoxLayout(groupbox2);
    m_label1 = new QLabel(groupbox2);
    m_label1->setObjectName(QStringLiteral("label1"));
    m_label1->setAlignment(Qt::AlignCenter);
    QFont negrito = m_label1->font();
    negrito.setBold(true);
    m_label1->setFont(negrito);
    layoutCabecalho->addWidget(m_label1);
    layout->addWidget(groupbox2);
    layout->addStretch();
    setCentralWidget(central);

    QMenu *arquivo1 = menuBar()->addMenu(QStringLiteral("Arquivo"));
    arquivo1->setObjectName(QStringLiteral("arquivo1"));
    QAction *sair1 = arquivo1->addAction(QStringLiteral("Sair"));
    sair1->setObjectName(QStringLiteral("sair1"));
    connect(sair1, &QAction::triggered, this, &QWidget::close);
}

Tnivelquelvar::~Tnivelquelvar() = default;

void Tnivelquelvar::Sincroniza()
{
    const TCaderneta &c = *m_caderneta;
    setWindowTitle(c.Caption);
    // The header's lines are joined by carriage returns.
    m_label1->setText(QString(c.label1.caption).replace(u'\r', u'\n'));
}

void Tnivelquelvar::showEvent(QShowEvent *evento)
{
    QMainWindow::showEvent(evento);
    if (!m_mostrada) {
        m_mostrada = true;
        ExecutaEvento(m_plataforma, [&] { m_caderneta->formshow(); });
        Sincroniza();
    }
}

} // namespace niv
