#pragma once

#include "reports/report_layout.h"

#include <QString>

namespace niv {

class MedidorTexto;

// How wide a one-line text element can show on the paper: its box when the
// box cuts the text; when the box widens to fit it, as far as the paper
// goes on the side away from its alignment (both sides when centred).
double LarguraVisivel(const Elemento &e, double margemEsquerda, double larguraPapel);

// The text of an element printed on one line (line breaks and tabs print as
// blanks), reduced to the part that can show in `largura` mm with that
// alignment: the start when left-aligned, the end when right-aligned, the
// middle when centred. A text up to four times that width is kept whole and
// prints as it always has; a longer one is measured only in pieces that
// double, up to the piece that runs past four times the width, so a field
// of millions of characters costs no more than one that fills its box.
QString TrechoVisivel(const QString &texto, const Fonte &fonte, double largura, Alinhamento alinhamento,
                      const MedidorTexto &medidor);

} // namespace niv
