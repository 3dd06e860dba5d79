#pragma once

#include "base/dictionary.h"

#include <QString>

class QWidget;

namespace niv {

// What a window's translator translates. The designed texts of a window are
// keyed in the dictionary by the window class and the component's objectName
// (the window's own caption by an empty component name).
enum PropriedadeTraducao : unsigned {
    // Hint: tool tips of widgets and actions, and the status tips of actions.
    TraduzDica = 0x01,
    // Caption: the window title, labels, buttons, check boxes, group-box
    // titles, menu titles and action texts.
    TraduzTitulo = 0x02,
    // Items: the items of combo boxes, and of radio groups (a group box whose
    // radio buttons are its items, keyed under the group box's name).
    TraduzItens = 0x04,
    // Lines: each line of a multi-line edit, one entry per line.
    TraduzLinhas = 0x08,
    // Text of the multi-line (rich) edits, as a whole.
    TraduzTextoEditor = 0x10,
    // Text of the single-line edits.
    TraduzTextoLinha = 0x20,
};
using PropriedadesTraducao = unsigned;

// The properties the translator of a window class translates: the main
// window and the stadia-thread dialog translate everything, the
// stretch-selection dialog its captions, hints and the text of its viewers,
// the template dialog and the about box their captions and hints, the report
// designer its captions, hints and list items. Any other class carries no
// translator and gets none.
PropriedadesTraducao PropriedadesDaJanela(const QString &classe);

// Gives the window and each of its named descendants the dictionary's text,
// in the dictionary's current language, for the properties its class
// translates. A descendant that is a window of its own (a dialog parented to
// this one) is left to its own translator; menus are translated with the
// window that holds them.
//
// Each widget keeps the text it had the first time in a dynamic property, so
// a later call (after a change of language) starts again from the native
// text; a text that code has changed since the last call is taken as the new
// native text.
//
// The main window's file dialogs live in the field book, not in widgets:
// their filter, title and default extension are translated where they are
// run, by Dicionario::TraduzComponente(classe, componente, texto) with the
// dialog's name as component.
void TraduzJanela(QWidget *janela, const QString &classe);
void TraduzJanela(QWidget *janela, const QString &classe, PropriedadesTraducao propriedades,
                  const Dicionario &dicionario);

} // namespace niv
