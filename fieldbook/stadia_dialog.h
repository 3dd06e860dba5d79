#pragma once

#include "fieldbook/controls.h"

#include <QString>

namespace niv {

class Plataforma;

// The stadia-thread dialog "Fios estadimétricos": the upper, middle and
// lower threads of one reading, and the test of the middle one. One instance
// lives as long as the program; the grids fill it, place it and show it.
class Testadia
{
public:
    explicit Testadia(Plataforma &plataforma) : m_plataforma(plataforma) {}

    Edit fs, fm, fi;
    int Left = 0;
    int Top = 0;
    int ModalResult = 0;

    Plataforma &plataforma() { return m_plataforma; }

private:
    Plataforma &m_plataforma;
};

} // namespace niv
