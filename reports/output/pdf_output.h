#pragma once

#include <QString>

class QPageLayout;

namespace niv {

class Relatorio;
class RelatorioPaginado;

// Generates the report and writes every page to a PDF file, which is
// replaced only once it is whole. Throws ErroEntradaSaida naming the file
// when it cannot be written, and Erro when the layout leaves no room for the
// details.
void GravaPdf(Relatorio &relatorio, const QString &caminho);

} // namespace niv

namespace niv {

// Writes pages `de` to `ate` (from 1) of a generated report to a PDF file of
// that page layout, through the whole-or-nothing writer: an earlier file is
// replaced only once the new one is whole on the disk, and is left as it
// was by a failure (reported as ErroEntradaSaida naming the file, as soon as
// a write fails) or by work stopped by the report's progress
// (RelatorioCancelado goes on out of here). Only a regular file, or a new
// name, is written.
void GravaPaginasPdf(const RelatorioPaginado &paginado, const QString &titulo, const QPageLayout &layout,
                     const QString &caminho, int de, int ate);

} // namespace niv
