#pragma once

#include <functional>

class QDialog;
class QWidget;

namespace niv {

class CaixaAndamento;
class Relatorio;
class RelatorioPaginado;

// How the modal dialogs of the report devices (the preview and the print
// dialog) are shown: exec() unless replaced. Tests put their own, to look
// at a dialog and close it; returns the former one.
using ExibicaoModal = std::function<int(QDialog &)>;
ExibicaoModal DefineExibicaoModal(ExibicaoModal exibicao);
// Shows a dialog of the report devices, the way set.
int ExibeModal(QDialog &dialogo);

// Report work behind the progress box (CaixaAndamento) over `pai`: lays
// the report out, then hands it to `trabalho` with the box for the drawing.
// Stopped with Cancelar, the work ends and says nothing; running out of
// memory, it ends with ErroSemMemoria.
void ComRelatorioPaginado(Relatorio &relatorio, QWidget *pai,
                          const std::function<void(const RelatorioPaginado &, CaixaAndamento &)> &trabalho);

// Sends the report to the device "Printer": the print dialog first, then
// the pages it chose on the printer it chose; a cancelled dialog prints
// nothing. The report is paginated before the dialog opens, so a layout
// that cannot print stops with its error; laying out and drawing show the
// progress box (CaixaAndamento) once they take a while, and cancelled there
// the report stops, prints nothing further and says nothing. Throws Erro
// for any other device (the preview of "Screen" is a window of the report
// windows), ErroEntradaSaida when the printer or the file cannot be
// written, and ErroSemMemoria when the work runs out of memory. The
// dialogs are modal over `pai`.
void ImprimeRelatorio(Relatorio &relatorio, QWidget *pai = nullptr);

// The print dialog over `pai` for a report laid out already (the printer
// device's, and the preview's Imprimir), then the pages it chose. Printed
// into a file, the report is written as a PDF by GravaPaginasPdf, and the
// open book's own file is refused. False when the dialog was cancelled.
// Throws as ImprimeRelatorio, and RelatorioCancelado when the progress box
// stopped the drawing.
bool ImprimePaginas(Relatorio &relatorio, const RelatorioPaginado &paginado, CaixaAndamento &andamento,
                    QWidget *pai);

} // namespace niv
