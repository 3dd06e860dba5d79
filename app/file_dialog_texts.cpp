/*
 * Translates the filter, title and default extension of the book's four file dialogs through the
 * global dictionary, looking each up as a component of the window named Tnivelquelvar.
 */
#include "app/file_dialog_texts.h"

#include "base/dictionary.h"
#include "fieldbook/field_book.h"

namespace niv {

void TraduzDialogosArquivo(TCaderneta &c)
{
    const Dicionario &d = Dicionario::global();
    const QString janela = QStringLiteral("Tnivelquelvar");
    const std::pair<const char *, DialogoArquivo *> dialogos[] = {
        {"od1", &c.od1}, {"sd1", &c.sd1}, {"od2", &c.od2}, {"sd2", &c.sd2}};
    for (const auto &[nome, dialogo] : dialogos) {
        const QString componente = QString::fromLatin1(nome);
        // Each text is passed with the window and dialog names, and what comes back replaces it.
        dialogo->filtro = d.TraduzComponente(janela, componente, dialogo->filtro);
        dialogo->titulo = d.TraduzComponente(janela, componente, dialogo->titulo);
        dialogo->extensaoPadrao = d.TraduzComponente(janela, componente, dialogo->extensaoPadrao);
    }
}

} // namespace niv
