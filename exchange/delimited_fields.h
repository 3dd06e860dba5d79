#pragma once

#include <QChar>
#include <QString>

#include <array>

// The fields of one line of a delimited text export.
namespace niv {

// The field table of a Sprinter text line: fields 0 to 20.
using TabelaCampos = std::array<QString, 21>;

// Splits a line into fields. The separator is `separador`, unless the line
// holds a comma (then ","), a semicolon (then ";") or a TAB (then TAB), the
// last of these that occurs winning. The line is trimmed; runs of
// separators count as one, so no field is empty; the text from the start of
// the last field begun to the end of the line is one more field. The table
// is cleared first, so fields a line lacks read as empty; fields past the
// 21st are dropped.
void SeparaCampos(const QString &linha, QChar separador, TabelaCampos &campos);

} // namespace niv
