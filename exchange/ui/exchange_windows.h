#pragma once

namespace niv {

class JanelasModais;
class Plataforma;

// Registers the views of the file, import and export dialogs.
void RegistraJanelasTroca(JanelasModais &janelas, Plataforma &plataforma);

} // namespace niv
