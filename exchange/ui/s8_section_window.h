#pragma once

#include "exchange/ui/s8_export_window.h"

class QCheckBox;
class QLabel;

namespace niv {

class TForm6;

// The window of the S8 cross-section export: a view of TForm6.
class JanelaSecoesS8 : public JanelaExportacaoS8
{
    Q_OBJECT

public:
    JanelaSecoesS8(TForm6 &formulario, Plataforma &plataforma, QWidget *parent = nullptr);

private:
    void mostraEstado() override;
    bool encerrado() const override;

    TForm6 &m_form;
    TAlignEdit *m_edit10 = nullptr;
    QCheckBox *m_cb3 = nullptr;
    QLabel *m_label2 = nullptr;
    TAlignEdit *m_edit2 = nullptr;
};

} // namespace niv
