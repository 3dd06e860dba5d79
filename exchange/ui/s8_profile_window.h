#pragma once

#include "exchange/ui/s8_export_window.h"

class QCheckBox;
class QLabel;

namespace niv {

class TForm7;

// The window of the S8 profile export: a view of TForm7.
class JanelaPerfilS8 : public JanelaExportacaoS8
{
    Q_OBJECT

public:
    JanelaPerfilS8(TForm7 &formulario, Plataforma &plataforma, QWidget *parent = nullptr);

private:
    void mostraEstado() override;
    bool encerrado() const override;

    TForm7 &m_form;
    QCheckBox *m_cb1 = nullptr;
    QCheckBox *m_cb3 = nullptr;
    QLabel *m_label2 = nullptr;
    TAlignEdit *m_edit2 = nullptr;
};

} // namespace niv
