#include "exchange/section_saving.h"

#include "exchange/niv_file.h"
#include "fieldbook/field_book.h"

namespace niv {

void OrdenaSecoes(TCaderneta &c)
{
    c.OrdenaBlocosEstacas();
    GravaArquivo(c);
}

void AtualizaSecoes(TCaderneta &c)
{
    c.GuardaSecao();
    c.ListaEstacas();
    OrdenaSecoes(c);
}

} // namespace niv
