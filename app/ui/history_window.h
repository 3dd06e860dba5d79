#pragma once

#include <QDialog>

class QTextEdit;

namespace niv {

class TaLog;

// The update-history window "Histórico de Atualizações" (objectName "aLog"):
// made once at start-up and only hidden when closed, so its document keeps
// what the user typed and where it was scrolled to until the program ends.
// It has no translator: it stays Portuguese in every language.
class JanelaHistorico : public QDialog
{
    Q_OBJECT

public:
    explicit JanelaHistorico(QWidget *parent = nullptr);

    // Shows the window modally for the command that asked for it; its
    // "Fechar" runs the command's handler.
    int Mostra(TaLog &aLog);

    QTextEdit *texto() const { return m_texto; }

private:
    QTextEdit *m_texto = nullptr;
    TaLog *m_aLog = nullptr;
};

} // namespace niv
