#include "exchange/delimited_fields.h"

#include "base/number_text.h"

namespace niv {

void SeparaCampos(const QString &linha, QChar separador, TabelaCampos &campos)
{
    for (QString &campo : campos)
        campo.clear();

    if (linha.contains(u','))
        separador = u',';
    if (linha.contains(u';'))
        separador = u';';
    if (linha.contains(u'\t'))
        separador = u'\t';

    const QString texto = Apara(linha);
    const qsizetype n = texto.size();
    size_t k = 0;
    auto guarda = [&](qsizetype de, qsizetype ate) {
        if (k < campos.size())
            campos[k] = texto.mid(de, ate - de);
        ++k;
    };

    // `inicio` stays at the last field begun until another begins, so the
    // closing field below may repeat it with a trailing separator attached.
    qsizetype inicio = 0;
    bool dentro = false;
    for (qsizetype i = 0; i < n; ++i) {
        if (texto[i] == separador) {
            if (dentro) {
                guarda(inicio, i);
                dentro = false;
            }
        } else if (!dentro) {
            inicio = i;
            dentro = true;
        }
    }
    guarda(inicio, n);
}

} // namespace niv
