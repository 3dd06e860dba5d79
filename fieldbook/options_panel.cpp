#include "base/text_helpers.h"
#include "fieldbook/field_book.h"

// The handlers of the options and results panel. Each runs after the user's
// click has already changed its own box; setting the partner box from here
// runs no handler of that box.
namespace niv {

void TCaderneta::cb1click()
{
    Salvo = false;
    // The panel's closing fields follow from the computation itself.
    if (sg1.RowCount() > 4)
        Calcula();
}

void TCaderneta::edit4exit()
{
    edit4.text = FormataLeitura(edit4.text);
    Calcula();
}

void TCaderneta::cb2click()
{
    Salvo = false;
    if (cb2.checked)
        cb3.checked = false;
    if (sg1.RowCount() > 4)
        Calcula();
}

void TCaderneta::cb3click()
{
    Salvo = false;
    label10.enabled = cb3.checked;
    edit10.enabled = cb3.checked;
    if (cb3.checked)
        cb2.checked = false;
    if (sg1.RowCount() > 4)
        Calcula();
}

void TCaderneta::cbestclick()
{
    Salvo = false;
    DefineTresFios(cbest.checked);
}

void TCaderneta::cbest2click()
{
    Salvo = false;
    DefineTresFios(cbest2.checked);
}

void TCaderneta::DefineTresFios(bool marcado)
{
    cbest.checked = marcado;
    cbest2.checked = marcado;
    // With three threads the distance comes from them alone.
    sg1.SetEditCol(col::DistParcial, !marcado);
    sg2.SetEditCol(col::DistEixo, !marcado);
}

} // namespace niv
