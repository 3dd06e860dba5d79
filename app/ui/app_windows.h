#pragma once

class QWidget;

namespace niv {

class JanelaHistorico;
class JanelasModais;
class Plataforma;

// Registers the views of the program's own windows: the about box and the
// update-history window.
void RegistraJanelasPrograma(JanelasModais &janelas, Plataforma &plataforma);

// The update-history window of the main window `janela`, made now when it
// has none yet; it is the main window's child and lives as long as it.
JanelaHistorico *HistoricoDaJanela(QWidget *janela);

} // namespace niv
