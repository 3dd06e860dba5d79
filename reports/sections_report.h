#pragma once

#include "reports/report_window.h"

namespace niv {

// The cross-sections report: one detail line per row of the section store
// in sg1, each station's header row first.
class TForm8 : public JanelaRelatorio
{
public:
    explicit TForm8(TCaderneta &caderneta);

    // The field of the current record of Detalhes, read from row record + 1
    // of sg1, whose kind is told by its canonical keyword in any interface
    // language. A station header row prints "ESTACA: <name>" on a silver band
    // with the axis altitude; other rows are shaded by their back reading.
    // Answering $Altitude sets the caption of `altini` beside it.
    ValorCampo DetalhesGetFieldValue(const QString &campo);

    // The caption beside the altitude; null when a template has none.
    Elemento *altini() { return componente(QStringLiteral("altini"), m_altini); }

private:
    Guardado m_altini;
    void legendaAltitude(const QString &texto);
};

} // namespace niv
