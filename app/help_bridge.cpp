/*
 * Turns WinHelp-style help requests into HTML Help requests: HTMLHelpOnHelp maps the command with
 * MapeiaComandoAjuda and picks the file with ArquivoAjuda, then hands both to HtmlHelp, which by
 * default opens the file with the desktop's handler.
 */
#include "app/help_bridge.h"

#include "base/dictionary.h"
#include "base/suite_folder.h"
#include "base/text_helpers.h"
#include "fieldbook/platform.h"

#include <QFileInfo>

namespace niv {

PedidoHtmlHelp MapeiaComandoAjuda(quint16 comando, const QVariant &dados)
{
    switch (comando) {
    case HELP_CONTEXT:
    case HELP_CONTEXTPOPUP:
        return {HH_HELP_CONTEXT, dados};
    case HELP_QUIT:
        return {HH_CLOSE_ALL, 0};
    // HELP_CONTENTS has the same value as HELP_INDEX, so this case serves both.
    case HELP_INDEX:
        return {HH_DISPLAY_TOC, 0};
    case HELP_FINDER:
        return {HH_DISPLAY_TOPIC, dados};
    case HELP_KEY:
        return {HH_DISPLAY_INDEX, dados};
    // HELP_HELPONHELP and any unknown command open the default topic with no data.
    default:
        return {HH_DISPLAY_TOPIC, 0};
    }
}

QString ArquivoAjuda(const QString &arquivoAplicacao)
{
    if (arquivoAplicacao.isEmpty())
        return ArquivoSuite(QStringLiteral("quelvar.chm"));
    // "guia.hlp" becomes "guia.chm"; "guia.HLP" comes back unchanged, since the match is
    // case-sensitive.
    if (arquivoAplicacao.endsWith(QLatin1StringView("hlp"), Qt::CaseSensitive))
        return arquivoAplicacao.chopped(3) + QStringLiteral("chm");
    return arquivoAplicacao;
}

void AbreAjudaNoDesktop(Plataforma &plataforma, const QString &arquivo, const PedidoHtmlHelp &pedido)
{
    // A close request returns before the file check, so it never reports a missing file.
    if (pedido.comando == HH_CLOSE_ALL)
        return;
    if (!QFileInfo(arquivo).isFile()) {
        plataforma.MostraErro(
            FormataMensagem(Traduz(QStringLiteral("Arquivo de ajuda não encontrado: %s")), arquivo));
        return;
    }
    if (!plataforma.AbreDocumento(arquivo))
        plataforma.MostraErro(FormataMensagem(
            Traduz(QStringLiteral("Nenhum programa para abrir o arquivo de ajuda %s. Instale um leitor de arquivos .chm.")),
            arquivo));
}

TdmHTMLHelp::TdmHTMLHelp(Plataforma &plataforma)
    : HtmlHelp([&plataforma](const QString &arquivo, const PedidoHtmlHelp &pedido) {
          AbreAjudaNoDesktop(plataforma, arquivo, pedido);
      })
{
}

bool TdmHTMLHelp::HTMLHelpOnHelp(quint16 comando, const QVariant &dados, bool &chamaWinHelp)
{
    chamaWinHelp = false;
    const PedidoHtmlHelp pedido = MapeiaComandoAjuda(comando, dados);
    HtmlHelp(ArquivoAjuda(HelpFile), pedido);
    return true;
}

} // namespace niv
