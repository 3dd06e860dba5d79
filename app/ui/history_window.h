#pragma once

#include <QDialog>

class QTextEdit;

namespace niv {

// The update-history window "Histórico de Atualizações", created at start-up
// and kept until the program ends.
class TaLog : public QDialog
{
    Q_OBJECT

public:
    explicit TaLog(QWidget *parent = nullptr);

private:
    QTextEdit *m_texto = nullptr;
};

} // namespace niv
