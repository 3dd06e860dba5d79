/*
 * Turns a cell's text into its value: a number when it reads as one, otherwise the text.
 */
#include "reports/value_rule.h"

#include "base/number_text.h"

namespace niv {

ValorCampo RegraValor(const QString &texto)
{
    if (texto.isEmpty())
        return QString();
    long double numero = 0;
    if (TentaLerNumero(texto, numero))
        return numero;
    return texto;
}

} // namespace niv
