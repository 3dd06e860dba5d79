#pragma once

// One import branch over the input's lines, with the checks every branch
// must pass.

#include "app/dictionary.h"
#include "fieldbook/errors.h"
#include "fieldbook/number_text.h"
#include "fuzz_support.h"

namespace niv::fuzz {

template <typename Ramo>
int importaRamo(const uint8_t *dados, size_t tamanho, Ramo ramo)
{
    static PlataformaRoteirizada plataforma;
    TCaderneta c(plataforma);
    c.NovoNivelamento();
    c.SetItemIndex(tamanho > 0 && (dados[0] & 1) ? ReVanteVanteRe : ReVante);
    const QStringList linhas = LinhasWindows1252(bytes(dados, tamanho));
    bool completo = true;
    try {
        (c.*ramo)(linhas);
    } catch (const ErroConversao &) {
        completo = false;
    }
    confere(c.ContadorLinhas >= 2, "row counter");
    confere(c.sg1.RowCount() >= c.ContadorLinhas, "rows behind the counter");
    static const QStringList tipos = [] {
        QStringList t;
        for (const char16_t *k : {u"RÉ", u"RÉ2", u"VANTE", u"VANTE2", u"INTERM"})
            t.append(Traduz(QString::fromUtf16(k)));
        return t;
    }();
    for (int r = 2; r < c.sg1.RowCount(); ++r) {
        const QString tipo = c.sg1.Cells(0, r);
        confere(tipo.isEmpty() || tipos.contains(tipo), "row kind");
        for (int coluna = 2; coluna <= 5; ++coluna) {
            const QString celula = c.sg1.Cells(coluna, r);
            long double valor;
            confere(celula.isEmpty() || TentaLerNumero(celula, valor), "number cell");
        }
    }
    if (completo) {
        c.sg1.SetRowCount(c.sg1.RowCount() + 1);
        try {
            c.Calcula();
        } catch (const Erro &) {
        }
    }
    return 0;
}

} // namespace niv::fuzz
