#pragma once

#include "fieldbook/platform.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <optional>

namespace niv {

// The platform of the core tests: every answer the user would give comes
// from a script, every question and message is recorded. An unscripted
// question throws, so a test never passes on a dialog it did not expect.
class PlataformaRoteirizada : public Plataforma
{
public:
    struct Registro
    {
        QString tipo; // "erroAplicacao", "erro", "mensagemErro", "confirma", "pergunta", "inputBox"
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
    // What the user does in the stretch-selection dialog, after it has
    // become active (for example press "Proximo ->", then "Importar BF").
    // Returning without pressing a button closes it by its close box.
    std::function<void(TForm2 &)> selecaoTrechos;
    int selecoesMostradas = 0;
    // The cell under a point; unset, the grids are laid out as
    // RetanguloCelula gives them, with no cells at negative coordinates.
    std::function<QPoint(const QString &, int, int)> celulaEm;
    // The stadia-thread dialog: the script plays the user (fills the threads,
    // presses keys through the dialog's handlers) and gives the result.
    std::function<int(Testadia &)> mostraEstadia;
    int estadiasMostradas = 0;
    QStringList retangulosPedidos; // "grid:col:row" of every cell rectangle asked for
    int fechamentosPedidos = 0;

    QStringList textos(const QString &tipo) const;
    QStringList errosAplicacao() const { return textos(QStringLiteral("erroAplicacao")); }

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
    QTemporaryDir m_pastaTemporaria;
};

} // namespace niv
