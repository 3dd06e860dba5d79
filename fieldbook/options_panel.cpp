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
    cbest2.checked = cbest.checked;
    sg1.SetEditCol(col::DistParcial, !cbest.checked);
    sg2.SetEditCol(col::DistEixo, !cbest.checked);
}

void TCaderneta::cbest2click()
{
    Salvo = false;
    cbest.checked = cbest2.checked;
}

} // namespace niv
