#pragma once

#include <QStringList>

namespace niv {

// The program from start to end: the main window, the stadia-thread dialog
// and the history window, the interface language, then the event loop.
int ProgramaPrincipal(int argc, char **argv);

} // namespace niv
