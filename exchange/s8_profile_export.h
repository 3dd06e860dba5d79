#pragma once

#include <QByteArray>
#include <QString>

// The longitudinal profile in the Autodesk S8 layout: one line per point of
// sg1 that has a progressive and an altitude, "progressive  elevation",
// optionally after the point's name or its chainage and a blank. No header,
// no closing line; Windows-1252, CR LF.
namespace niv {

class Grade;

struct OpcoesPerfilS8
{
    // The point's name in front of each line.
    bool incluiNome = false;
    // In place of the name, its chainage at `intervalo` (only with the name).
    bool converteNome = false;
    // The station interval as typed; read as a number for each such line.
    QString intervalo = QStringLiteral("20.00");
};

// The bytes of the file for the rows 1 to RowCount - 1 of sg1. Throws
// ErroConversao when the chainage is asked for and the interval is not a
// number.
QByteArray BytesPerfilS8(const Grade &sg1, const OpcoesPerfilS8 &opcoes);

} // namespace niv
