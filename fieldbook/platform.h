#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

namespace niv {

struct DialogoArquivo;
class TForm2;
class Testadia;

// Everything the field book asks of the user or the system goes through this
// one interface: the widgets implement it for real, the tests with a script.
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
    // A confirmation with Yes and No; true for Yes.
    virtual bool Confirma(const QString &texto) = 0;
    // A question with Yes, No and Cancel.
    virtual Resposta PerguntaSimNaoCancela(const QString &titulo, const QString &texto) = 0;
    // An input box; Cancel gives back `padrao`.
    virtual QString InputBox(const QString &titulo, const QString &prompt, const QString &padrao) = 0;

    // File dialogs; true when a file was chosen, its path left in fileName.
    virtual bool AbreArquivo(DialogoArquivo &dialogo) = 0;
    virtual bool SalvaArquivo(DialogoArquivo &dialogo) = 0;

    // Focus: the next control in tab order, or a control by its name.
    virtual void ProximoControle() = 0;
    virtual void Foca(const QString &componente) = 0;

    // A cell's rectangle in the grid's own coordinates.
    virtual QRect RetanguloCelula(const QString &grade, int coluna, int linha) = 0;
    // The cell (x = column, y = row) under a point in the grid's own
    // coordinates; (-1, -1) outside the cells.
    virtual QPoint CelulaEm(const QString &grade, int x, int y) = 0;

    // Shows the stadia-thread dialog modally at its Left and Top and returns
    // its ModalResult once it closes.
    virtual int MostraEstadia(Testadia &dialogo) = 0;

    // The clipboard as plain text; nothing when it holds no text.
    virtual std::optional<QString> LeClipboard() = 0;
    virtual void EscreveClipboard(const QString &texto) = 0;

    // The process's current folder.
    virtual QString PastaAtual() = 0;
    virtual bool DefinePastaAtual(const QString &pasta) = 0;

    // Screen height in pixels.
    virtual int AlturaTela() = 0;

    // Shows the stretch-selection dialog modally; it ends by one of its
    // buttons or its close box.
    virtual void MostraSelecaoTrechos(TForm2 &dialogo) = 0;

    // Asks the main window to close, as its close box does: the window then
    // asks the field book whether it may (formclose).
    virtual void FechaJanela() = 0;
};

} // namespace niv
