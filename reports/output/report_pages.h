#pragma once

#include <QPageLayout>

#include <functional>

class QPagedPaintDevice;
class QPrinter;

namespace niv {

class LayoutRelatorio;
struct ConfiguracaoPagina;
class RelatorioPaginado;

// Draws pages `de` to `ate` (from 1, both included) of a generated report on
// a paged device set up for them: a PDF writer or a printer. False when the
// device cannot be painted on, or `segue`, asked after each page, says no
// more. Work stopped by the report's progress throws RelatorioCancelado
// out of here; then, and on any other error, a printer prints nothing of
// it.
bool DesenhaPaginas(const RelatorioPaginado &paginado, QPagedPaintDevice &dispositivo, int de, int ate,
                    const std::function<bool()> &segue = {});

// The paper of a report's page set-up, the whole sheet to draw on.
QPageLayout LayoutDaPagina(const ConfiguracaoPagina &pagina);

// Sets the printer to the layout's paper, document name and printer, with
// the whole sheet to draw on.
void ConfiguraImpressora(QPrinter &impressora, const LayoutRelatorio &layout);

} // namespace niv
