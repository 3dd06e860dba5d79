#pragma once

#include "fieldbook/platform.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace niv {

// The platform of the running program: Qt's message boxes, dialogs,
// clipboard and focus, with the window that owns them.
class PlataformaQt : public Plataforma
{
public:
    explicit PlataformaQt(QWidget *janela = nullptr);
    void DefineJanela(QWidget *janela) { m_janela = janela; }
    QWidget *janela() const { return m_janela; }

    // While the window runs a control's exit, the focus is on its way to
    // another control: a focus request then waits until that move is over.
    bool adiaFoco = false;

    // How the window looks up a control or a grid cell by its name.
    std::function<QWidget *(const QString &)> controlePorNome;
    std::function<QRect(const QString &, int, int)> retanguloCelula;
    // The cell under a point of a grid; unset, no cell is found.
    std::function<QPoint(const QString &, int, int)> celulaEm;
    // How the window shows the stadia-thread dialog; unset, the dialog
    // counts as closed without a result.
    std::function<int(Testadia &)> mostraEstadia;

    // How boxes reach the user. They start as Qt's modal boxes; tests put
    // recorders and scripted answers in their place.
    std::function<void(QMessageBox::Icon icone, const QString &titulo, const QString &texto)>
        mostraMensagem;
    std::function<QMessageBox::StandardButton(const QString &titulo, const QString &texto,
                                              QMessageBox::StandardButtons botoes)>
        fazPergunta;
    // The file chosen in an open (salvar false) or save dialog set up as
    // `dialogo` says; nullopt when the dialog is cancelled.
    std::function<std::optional<QString>(const DialogoArquivo &dialogo, bool salvar)> escolheArquivo;
    // nullopt when the box is cancelled.
    std::function<std::optional<QString>(const QString &titulo, const QString &prompt,
                                         const QString &padrao)>
        pedeTexto;

    void ErroAplicacao(const QString &mensagem) override;
    void MostraErro(const QString &texto) override;
    void MensagemErro(const QString &titulo, const QString &texto) override;
    bool Confirma(const QString &texto) override;
    Resposta PerguntaSimNaoCancela(const QString &titulo, const QString &texto) override;
    QString InputBox(const QString &titulo, const QString &prompt, const QString &padrao) override;
    bool AbreArquivo(DialogoArquivo &dialogo) override;
    bool SalvaArquivo(DialogoArquivo &dialogo) override;
    void ProximoControle() override;
    void Foca(const QString &componente) override;
    QRect RetanguloCelula(const QString &grade, int coluna, int linha) override;
    QPoint CelulaEm(const QString &grade, int x, int y) override;
    int MostraEstadia(Testadia &dialogo) override;
    std::optional<QString> LeClipboard() override;
    void EscreveClipboard(const QString &texto) override;
    QString PastaAtual() override;
    bool DefinePastaAtual(const QString &pasta) override;
    int AlturaTela() override;
    void MostraSelecaoTrechos(TForm2 &dialogo) override;
    void FechaJanela() override;

private:
    QPointer<QWidget> m_janela;
};

} // namespace niv
