#pragma once

namespace niv {

class JanelasModais;
class Plataforma;

// Registers the views of the reports' windows: the print request (the
// preview, or the print dialog and the printer), the report designer and
// the template dialog.
void RegistraJanelasRelatorios(JanelasModais &janelas, Plataforma &plataforma);

} // namespace niv
