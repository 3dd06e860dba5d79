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
// pages it chose on the printer it chose; a cancelled dialog prints nothing.
// Printed into a file (from the print dialog or from the preview), the
// report is written as a PDF by GravaPaginasPdf, and the open book's own
// file is refused. The report is paginated before any window opens, so a
// layout that cannot print stops with its error. Laying out and drawing
// show the progress box (CaixaAndamento) once they take a while; cancelled
// there, the report stops, prints nothing further and says nothing. Throws
// Erro for any other device and ErroEntradaSaida when the printer or the
// file cannot be written. The dialogs are modal over `pai`.
void ImprimeRelatorio(Relatorio &relatorio, QWidget *pai = nullptr);

} // namespace niv
