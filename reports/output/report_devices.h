#pragma once

#include <functional>

class QDialog;
class QWidget;

namespace niv {

class Relatorio;

// How the modal dialogs of the report devices (the preview and the print
// dialog) are shown: exec() unless replaced. Tests put their own, to look
// at a dialog and close it; returns the former one.
using ExibicaoModal = std::function<int(QDialog &)>;
ExibicaoModal DefineExibicaoModal(ExibicaoModal exibicao);

// Sends the report to its device. "Screen": the print preview, modal, after
// the handler the layout names for the preview's creation has run (the
// built-in one maximises it). "Printer": the print dialog first, then the
// pages it chose on the printer it chose, or into the file it named; a
// cancelled dialog prints nothing. The report is paginated before any window
// opens, so a layout that cannot print stops with its error. Throws Erro for
// any other device and ErroEntradaSaida when the printer cannot be used.
// The dialogs are modal over `pai`.
void ImprimeRelatorio(Relatorio &relatorio, QWidget *pai = nullptr);

} // namespace niv
