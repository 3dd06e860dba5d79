#pragma once

#include "app/system_memory.h"
#include "base/modal_window.h"
#include "fieldbook/controls.h"

namespace niv {

class Plataforma;
class TCaderneta;

// The about box "Sobre", as state and handlers; the widget is a view of it.
// Its designed texts (the product, the module, the maker's address) are the
// widget's; the version and the available memory are set each time it is
// shown.
class TForm4 : public JanelaModal
{
public:
    static constexpr const char *NomeClasse = "TForm4";
    const char *Classe() const override { return NomeClasse; }

    explicit TForm4(Plataforma &plataforma) : m_plataforma(plataforma) {}

    Label Label5; // the available memory
    Label Label7; // the program's version
    // Where the memory figure comes from.
    InfoSistema ss;
    int ModalResult = 0;

    // Fills the memory and version labels, every time the box is shown.
    void FormShow();
    // "OK": closes the box.
    void Button1Click();
    // The link label: opens the address it shows in the web browser.
    void LMDSimpleLabel2Click(const QString &endereco);

private:
    Plataforma &m_plataforma;
};

// Info > Sobre: the about box, shown modally and gone once closed.
void sobre1click(TCaderneta &caderneta);

} // namespace niv
