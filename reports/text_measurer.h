#pragma once

#include "reports/report_layout.h"

#include <QString>
#include <QStringList>

namespace niv {

// How wide a text prints and how far apart its lines are, in millimetres.
// The pagination needs it to wrap text and grow bands; the drawing side
// gives the real one, tests a predictable one.
class MedidorTexto
{
public:
    virtual ~MedidorTexto() = default;
    virtual double Largura(const QString &texto, const Fonte &fonte) const = 0;
    virtual double AlturaLinha(const Fonte &fonte) const = 0;
};

// Breaks a text into the lines that fit `largura`: at line breaks, then at
// blanks between words; a word wider than the box is broken between
// characters. Every line holds at least one character, so any text ends.
// With a `limite` (a box that cannot grow holds that many lines), the
// breaking stops once there are more lines than that: the first
// `limite` + 1 lines come back, and the rest of the text is not measured.
QStringList QuebraLinhas(const QString &texto, const Fonte &fonte, double largura,
                         const MedidorTexto &medidor, qsizetype limite = -1);

} // namespace niv
