#pragma once

#include "base/errors.h"
#include "reports/report_layout.h"

#include <QByteArray>
#include <QString>

// Report template files (".rtm"): a whole layout as versioned XML of this
// program's own; the format is described in reports/README.md.
namespace niv {

// A template that is damaged, of another program or of another version.
class ErroModelo : public Erro
{
public:
    using Erro::Erro;
};

namespace limites_modelo {
constexpr qint64 Bytes = 1024 * 1024;
constexpr int Elementos = 2000;
constexpr int Atributos = 64; // of one element (no element has more than 17)
constexpr int Texto = 4096;  // a label's caption
constexpr int Nome = 64;     // names, fields, fonts, formats
constexpr int Documento = 256;
} // namespace limites_modelo

// A text as a template can hold it: line breaks as "\n", nothing XML cannot
// carry, and in attributes no line breaks or tabs either (they become blanks).
QString TextoGravavel(const QString &texto, bool atributo);

// The layout a template holds. `origem` names the file in the errors: a file
// of any other kind, a damaged template, unknown elements or attributes and
// numbers out of range throw ErroModelo. Nothing in a template runs: a
// handler it names is only looked up among those the program registered.
LayoutRelatorio LeModelo(const QByteArray &bytes, const QString &origem);

// The template of a layout. Writing what LeModelo read gives the same bytes.
QByteArray GravaModelo(const LayoutRelatorio &layout);

// The same through a file; a file that cannot be opened or read throws
// ErroEntradaSaida naming it, and a file is replaced only once the new one
// is whole.
LayoutRelatorio CarregaModelo(const QString &caminho);
void SalvaModelo(const LayoutRelatorio &layout, const QString &caminho);

} // namespace niv
