/*
 * Runs a caller-supplied import on a fresh levelling book built from the fuzz input. It then
 * checks the grid the import left and, if the import finished, runs the computation. A conversion
 * error only marks the import as incomplete, so the grid checks hold for partial imports too.
 */
#pragma once

// One import branch over the input's lines, with the checks every branch
// must pass.

#include "base/errors.h"
#include "base/number_text.h"
#include "base/row_kinds.h"
#include "exchange/download_file.h"
#include "fuzz_support.h"

namespace niv::fuzz {

template <typename Ramo>
int importaRamo(const uint8_t *dados, size_t tamanho, Ramo ramo)
{
    static PlataformaRoteirizada plataforma;
    TCaderneta c(plataforma);
    c.NovoNivelamento();
    // The low bit of the first byte picks between the two levelling modes, so one corpus reaches
    // both.
    c.SetItemIndex(tamanho > 0 && (dados[0] & 1) ? ReVanteVanteRe : ReVante);
    const QStringList linhas = LinhasWindows1252(bytes(dados, tamanho));
    bool completo = true;
    try {
        ramo(c, linhas);
    } catch (const ErroConversao &) {
        completo = false;
    }
    confere(c.ContadorLinhas >= 2, "row counter");
    confere(c.sg1.RowCount() >= c.ContadorLinhas, "rows behind the counter");
    // From row 2 on, each row must have an empty or known kind label, and empty or numeric cells
    // in columns 2 to 5.
    for (int r = 2; r < c.sg1.RowCount(); ++r) {
        const QString tipo = c.sg1.Cells(0, r);
        using enum TipoVisada;
        const TipoVisada t = TipoDoRotulo(tipo);
        confere(tipo.isEmpty() || t == Re || t == Re2 || t == Vante || t == Vante2 || t == Interm,
                "row kind");
        for (int coluna = 2; coluna <= 5; ++coluna) {
            const QString celula = c.sg1.Cells(coluna, r);
            long double valor;
            confere(celula.isEmpty() || TentaLerNumero(celula, valor), "number cell");
        }
    }
    if (completo) {
        c.sg1.SetRowCount(c.sg1.RowCount() + 1);
        try {
            // Errors that the computation raises on arbitrary data are swallowed; only a crash or
            // a failed check ends the run.
            c.Calcula();
        } catch (const Erro &) {
        }
    }
    return 0;
}

} // namespace niv::fuzz
