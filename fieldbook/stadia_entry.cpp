#include "base/number_text.h"
#include "base/text_helpers.h"
#include "fieldbook/field_book.h"
#include "fieldbook/platform.h"
#include "fieldbook/stadia_dialog.h"
#include "fieldbook/view.h"
#include "fieldbook/virtual_keys.h"

// A reading entered as three stadia threads: the dialog opened at the cell,
// and its result written back into the row of either grid.
namespace niv {

void TCaderneta::AbreEstadia(Grade &grade, int tecla, const QString &pendente)
{
    Testadia &dialogo = *estadia;
    const int c = grade.Col();
    const int r = grade.Row();
    const QRect celula =
        m_vista.RetanguloCelula(&grade == &sg2 ? QStringLiteral("sg2") : QStringLiteral("sg1"), c, r);

    // A reading with stored threads shows them; a cell emptied since shows
    // nothing; a row without threads starts from the key's character.
    const QString superior = grade.Cells(col::FioSuperior, r);
    const QString leitura = grade.Cells(c, r);
    if (!superior.isEmpty() && !leitura.isEmpty()) {
        dialogo.fs.text = superior;
        dialogo.fm.text = leitura;
        dialogo.fi.text = grade.Cells(col::FioInferior, r);
    } else if (!superior.isEmpty()) {
        dialogo.fs.text.clear();
        dialogo.fm.text.clear();
        dialogo.fi.text.clear();
    } else {
        dialogo.fs.text = pendente;
        dialogo.fm.text.clear();
        dialogo.fi.text.clear();
    }

    // Just below the cell: the rectangle's bottom edge is the first pixel
    // past the cell.
    dialogo.Left = celula.left();
    dialogo.Top = celula.top() + celula.height() + AjustaEscala(*this, 160);
    dialogo.ModalResult = 0;

    const int resultado = m_plataforma.MostraJanela(dialogo);
    if (resultado == reFechado) {
        // F9 only looks at the threads; a reading key that was given up
        // leaves the cell empty, which is a change to the book.
        if (tecla != vk::F9 && !grade.Cells(c, r).isEmpty()) {
            grade.SetCells(c, r, QString());
            Salvo = false;
        }
    } else if (resultado == reConfirmado) {
        grade.SetCells(c, r, dialogo.fm.text);
        grade.SetCells(col::FioSuperior, r, dialogo.fs.text);
        grade.SetCells(col::FioInferior, r, dialogo.fi.text);
        // The stadia distance: 100 times the span between the outer threads.
        const long double distancia = (LeNumero(dialogo.fs.text) - LeNumero(dialogo.fi.text)) * 100;
        grade.SetCells(col::DistParcial, r, FormataDistancia(TextoGeral(distancia)));
        // Leaving the reading formats it, sets the row kind and recomputes.
        SetCol(grade, c + 1);
    }
}

} // namespace niv
