#pragma once

#include <QDialog>

#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace niv {

class Plataforma;
class TForm2;

// The window of the stretch-selection dialog: a view of TForm2. The buttons
// run the dialog's handlers, and the viewer shows the selection the dialog
// keeps; a selection the user makes with the mouse goes back to it. The
// close box and Esc count as "Cancelar". A large file comes into the viewer
// a slice of lines at a time from the event loop, so the window answers at
// once; the buttons work on the dialog's own lines meanwhile.
class SelecaoTrechosDialogo : public QDialog
{
    Q_OBJECT

public:
    SelecaoTrechosDialogo(TForm2 &formulario, Plataforma &plataforma, QWidget *parent = nullptr);
    ~SelecaoTrechosDialogo() override;

    QPlainTextEdit *re2() const { return m_re2; }
    QLabel *label2() const { return m_label2; }
    // Button1 .. Button6.
    QPushButton *botao(int numero) const;

    // How many of the dialog's lines the viewer holds so far.
    qsizetype linhasCarregadas() const { return m_carregadas; }

    void reject() override;

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void carregaFatia();
    void executa(void (TForm2::*handler)());
    void sincroniza();
    void mostraSelecao(bool rolar);
    void selecaoDoUsuario();
    bool posicaoDocumento(qint64 deslocamento, int &posicao) const;

    TForm2 &m_form;
    Plataforma &m_plataforma;
    QLabel *m_label2 = nullptr;
    QPlainTextEdit *m_re2 = nullptr;
    std::vector<QPushButton *> m_botoes;
    // Offset of each line in the dialog's text, line breaks counted as two.
    std::vector<qint64> m_inicioLinha;
    qsizetype m_carregadas = 0;
    bool m_ativada = false;
    bool m_mudandoSelecao = false;
    // The selection to show reaches past the lines loaded so far: it is
    // shown again, and scrolled to once its start is in, as they come.
    bool m_selecaoPendente = false;
    bool m_rolagemPendente = false;
};

} // namespace niv
