#pragma once

#include <QString>

// The suite folder that the programs of the suite share: its settings files
// and the last working folder live there. The folder is the environment
// variable QUELVAR_DIR, by default c:\quelvar\ on Windows and ~/quelvar/
// elsewhere.
namespace niv {

// The suite folder, always ending in a separator.
QString PastaSuite();
QString ArquivoSuite(const QString &nome);

} // namespace niv
