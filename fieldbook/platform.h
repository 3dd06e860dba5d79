#pragma once

#include "base/text_limits.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace niv {

class JanelaModal;
struct DialogoArquivo;

// Everything the core asks of the user or the system goes through this one
// interface: the widgets implement it for real, the tests with a script.
// What the core asks of the main window's widgets is the view's (Vista).
class Plataforma
{
public:
    enum class Resposta { Sim, Nao, Cancelar };

    virtual ~Plataforma() = default;

    // The application-wide error handler: shows the error and lets the
    // program go on.
    virtual void ErroAplicacao(const QString &mensagem) = 0;

    // A standard error box (error icon, one OK button).
    virtual void MostraErro(const QString &texto) = 0;
    // An error box with its own caption, modal for the whole program.
    virtual void MensagemErro(const QString &titulo, const QString &texto) = 0;
    // An information box with its own caption (information icon, one OK
    // button).
    virtual void MostraInformacao(const QString &titulo, const QString &texto) = 0;
    // A confirmation with Yes and No; true for Yes.
    virtual bool Confirma(const QString &texto) = 0;
    // A question with Yes, No and Cancel.
    virtual Resposta PerguntaSimNaoCancela(const QString &titulo, const QString &texto) = 0;
    // An input box; Cancel gives back `padrao`. Its field takes only what
    // the file that keeps the answer keeps as the field `campo`.
    virtual QString InputBox(const QString &titulo, const QString &prompt, const QString &padrao,
                             CampoTexto campo) = 0;

    // File dialogs; true when a file was chosen, its path left in fileName.
    virtual bool AbreArquivo(DialogoArquivo &dialogo) = 0;
    virtual bool SalvaArquivo(DialogoArquivo &dialogo) = 0;

    // Shows a modal window of the program through the view registered for
    // its class and returns its modal result once it has closed.
    virtual int MostraJanela(JanelaModal &janela) = 0;

    // The clipboard as plain text; nothing when it holds no text.
    virtual std::optional<QString> LeClipboard() = 0;
    virtual void EscreveClipboard(const QString &texto) = 0;

    // The process's current folder.
    virtual QString PastaAtual() = 0;
    virtual bool DefinePastaAtual(const QString &pasta) = 0;

    // Starts a program by its absolute path, with these arguments and no
    // shell in between, and leaves it running on its own. Nothing when it
    // started; otherwise why it could not.
    virtual std::optional<QString> IniciaPrograma(const QString &programa,
                                                  const QStringList &argumentos) = 0;
    // Opens a document, a file by its path or a web page by its http(s)
    // address, with the desktop's handler for its type; false when there is
    // no handler or it failed.
    virtual bool AbreDocumento(const QString &caminho) = 0;
};

} // namespace niv
