#pragma once

class QPagedPaintDevice;
class QPrinter;

namespace niv {

class LayoutRelatorio;
class RelatorioPaginado;

// Draws pages `de` to `ate` (from 1, both included) of a generated report on
// a paged device set up for them: a PDF writer or a printer. False when the
// device cannot be painted on.
bool DesenhaPaginas(const RelatorioPaginado &paginado, QPagedPaintDevice &dispositivo, int de, int ate);

// Sets the printer to the layout's paper, document name and printer, with
// the whole sheet to draw on.
void ConfiguraImpressora(QPrinter &impressora, const LayoutRelatorio &layout);

} // namespace niv
