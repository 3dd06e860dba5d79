#pragma once

#include "base/ui/modal_windows.h"
#include "fieldbook/platform.h"

#include <QMessageBox>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

namespace niv {

// The platform of the running program: Qt's message boxes, dialogs,
// clipboard, processes and desktop services, with the window that owns them
// (the main window, or the modal window in front of it), and the views of
// every modal window of the program.
class PlataformaQt : public Plataforma
{
public:
    explicit PlataformaQt(QWidget *janela = nullptr);
    void DefineJanela(QWidget *janela) { m_janela = janela; }
    QWidget *janela() const { return m_janela; }

    // The views of the modal windows; each ui folder's are registered at
    // construction.
    JanelasModais janelas;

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
    // nullopt when the box is cancelled; the box's field takes only what
    // its file keeps as the field `campo`.
    std::function<std::optional<QString>(const QString &titulo, const QString &prompt,
                                         const QString &padrao, CampoTexto campo)>
        pedeTexto;
    // Hands a file or web address to the desktop's handler; false when
    // there is none or it failed.
    std::function<bool(const QUrl &endereco)> abreEndereco;

    void ErroAplicacao(const QString &mensagem) override;
    void MostraErro(const QString &texto) override;
    void MensagemErro(const QString &titulo, const QString &texto) override;
    void MostraInformacao(const QString &titulo, const QString &texto) override;
    bool Confirma(const QString &texto) override;
    Resposta PerguntaSimNaoCancela(const QString &titulo, const QString &texto) override;
    QString InputBox(const QString &titulo, const QString &prompt, const QString &padrao,
                     CampoTexto campo) override;
    bool AbreArquivo(DialogoArquivo &dialogo) override;
    bool SalvaArquivo(DialogoArquivo &dialogo) override;
    int MostraJanela(JanelaModal &janela) override;
    std::optional<QString> LeClipboard() override;
    void EscreveClipboard(const QString &texto) override;
    QString PastaAtual() override;
    bool DefinePastaAtual(const QString &pasta) override;
    std::optional<QString> IniciaPrograma(const QString &programa, const QStringList &argumentos) override;
    bool AbreDocumento(const QString &caminho) override;

private:
    QPointer<QWidget> m_janela;

    // The window that boxes, file dialogs and modal windows open over.
    QWidget *dono() const;
};

} // namespace niv
