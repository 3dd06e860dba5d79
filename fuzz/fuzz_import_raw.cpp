// The raw branch of the digital-level import over arbitrary lines.

#include "exchange/gsi_raw_import.h"
#include "exchange/gsi_words.h"
#include "fuzz_import_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    return niv::fuzz::importaRamo(dados, tamanho, [](niv::TCaderneta &c, const QStringList &linhas) {
        // The reading stops only at a start line that would begin a second
        // levelling line.
        const std::optional<qsizetype> parada = niv::ImportaGSIBruto(c, linhas);
        if (parada)
            niv::fuzz::confere(*parada >= 0 && *parada < linhas.size()
                                   && niv::InicioDeTrecho(linhas[*parada]),
                               "stopped at a start line");
    });
}
