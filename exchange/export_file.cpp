#include "exchange/export_file.h"

#include "base/dictionary.h"
#include "base/errors.h"
#include "base/text_helpers.h"
#include "exchange/niv_file.h"
#include "fieldbook/controls.h"
#include "fieldbook/field_book.h"
#include "fieldbook/platform.h"

#include <QDir>
#include <QFileInfo>

namespace niv {

namespace {

QString caminhoLimpo(const QString &caminho)
{
    return QDir::cleanPath(QFileInfo(caminho).absoluteFilePath());
}

} // namespace

bool EhArquivoDoLivro(TCaderneta &c, const QString &caminho)
{
    if (caminho.isEmpty() || c.NomeArquivo.isEmpty())
        return false;
    const QFileInfo alvo(CaminhoArquivo(c, caminho));
    const QFileInfo livro(CaminhoArquivo(c, c.NomeArquivo));
    // Two existing names are the same file when they lead to it, links and
    // letter case of the file system included.
    if (alvo.exists() && livro.exists())
        return alvo == livro;
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity caixa = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity caixa = Qt::CaseSensitive;
#endif
    return caminhoLimpo(alvo.filePath()).compare(caminhoLimpo(livro.filePath()), caixa) == 0;
}

bool ConfirmaDestino(TCaderneta &c, const QString &caminho, bool substituicaoConfirmada)
{
    if (EhArquivoDoLivro(c, caminho))
        throw Erro(FormataMensagem(
            Traduz(QStringLiteral("O arquivo %s é o da caderneta aberta: escolha outro nome para a exportação.")),
            caminho));
    if (substituicaoConfirmada || !QFileInfo::exists(CaminhoArquivo(c, caminho)))
        return true;
    return c.plataforma().Confirma(FormataMensagem(
        Traduz(QStringLiteral("O arquivo %s já existe. Deseja substituí-lo?")), caminho));
}

bool DestinoExportacao::Escolhe(TCaderneta &c, DialogoArquivo &dialogo)
{
    if (!c.plataforma().SalvaArquivo(dialogo))
        return false;
    dialogo.fileName = dialogo.ComExtensao(dialogo.fileName);
    m_substituicaoConfirmada.clear();
    if (QFileInfo::exists(CaminhoArquivo(c, dialogo.fileName)))
        m_substituicaoConfirmada = dialogo.fileName;
    return true;
}

bool DestinoExportacao::Confirma(TCaderneta &c, const QString &nome) const
{
    return ConfirmaDestino(c, CaminhoArquivo(c, nome),
                           !m_substituicaoConfirmada.isEmpty() && nome == m_substituicaoConfirmada);
}

} // namespace niv
