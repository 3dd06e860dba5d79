#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace niv {

struct CheckBox;
struct Controle;
struct Edit;
class Plataforma;
class TAlignEdit;

// What the two S8 export dialogs have in common on screen: the file row
// (label, edit and the button that opens the save dialog), the "Exportar"
// button, and the binding of each widget to the dialog's state. Every user
// event runs the dialog's handler through the program's error handler, then
// the window shows the new state and closes once an export is done. The
// dialogs carry no translator: their texts stay as designed.
class JanelaExportacaoS8 : public QDialog
{
    Q_OBJECT

protected:
    JanelaExportacaoS8(Plataforma &plataforma, const QString &nome, const QString &titulo,
                       QWidget *parent);

    // Runs a handler of the dialog, then shows its state.
    void executa(const std::function<void()> &handler);
    // Shows the dialog's state.
    void sincroniza();
    // Each view's part of sincroniza: its own controls.
    virtual void mostraEstado() = 0;
    // Whether the dialog has ended (an export was written).
    virtual bool encerrado() const = 0;

    // The rows of the layout, top to bottom.
    void linhaArquivo(Edit &estado, const std::function<void()> &edit1Change,
                      const std::function<void()> &speedButton1Click);
    QCheckBox *caixa(const char *nome, const QString &texto, CheckBox &estado,
                     const std::function<void()> &click);
    // A labelled edit of the program's own kind, its text kept in `estado`.
    TAlignEdit *campo(const char *nomeRotulo, const QString &rotulo, const char *nome,
                      Edit &estado, QLabel **label = nullptr);
    void botaoExportar(const std::function<void()> &button2Click);

    // Shows the common part of the state: Edit1, Button2, and each check
    // box, edit and label given.
    void mostraArquivo(const Edit &edit1, const Controle &button2);
    static void mostra(QCheckBox *caixa, const CheckBox &estado);
    static void mostra(QLineEdit *edit, const Edit &estado);

    QLineEdit *m_edit1 = nullptr;
    QToolButton *m_speedButton1 = nullptr;
    QPushButton *m_button2 = nullptr;
    QGridLayout *m_layout = nullptr;

private:
    // Set while the state is being shown, so that the widgets' own change
    // signals do not run the handlers again.
    bool m_sincronizando = false;
    Plataforma &m_plataforma;
};

} // namespace niv
