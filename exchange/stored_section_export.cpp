#include "exchange/stored_section_export.h"

#include "base/number_text.h"
#include "fieldbook/field_book.h"
#include "fieldbook/station_blocks.h"

namespace niv {

void ComSecaoGuardada(TCaderneta &c, const std::function<void()> &guarda,
                      const std::function<void()> &exporta)
{
    try {
        guarda();
        exporta();
    } catch (...) {
        // Loading a station that is not stored would empty the section grid
        // and lose what the user typed there.
        if (ProcuraBloco(c.sg1, Apara(c.lista.text)) >= 0)
            c.CarregaSecao();
        throw;
    }
    c.CarregaSecao();
}

} // namespace niv
