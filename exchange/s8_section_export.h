#pragma once

#include <QByteArray>
#include <QString>

// The cross-sections in the Autodesk S8 layout: for each station stored in
// sg1, its name or chainage, "S " and the surface name, one line
// "offset  elevation" per section point, and "E". Windows-1252, CR LF.
namespace niv {

class Grade;

struct OpcoesSecoesS8
{
    QString superficie = QStringLiteral("STN");
    // The station line gives the chainage at `intervalo` instead of the name.
    bool converteNome = true;
    // The station interval as typed; read as a number at each station.
    QString intervalo = QStringLiteral("20.00");
};

// The bytes of the file for the station store in rows 1 to RowCount - 1 of
// sg1: the section points are the rows whose canonical kind is "SEÇÃO",
// whatever the interface language. Throws ErroConversao when the chainage is
// asked for and the interval is not a number.
QByteArray BytesSecoesS8(const Grade &sg1, const OpcoesSecoesS8 &opcoes);

} // namespace niv
