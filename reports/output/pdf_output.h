#pragma once

#include <QString>

namespace niv {

class Relatorio;

// Generates the report and writes every page to a PDF file, which is
// replaced only once it is whole. Throws ErroEntradaSaida naming the file
// when it cannot be written, and Erro when the layout leaves no room for the
// details.
void GravaPdf(Relatorio &relatorio, const QString &caminho);

} // namespace niv
