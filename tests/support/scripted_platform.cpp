/*
 * Implements the test platform and view. Message, question, program and document calls append a
 * Registro tagged with its kind, answers come from the front of the script lists, and a call with
 * no scripted answer throws std::logic_error through semRoteiro. The current folder starts at a
 * temporary folder owned by the object, and the file dialogs and DefinePastaAtual move it. Grid
 * geometry is a fixed layout of cells 60 by 20 pixels, so CelulaEm inverts RetanguloCelula unless
 * a test sets celulaEm.
 */
#include "support/scripted_platform.h"

#include "fieldbook/controls.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace niv {

namespace {

// Throws instead of giving a default answer, so an unexpected dialog fails the test at the call
// that raised it.
[[noreturn]] void semRoteiro(const QString &oQue)
{
    throw std::logic_error(("unscripted " + oQue).toStdString());
}

} // namespace

PlataformaRoteirizada::PlataformaRoteirizada()
{
    // The temporary folder lives as long as the object.
    pasta = m_pastaTemporaria.path();
}

QStringList PlataformaRoteirizada::textos(const QString &tipo) const
{
    // The texts keep the order in which the records were made.
    QStringList saida;
    for (const Registro &r : registros)
        if (r.tipo == tipo)
            saida.append(r.texto);
    return saida;
}

void PlataformaRoteirizada::ErroAplicacao(const QString &mensagem)
{
    registros.append({QStringLiteral("erroAplicacao"), QString(), mensagem});
}

void PlataformaRoteirizada::MostraErro(const QString &texto)
{
    registros.append({QStringLiteral("erro"), QString(), texto});
}

void PlataformaRoteirizada::MensagemErro(const QString &titulo, const QString &texto)
{
    registros.append({QStringLiteral("mensagemErro"), titulo, texto});
}

void PlataformaRoteirizada::MostraInformacao(const QString &titulo, const QString &texto)
{
    registros.append({QStringLiteral("informacao"), titulo, texto});
}

bool PlataformaRoteirizada::Confirma(const QString &texto)
{
    // The question is recorded before the script is checked, so an unscripted question still shows
    // in registros.
    registros.append({QStringLiteral("confirma"), QString(), texto});
    if (confirmacoes.isEmpty())
        semRoteiro(QStringLiteral("confirmation: ") + texto);
    return confirmacoes.takeFirst();
}

Plataforma::Resposta PlataformaRoteirizada::PerguntaSimNaoCancela(const QString &titulo,
                                                                  const QString &texto)
{
    registros.append({QStringLiteral("pergunta"), titulo, texto});
    if (respostas.isEmpty())
        semRoteiro(QStringLiteral("question: ") + texto);
    return respostas.takeFirst();
}

QString PlataformaRoteirizada::InputBox(const QString &titulo, const QString &prompt,
                                        const QString &padrao, CampoTexto /*campo*/)
{
    registros.append({QStringLiteral("inputBox"), titulo, prompt});
    if (entradas.isEmpty())
        semRoteiro(QStringLiteral("input box: ") + prompt);
    // A cancelled box (nullopt) returns `padrao` unchanged.
    const std::optional<QString> resposta = entradas.takeFirst();
    return resposta ? *resposta : padrao;
}

bool PlataformaRoteirizada::AbreArquivo(DialogoArquivo &dialogo)
{
    if (arquivosAbrir.isEmpty())
        semRoteiro(QStringLiteral("open dialog"));
    const std::optional<QString> escolha = arquivosAbrir.takeFirst();
    // A cancelled dialog returns false and leaves fileName and the current folder as they were.
    if (!escolha)
        return false;
    dialogo.fileName = *escolha;
    // The chosen file's folder becomes current, and PastaAtual returns it from then on.
    pasta = QFileInfo(*escolha).absolutePath();
    return true;
}

bool PlataformaRoteirizada::SalvaArquivo(DialogoArquivo &dialogo)
{
    if (arquivosSalvar.isEmpty())
        semRoteiro(QStringLiteral("save dialog"));
    const std::optional<QString> escolha = arquivosSalvar.takeFirst();
    if (!escolha)
        return false;
    dialogo.fileName = *escolha;
    pasta = QFileInfo(*escolha).absolutePath();
    return true;
}

void PlataformaRoteirizada::ProximoControle()
{
    ++proximosControles;
}

void PlataformaRoteirizada::Foca(const QString &componente)
{
    focos.append(componente);
}

QRect PlataformaRoteirizada::RetanguloCelula(const QString &grade, int coluna, int linha)
{
    retangulosPedidos.append(QStringLiteral("%1:%2:%3").arg(grade).arg(coluna).arg(linha));
    // For example, cell (2, 3) is the rectangle at x 120, y 60, 60 wide and 20 high.
    return QRect(coluna * 60, linha * 20, 60, 20);
}

QPoint PlataformaRoteirizada::CelulaEm(const QString &grade, int x, int y)
{
    if (celulaEm)
        return celulaEm(grade, x, y);
    // Without this check, x from -59 to -1 would divide to column 0. Otherwise integer division
    // inverts RetanguloCelula, so (130, 65) is column 2, row 3.
    if (x < 0 || y < 0)
        return QPoint(-1, -1);
    return QPoint(x / 60, y / 20);
}

int PlataformaRoteirizada::MostraJanela(JanelaModal &janela)
{
    const QString classe = QString::fromLatin1(janela.Classe());
    // The count is taken before the lookup, so an unscripted window still counts in Mostradas.
    ++m_mostradas[classe];
    const auto roteiro = m_roteiros.constFind(classe);
    if (roteiro == m_roteiros.cend())
        semRoteiro(QStringLiteral("window ") + classe);
    // The script is given the window itself, and its return value becomes the modal result.
    return roteiro.value()(janela);
}

std::optional<QString> PlataformaRoteirizada::LeClipboard()
{
    return clipboard;
}

void PlataformaRoteirizada::EscreveClipboard(const QString &texto)
{
    clipboard = texto;
}

QString PlataformaRoteirizada::PastaAtual()
{
    return pasta;
}

bool PlataformaRoteirizada::DefinePastaAtual(const QString &novaPasta)
{
    if (!QFileInfo(novaPasta).isDir())
        return false;
    pasta = novaPasta;
    return true;
}

int PlataformaRoteirizada::AlturaTela()
{
    return alturaTela;
}

std::optional<QString> PlataformaRoteirizada::IniciaPrograma(const QString &programa,
                                                             const QStringList &argumentos)
{
    registros.append({QStringLiteral("programa"), programa, argumentos.join(u' ')});
    // Each call takes one script entry: nullopt means the program started, and a text is the
    // failure handed back to the caller.
    return falhasPrograma.isEmpty() ? std::nullopt : falhasPrograma.takeFirst();
}

bool PlataformaRoteirizada::AbreDocumento(const QString &caminho)
{
    registros.append({QStringLiteral("documento"), QString(), caminho});
    // An empty script opens every document; otherwise the front entry decides.
    return documentosAbertos.isEmpty() || documentosAbertos.takeFirst();
}

void PlataformaRoteirizada::FechaJanela()
{
    // Only counts the request; no window is closed.
    ++fechamentosPedidos;
}

} // namespace niv
