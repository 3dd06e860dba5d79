#pragma once

#include <QChar>
#include <QString>

#include <optional>

// The input rules of the program's edit control: which characters a numeric
// field lets through, and which error box, if any, a text gives while it is
// typed. The control itself only shows what these rules decide.
namespace niv {

enum Tentrada { enString = 0, enDistancia = 1, enAngulo = 2 };

// An error box of the edit control: fixed Portuguese texts, never translated.
struct CaixaErroEntrada
{
    QString titulo;
    QString texto;
    bool operator==(const CaixaErroEntrada &) const = default;
};

// Whether a typed character reaches a field of this mode: free text takes
// everything; the numeric modes take control characters and * + , - . / 0-9.
bool CaractereAceito(Tentrada entrada, QChar caractere);

// The test of a focused field's text after a change: nothing when the text
// passes (or is not tested), else the box to show. An unfocused field is
// never tested; the caller does not ask then.
std::optional<CaixaErroEntrada> TestaEntrada(Tentrada entrada, const QString &texto);

} // namespace niv
