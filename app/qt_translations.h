#pragma once

#include <QString>

// Qt's own texts (the standard buttons of the message boxes, the file
// dialogs) in the interface language.
namespace niv {

// The name of Qt's catalogue for a language of the dictionary: Portuguese,
// the native language, "qtbase_pt_BR"; Spanish "qtbase_es"; English none,
// since Qt's own texts are English.
QString CatalogoQt(int idioma);

// Puts the catalogue of that language in place of the one installed before,
// from Qt's translations folder. False when the catalogue is not there (the
// boxes then speak English); true for English, which needs none.
bool InstalaTraducoesQt(int idioma);

} // namespace niv
