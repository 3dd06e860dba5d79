/*
 * Binds each menu and popup item name to a routine over the field book in a static table, which
 * the main window walks to connect its actions. Items whose work is a TCaderneta member go through
 * doLivro. That template adapts the member function into the plain Comando function-pointer type,
 * so every entry has the same signature.
 */
#include "app/ui/command_table.h"

#include "app/about_box.h"
#include "app/download_programs.h"
#include "app/startup.h"
#include "app/template_choice_command.h"
#include "app/update_history.h"
#include "exchange/digital_level_import.h"
#include "exchange/file_commands.h"
#include "exchange/s8_profile_dialog.h"
#include "exchange/s8_section_dialog.h"
#include "exchange/spreadsheet_export.h"
#include "fieldbook/field_book.h"
#include "reports/report_commands.h"

namespace niv {

namespace {

// A routine of the field book's own as a command.
template <void (TCaderneta::*Rotina)()>
void doLivro(TCaderneta &c)
{
    (c.*Rotina)();
}

// Names are matched exactly against the QAction objectNames by the main window's ligaMenus, so
// they must stay spelled as the actions are named. Function pointers are constant expressions, so
// the whole table is built at compile time.
constexpr std::pair<const char *, Comando> comandos[] = {
    {"novo1", &novo1click},
    {"abrir1", &abrir1click},
    {"fechar1", &fechar1click},
    {"salvarcomo1", &salvarcomo1click},
    {"sair1", &sair1click},
    {"cabealho1", &cabealho1click},
    {"sobre1", &sobre1click},
    {"Histrico1", &Histrico1Click},
    {"gif121", &gif121click},
    {"ComunicaoSprinter1", &ComunicaoSprinter1Click},
    {"arquivoraw1", &arquivoraw1click},
    {"planilhaexcell1", &planilhaexcell1click},
    {"perfilautodesks81", &perfilautodesks81click},
    {"exportarseesautodesks81", &exportarseesautodesks81click},
    {"imprimir2", &imprimir2click},
    {"imprimir1", &imprimir1click},
    {"identificarrelatrios1", &identificarrelatrios1click},
    {"nivelamento1", &nivelamento1click},
    {"sees1", &sees1click},
    {"ap1", &doLivro<&TCaderneta::ap1click>},
    {"il1", &doLivro<&TCaderneta::il1click>},
    {"copiar2", &doLivro<&TCaderneta::copiar2click>},
    {"colar2", &doLivro<&TCaderneta::colar2click>},
    {"selecionartudo1", &doLivro<&TCaderneta::selecionartudo1click>},
    {"menuitem1", &doLivro<&TCaderneta::menuitem1click>},
    {"menuitem2", &doLivro<&TCaderneta::menuitem2click>},
    {"copiar1", &doLivro<&TCaderneta::copiar1click>},
    {"colar1", &doLivro<&TCaderneta::colar1click>},
    {"selecinartudo1", &doLivro<&TCaderneta::selecinartudo1click>},
};

} // namespace

// The span views a static array, so it stays valid for the whole run of the program.
std::span<const std::pair<const char *, Comando>> TabelaComandos()
{
    return comandos;
}

} // namespace niv
