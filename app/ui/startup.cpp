#include "app/ui/startup.h"

#include "app/file_dialog_texts.h"
#include "app/settings_files.h"
#include "app/qt_translations.h"
#include "app/startup.h"
#include "app/ui/app_windows.h"
#include "app/ui/main_window.h"
#include "base/dictionary.h"
#include "base/ui/window_translator.h"
#include "exchange/ui/open_request_server.h"
#include "fieldbook/ui/stadia_dialog_widget.h"

#include <QApplication>

namespace niv {

int ProgramaPrincipal(int argc, char **argv)
{
    // 1
    QApplication aplicacao(argc, argv);
    aplicacao.setApplicationName(QStringLiteral("nivelamento"));
    // Qt's own boxes and dialogs speak the native language until another
    // is chosen.
    InstalaTraducoesQt(Dicionario::Nativo);

    // 2: the window's create handler; an error there is reported and the
    // rest of it skipped.
    Tnivelquelvar nivelquelvar;
    QStringList argumentos = aplicacao.arguments();
    argumentos.removeFirst();
    nivelquelvar.Executa([&] { formcreate(nivelquelvar.caderneta(), argumentos); });

    // 3: the stadia-thread dialog lives in the field book, and on screen in
    // the window, from their creation.
    // 4: the update-history window, kept by the main window until the end.
    HistoricoDaJanela(&nivelquelvar);

    // 5, 6: the language, chosen once.
    TCaderneta &c = nivelquelvar.caderneta();
    QString aviso;
    c.LinhaIdioma = LeLinhaIdioma(&aviso);
    if (!aviso.isEmpty())
        nivelquelvar.plataforma().MostraErro(aviso);
    const int idioma = IdiomaDaLinha(c.LinhaIdioma);
    if (idioma != Dicionario::Nativo) {
        // The windows that exist and carry a translator take the language at
        // once.
        Dicionario::global().DefineIdioma(idioma);
        InstalaTraducoesQt(idioma);
        TraduzJanela(&nivelquelvar, QStringLiteral("Tnivelquelvar"));
        TraduzJanela(nivelquelvar.Estadia(), QStringLiteral("Testadia"));
        TraduzDialogosArquivo(c);
        nivelquelvar.Executa([&] { dictionary1localechange(c); });
    }

    // 7: shown as the loop starts, after the language has been chosen. From
    // then on other programs of the suite may ask it to open a book.
    nivelquelvar.showMaximized();
    AtendePedidosAbertura(c, &nivelquelvar, [&] { nivelquelvar.Sincroniza(); });
    return aplicacao.exec();
}

} // namespace niv
