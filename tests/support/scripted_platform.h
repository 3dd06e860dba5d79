#pragma once

#include "base/modal_window.h"
#include "fieldbook/platform.h"
#include "fieldbook/view.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <optional>

namespace niv {

// The platform and the view of the core tests: every answer the user would
// give comes from a script, every question and message is recorded. An
// unscripted question or window throws, so a test never passes on a dialog
// it did not expect.
class PlataformaRoteirizada : public Plataforma, public Vista
{
public:
    struct Registro
    {
        // "erroAplicacao", "erro", "mensagemErro", "informacao", "confirma",
        // "pergunta", "inputBox", "programa", "documento"
        QString tipo;
        QString titulo;
        QString texto;
    };

    PlataformaRoteirizada();

    // Scripts, consumed from the front.
    QList<bool> confirmacoes;
    QList<Resposta> respostas;
    QList<std::optional<QString>> entradas; // nullopt: the box is cancelled
    QList<std::optional<QString>> arquivosAbrir; // nullopt: the dialog is cancelled
    QList<std::optional<QString>> arquivosSalvar;

    // What happened.
    QList<Registro> registros;
    QStringList focos;
    int proximosControles = 0;
    std::optional<QString> clipboard;
    QString pasta;
    int alturaTela = 600;
    // Programs started and documents opened: what the system answers. An
    // empty script starts every program and opens every document.
    QList<std::optional<QString>> falhasPrograma; // nullopt: the program started
    QList<bool> documentosAbertos;
    // The cell under a point; unset, the grids are laid out as
    // RetanguloCelula gives them, with no cells at negative coordinates.
    std::function<QPoint(const QString &, int, int)> celulaEm;
    // How the user handles a modal window of this class: the script plays the
    // user through the window's handlers (fills the fields, presses keys or
    // buttons) and gives back its modal result.
    template <typename Janela>
    void AoMostrar(std::function<int(Janela &)> roteiro)
    {
        m_roteiros.insert(QString::fromLatin1(Janela::NomeClasse),
                          [r = std::move(roteiro)](JanelaModal &j) { return r(static_cast<Janela &>(j)); });
    }
    // How many times a window of this class was shown.
    int Mostradas(const char *classe) const { return m_mostradas.value(QString::fromLatin1(classe)); }
    QStringList retangulosPedidos; // "grid:col:row" of every cell rectangle asked for
    int fechamentosPedidos = 0;

    QStringList textos(const QString &tipo) const;
    QStringList errosAplicacao() const { return textos(QStringLiteral("erroAplicacao")); }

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
    void ProximoControle() override;
    void Foca(const QString &componente) override;
    QRect RetanguloCelula(const QString &grade, int coluna, int linha) override;
    QPoint CelulaEm(const QString &grade, int x, int y) override;
    int MostraJanela(JanelaModal &janela) override;
    std::optional<QString> LeClipboard() override;
    void EscreveClipboard(const QString &texto) override;
    QString PastaAtual() override;
    bool DefinePastaAtual(const QString &pasta) override;
    std::optional<QString> IniciaPrograma(const QString &programa, const QStringList &argumentos) override;
    bool AbreDocumento(const QString &caminho) override;
    int AlturaTela() override;
    void FechaJanela() override;

private:
    QTemporaryDir m_pastaTemporaria;
    QHash<QString, std::function<int(JanelaModal &)>> m_roteiros;
    QHash<QString, int> m_mostradas;
};

} // namespace niv
