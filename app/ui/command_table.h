#pragma once

#include <span>
#include <utility>

namespace niv {

class TCaderneta;

// A command of a menu: a routine over the field book.
using Comando = void (*)(TCaderneta &);

// The main window's command table: each menu and popup item, by its name,
// with the routine it runs.
std::span<const std::pair<const char *, Comando>> TabelaComandos();

} // namespace niv
