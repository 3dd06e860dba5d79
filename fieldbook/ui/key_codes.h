#pragma once

#include <QChar>
#include <QString>
#include <Qt>

namespace niv {

// The key code the editing rules know (fieldbook/virtual_keys.h) for a key of
// the toolkit; keypad keys carry Qt::KeypadModifier and get codes of their
// own. 0 for a key the rules have no code for.
int CodigoVirtual(int teclaQt, Qt::KeyboardModifiers modificadores);

// The character a key types, as the key-press rules see it: Control with a
// letter is the control character of that letter (Ctrl+C is 3) whatever text
// the platform attaches; a null character when the key types nothing.
QChar CaractereDaTecla(int teclaQt, Qt::KeyboardModifiers modificadores, const QString &texto);

} // namespace niv
