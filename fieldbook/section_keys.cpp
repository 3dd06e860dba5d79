#include "fieldbook/field_book.h"
#include "fieldbook/virtual_keys.h"

// The keyboard of the cross-section grid: the levelling grid's key-down
// rules, and Enter walking through the section row.
namespace niv {

void TCaderneta::sg2keydown(int &key)
{
    TeclaAbaixoGrade(sg2, key);
}

void TCaderneta::sg2keypress(QChar &key)
{
    // Typing alone does not make the book unsaved here; leaving the cell does.
    if (key == QChar(vk::Return))
        AvancaComEnter(sg2);
}

} // namespace niv
