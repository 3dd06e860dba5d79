#pragma once

#include "app/ui/qt_platform.h"
#include "fieldbook/field_book.h"

#include <QMainWindow>

#include <memory>

class QLabel;

namespace niv {

// The main window "nivelquelvar": a view of the field book it owns.
class Tnivelquelvar : public QMainWindow
{
    Q_OBJECT

public:
    explicit Tnivelquelvar(QWidget *parent = nullptr);
    ~Tnivelquelvar() override;

    TCaderneta &caderneta() { return *m_caderneta; }
    PlataformaQt &plataforma() { return m_plataforma; }

    // Shows the field book's state in the widgets.
    void Sincroniza();

protected:
    void showEvent(QShowEvent *evento) override;

private:
    PlataformaQt m_plataforma;
    std::unique_ptr<TCaderneta> m_caderneta;
    QLabel *m_label1 = nullptr;
    bool m_mostrada = false;
};

} // namespace niv
