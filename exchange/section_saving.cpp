#include "exchange/section_saving.h"

#include "exchange/file_commands.h"
#include "exchange/niv_file.h"
#include "fieldbook/field_book.h"

namespace niv {

void OrdenaSecoes(TCaderneta &c)
{
    c.OrdenaBlocosEstacas();
    // A new book has no file of its own yet: writing it under the default
    // name would create, or replace, a file the user never chose.
    if (!LivroNovo(c))
        GravaArquivo(c);
}

void AtualizaSecoes(TCaderneta &c)
{
    c.GuardaSecao();
    c.ListaEstacas();
    OrdenaSecoes(c);
}

} // namespace niv
