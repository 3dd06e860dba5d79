// The txt branch of the digital-level import over arbitrary lines.

#include "exchange/sprinter_text_import.h"
#include "fuzz_import_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    return niv::fuzz::importaRamo(dados, tamanho, &niv::ImportaSprinterTexto);
}
