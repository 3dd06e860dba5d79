#include "exchange/section_saving.h"

#include "exchange/file_commands.h"
#include "exchange/niv_file.h"
#include "fieldbook/field_book.h"

namespace niv {

void OrdenaSecoes(TCaderneta &c)
{
    c.OrdenaBlocosEstacas();
    // A new book has no file of its own yet, and the name an import proposed
    // may be a book saved before: writing there would create, or replace, a
    // file the user never chose. Saving then asks for the name.
    if (TemArquivoProprio(c))
        GravaArquivo(c);
}

void AtualizaSecoes(TCaderneta &c)
{
    c.GuardaSecao();
    c.ListaEstacas();
    OrdenaSecoes(c);
}

} // namespace niv
