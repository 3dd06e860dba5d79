#pragma once

#include "base/modal_window.h"
#include "fieldbook/controls.h"
#include "reports/report_layout.h"

#include <QString>

#include <vector>

namespace niv {

class JanelaRelatorio;
class MedidorTexto;
class Plataforma;
class Relatorio;

// The report designer of a report window (`ppDesigner1`), captioned
// "QUELVAR": the layout of the window's report `r1` under edit, the
// template file it came from and is saved to, and the designer's file
// commands. Its window holds the edits and their undo history, and keeps
// `Modificado` true while the layout differs from what was last loaded or
// saved.
class DesignerRelatorio : public JanelaModal
{
public:
    static constexpr const char *NomeClasse = "DesignerRelatorio";
    const char *Classe() const override { return NomeClasse; }

    DesignerRelatorio(JanelaRelatorio &janela, Plataforma &plataforma);

    QString Caption = QStringLiteral("QUELVAR");
    bool Modificado = false;
    DialogoArquivo od1, sd1;

    JanelaRelatorio &Janela() { return m_janela; }
    Relatorio &r1();
    LayoutRelatorio &Layout();
    // The template file; empty for the built-in layout, never saved yet.
    const QString &Arquivo() const;

    // The "$" fields a field element can print: each pipeline of the window
    // with each field it declares, the header's first.
    struct CampoDisponivel
    {
        QString pipeline;
        QString campo;
    };
    std::vector<CampoDisponivel> Campos() const;

    // A new element of that kind, with a name no element has yet, for the
    // band at that place (millimetres from the left margin and the band's
    // top); a text element is one line of its font high. A field prints the
    // band's natural source: the detail pipeline's first field in the detail
    // band, the header's first elsewhere.
    Elemento NovoElemento(TipoElemento tipo, TipoBanda banda, double esquerda, double topo,
                          const MedidorTexto &medidor) const;

    // Abrir: asks to save unsaved changes, then loads the template the user
    // picks. False when nothing was loaded; a file that is no template
    // throws, leaving the layout and its file as they were.
    bool Abrir();
    // Salvar: to the template's file, or through Salvar Como when the layout
    // has none. False when the user cancelled the file dialog.
    bool Salvar();
    bool SalvarComo();
    // Visualizar: the report as it now stands, with the book's data, in the
    // preview. What the report's handlers change while it is generated (the
    // row shading, captions) does not stay in the layout being designed.
    void Visualizar();
    // Fechar and the close box: asks to save unsaved changes; false when
    // the user chose to go on editing.
    bool PodeFechar();

private:
    JanelaRelatorio &m_janela;
    Plataforma &m_plataforma;

    void salvaEm(const QString &caminho);
};

// Where an element may be in its band so that its template stays one the
// program reads back: the box rounded to thousandths of a millimetre, no
// larger than the room from the left margin to the paper's edge, inside
// that room, its top and bottom within the band.
Elemento EnquadraElemento(const LayoutRelatorio &layout, TipoBanda banda, Elemento elemento);
// The room from the left margin to the paper's right edge, in millimetres.
double LarguraUtil(const LayoutRelatorio &layout);
// The tallest a band may be: the page header and footer leave 10 mm of the
// page for the details, and a detail band is no taller than the room they
// leave.
double AlturaMaximaBanda(const LayoutRelatorio &layout, TipoBanda banda);
// Rounds a measure to the thousandth of a millimetre that templates keep.
double ArredondaMedida(double mm);

} // namespace niv
