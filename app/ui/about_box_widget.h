#pragma once

#include <QDialog>

class QLabel;

namespace niv {

class TForm4;

// The window of the about box: a view of TForm4, of fixed size and centred
// on the screen. Its designed texts go through the window's translator; the
// version and memory labels are filled by TForm4 each time it is shown.
class JanelaSobre : public QDialog
{
    Q_OBJECT

public:
    explicit JanelaSobre(TForm4 &formulario, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void sincroniza();

    TForm4 &m_form;
    QLabel *m_label5 = nullptr;
    QLabel *m_label7 = nullptr;
};

} // namespace niv
