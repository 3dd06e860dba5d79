#include "app/ui/history_window.h"

#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace niv {

TaLog::TaLog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("aLog"));
    setWindowTitle(QStringLiteral("Histórico de Atualizações"));
    resize(822, 550);
    auto *layout = new QVBoxLayout(this);
    m_texto = new QTextEdit(this);
    m_texto->setObjectName(QStringLiteral("WPRichText1"));
    layout->addWidget(m_texto);
    auto *fechar = new QPushButton(QStringLiteral("Fechar"), this);
    fechar->setObjectName(QStringLiteral("Button1"));
    layout->addWidget(fechar, 0, Qt::AlignHCenter);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace niv
