#pragma once

#include "base/modal_window.h"
#include "fieldbook/controls.h"

#include <QChar>
#include <QString>

namespace niv {

class Plataforma;

// The stadia-thread dialog "Fios estadimétricos": the upper, middle and
// lower threads of one reading, and the test of the middle one. One instance
// lives as long as the program; the grids fill it, place it and show it.
//
// The focus lives in the widget, and here as the name of the focused field
// in `foco` ("fs", "fm" or "fi"). Every focus change goes through MudaFoco,
// which runs the exit handler of the field being left: the widget calls it
// when the user moves the focus (Tab, mouse) to a field other than `foco`,
// and after each handler gives the focus to the field `foco` names. The
// widget runs FormShow when it is shown, and closes as soon as ModalResult is
// not 0; its own close box calls FechaJanela.
class Testadia : public JanelaModal
{
public:
    static constexpr const char *NomeClasse = "Testadia";
    const char *Classe() const override { return NomeClasse; }

    explicit Testadia(Plataforma &plataforma) : m_plataforma(plataforma) {}

    Edit fs, fm, fi;
    int Left = 0;
    int Top = 0;
    int ModalResult = 0;

    // The focused field, and the caret that FormShow leaves in it.
    QString foco = QStringLiteral("fs");
    int SelStart = 0;
    int SelLength = 0;

    Plataforma &plataforma() { return m_plataforma; }

    // Moves the focus to `campo`, running the exit handler of the field being
    // left first. When that handler raises, the focus stays; when it moves
    // the focus itself, its move wins.
    void MudaFoco(const QString &campo);

    // Focus to fs, caret after its first character, so that a digit carried
    // in from the grid can be continued.
    void FormShow();
    // Esc closes (reFechado); Enter is swallowed and moves fs -> fm -> fi,
    // and from fi back to fm, which runs the test of the threads.
    void FormKeyPress(QChar &key);
    // F9 closes (reFechado).
    void FormKeyDown(int &key);
    // The window's close request counts as Esc.
    void FechaJanela();

    void fsExit();
    void fmExit();
    // The middle-thread test.
    void fiExit();

private:
    void DefineFoco(const QString &campo);

    Plataforma &m_plataforma;
    unsigned m_mudancasFoco = 0;
};

} // namespace niv
