/*
 * Guards export destinations against the book open in the window. EhArquivoDoLivro makes both
 * names absolute with CaminhoArquivo and compares them with MesmoArquivo, and RecusaArquivoDoLivro
 * and ConfirmaDestino both refuse that file. DestinoExportacao joins an export dialog's two steps:
 * Escolhe records a name the save dialog chose for a file that already existed, and Confirma tells
 * ConfirmaDestino that this name was confirmed, so the user is asked only once.
 */
#include "exchange/export_file.h"

#include "base/dictionary.h"
#include "base/errors.h"
#include "base/file_identity.h"
#include "base/text_helpers.h"
#include "base/write_target.h"
#include "exchange/niv_file.h"
#include "fieldbook/controls.h"
#include "fieldbook/field_book.h"
#include "fieldbook/platform.h"

#include <QFileInfo>

namespace niv {

bool EhArquivoDoLivro(TCaderneta &c, const QString &caminho)
{
    // An empty path or an unnamed book never counts as a match.
    if (caminho.isEmpty() || c.NomeArquivo.isEmpty())
        return false;
    return MesmoArquivo(CaminhoArquivo(c, caminho), CaminhoArquivo(c, c.NomeArquivo));
}

void RecusaArquivoDoLivro(TCaderneta &c, const QString &caminho)
{
    if (EhArquivoDoLivro(c, caminho))
        throw Erro(FormataMensagem(Traduz(QStringLiteral("O arquivo %s é o da caderneta aberta e não foi gravado.")),
                                   u'"' + CaminhoArquivo(c, caminho) + u'"'));
}

bool ConfirmaDestino(TCaderneta &c, const QString &caminho, bool substituicaoConfirmada)
{
    // What the writer would refuse (a pipe, a folder, another user's link in
    // a shared folder) is refused before the user is asked anything.
    const DestinoGravacao destino = ConfereDestino(CaminhoArquivo(c, caminho));
    if (EhArquivoDoLivro(c, caminho))
        throw Erro(FormataMensagem(
            Traduz(QStringLiteral("O arquivo %s é o da caderneta aberta: escolha outro nome para a exportação.")),
            caminho));
    // Example: for a path where nothing exists yet, or a name the save dialog already asked about,
    // the result is true with no question.
    if (substituicaoConfirmada || !destino.existe)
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
    // Only a name that exists when it is chosen is recorded. A new name leaves the member empty,
    // so the user is still asked if a file appears under that name later.
    if (QFileInfo::exists(CaminhoArquivo(c, dialogo.fileName)))
        m_substituicaoConfirmada = dialogo.fileName;
    return true;
}

bool DestinoExportacao::Confirma(TCaderneta &c, const QString &nome) const
{
    // The match is on the name's text, so the same file written another way is asked about again.
    return ConfirmaDestino(c, CaminhoArquivo(c, nome),
                           !m_substituicaoConfirmada.isEmpty() && nome == m_substituicaoConfirmada);
}

} // namespace niv
