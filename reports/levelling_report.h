#pragma once

#include "reports/report_window.h"

namespace niv {

// The levelling report, for books in the modes Ré-Vante and
// Ré-Vante-Vante-Ré: one detail line per row of sg1.
class Tform5 : public JanelaRelatorio
{
public:
    explicit Tform5(TCaderneta &caderneta);

    // The field of the current record of Detalhes, read from row record + 1
    // of sg1. Point names and notes come as the text they are; the readings,
    // distances and altitudes by the value rule. Answering $Fio_Re shades
    // the row: silver under a back reading, white elsewhere.
    ValorCampo DetalhesGetFieldValue(const QString &campo);
};

} // namespace niv
