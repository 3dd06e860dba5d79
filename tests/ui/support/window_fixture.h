#pragma once

#include "app/ui/main_window.h"
#include "support/test_environment.h"

#include <QList>
#include <QMessageBox>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;

namespace niv {

class JanelaEstadia;
class VisaoGrade;

// The main window of a widget test: in a suite folder of its own, shown and
// active, with the small moves every such test makes on it. A test class
// derives from it next to QObject and calls criaJanela, mostraJanela and
// fechaJanela from its init and cleanup.
class JanelaTeste
{
protected:
    // The suite folder and the window. Hooks of the platform go in between
    // this and mostraJanela: the first show already runs the field book.
    void criaJanela();
    // Shows the window and waits until it is exposed and active.
    void mostraJanela();
    void fechaJanela();

    TCaderneta &c() { return janela->caderneta(); }
    // A child of the window by its objectName. A missing one ends the run:
    // every check on it would be void.
    template <typename W>
    W *w(const char *nome) const
    {
        W *achado = janela->findChild<W *>(QString::fromLatin1(nome));
        if (!achado)
            qFatal("no widget %s", nome);
        return achado;
    }
    VisaoGrade *grade(const char *nome) const;
    // Gives `alvo` the focus and waits until it, or a child of it such as a
    // grid's editor, has it.
    void foca(QWidget *alvo);
    // A left click on a button's label, where the user clicks it.
    void clica(QAbstractButton *botao);
    // A left click in the middle of a data cell of a grid.
    void clicaCelula(const char *nome, int coluna, int linha);
    // Runs `acao` once the stadia dialog is up with the focus in it; a
    // dialog still up afterwards is closed, so that a failed check inside
    // ends the test instead of leaving it waiting.
    void quandoEstadiaAbrir(std::function<void(JanelaEstadia *)> acao, bool *aberto);
    // When a modal dialog or a popup closes, the window system hands the
    // activation back to the main window; the offscreen platform may leave
    // no window active, so the test does what the system would.
    void reativaJanela();

    std::unique_ptr<AmbienteTeste> ambiente;
    std::unique_ptr<Tnivelquelvar> janela;
};

// The boxes the window shows, recorded as they come up, and its questions
// and file dialogs answered from lists: Cancel, and a cancelled dialog, once
// a list has run out.
class CaixasRoteirizadas
{
protected:
    enum class Mensagens
    {
        Proprias, // the texts of the message boxes in `mensagens`
        // In `perguntas`, marked "mensagem: ": a test that expects one
        // question, or none, sees any box shown besides.
        EntreAsPerguntas,
    };
    // Clears the records and puts the recorders in place of the boxes.
    void roteirizaCaixas(PlataformaQt &plataforma, Mensagens onde = Mensagens::Proprias);

    QStringList mensagens;
    QStringList perguntas;
    QList<QMessageBox::StandardButton> respostas;
    QList<std::optional<QString>> arquivos;
    QStringList dialogos; // "abrir" or "salvar", as the file dialogs came up
};

} // namespace niv
