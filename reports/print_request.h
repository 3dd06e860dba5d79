#pragma once

#include "base/modal_window.h"

namespace niv {

class Relatorio;

// A report on its way to its device ("Screen": the preview; "Printer": the
// print dialog, then the printer), asked of the platform as a modal window:
// the report output shows it, the tests look at what would print.
class ImpressaoRelatorio : public JanelaModal
{
public:
    static constexpr const char *NomeClasse = "ImpressaoRelatorio";
    const char *Classe() const override { return NomeClasse; }

    explicit ImpressaoRelatorio(Relatorio &relatorio) : relatorio(relatorio) {}

    Relatorio &relatorio;
};

} // namespace niv
