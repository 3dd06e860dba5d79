#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;

namespace niv {

class Plataforma;
class TForm3;

// The window of the template dialog: a view of TForm3. Each button runs its
// handler through the program's error handler; "OK" closes only once the
// settings file is written. The close box and Escape do what "Cancelar"
// does.
class JanelaModelos : public QDialog
{
    Q_OBJECT

public:
    JanelaModelos(TForm3 &formulario, Plataforma &plataforma, QWidget *parent = nullptr);

    void reject() override;

private:
    void executa(const std::function<void()> &handler);
    void mostra();

    TForm3 &m_form;
    Plataforma &m_plataforma;
    QLineEdit *m_edit1 = nullptr;
    QLineEdit *m_edit2 = nullptr;
};

} // namespace niv
