#pragma once

// A modal window of the program as the core holds it: its state and
// handlers, with no widget. The platform shows it through the view that the
// window's ui folder registered under its class name, and gives back the
// window's modal result once it has closed.
namespace niv {

class JanelaModal
{
public:
    virtual ~JanelaModal() = default;
    // The window class ("TForm2", "Testadia"): the name its view is
    // registered under.
    virtual const char *Classe() const = 0;
};

} // namespace niv
