#pragma once

#include <QString>
#include <QVariant>

#include <functional>

// The help bridge: every help request of the program, made in the terms of
// the old WinHelp commands, is handed to the compiled HTML help viewer in
// its own terms. On this platform the viewer is the desktop's program for
// ".chm" files.
namespace niv {

class Plataforma;

// The WinHelp commands a request may carry.
enum ComandoWinHelp : quint16 {
    HELP_CONTEXT = 0x0001,
    HELP_QUIT = 0x0002,
    HELP_INDEX = 0x0003,
    HELP_CONTENTS = 0x0003,
    HELP_HELPONHELP = 0x0004,
    HELP_CONTEXTPOPUP = 0x0008,
    HELP_FINDER = 0x000B,
    HELP_KEY = 0x0101,
};

// The HTML Help commands they become.
enum ComandoHtmlHelp : int {
    HH_DISPLAY_TOPIC = 0x0000,
    HH_DISPLAY_TOC = 0x0001,
    HH_DISPLAY_INDEX = 0x0002,
    HH_HELP_CONTEXT = 0x000F,
    HH_CLOSE_ALL = 0x0012,
};

// A request as the viewer receives it: its command and data (a context
// number, a keyword, or 0).
struct PedidoHtmlHelp
{
    int comando = HH_DISPLAY_TOPIC;
    QVariant dados;
};

// The viewer's command and data for a WinHelp command and its data.
PedidoHtmlHelp MapeiaComandoAjuda(quint16 comando, const QVariant &dados);

// The help file a request opens: the application's help file name with a
// final "hlp" (lower case, exactly) turned into "chm", and the suite
// folder's "quelvar.chm" when the name is empty.
QString ArquivoAjuda(const QString &arquivoAplicacao);

// The help viewer on this platform: opens the help file with the desktop's
// handler for its type. The handler takes no context, so the file opens at
// its start; closing the viewer is the viewer's own business. A missing
// file, or no handler, is told to the user in the interface language.
void AbreAjudaNoDesktop(Plataforma &plataforma, const QString &arquivo, const PedidoHtmlHelp &pedido);

// The bridge: one for the life of the program.
class TdmHTMLHelp
{
public:
    explicit TdmHTMLHelp(Plataforma &plataforma);

    // The application's help file name. The program never sets it, so its
    // requests open the suite folder's "quelvar.chm".
    QString HelpFile;

    // What takes a request to the viewer: the desktop's handler, unless
    // replaced.
    std::function<void(const QString &arquivo, const PedidoHtmlHelp &pedido)> HtmlHelp;

    // The application's help handler: maps the request, hands it to the
    // viewer and reports it handled; `chamaWinHelp` is set to false so that
    // no other help system is asked.
    bool HTMLHelpOnHelp(quint16 comando, const QVariant &dados, bool &chamaWinHelp);
};

} // namespace niv
