/*
 * Translates a toolkit key and its modifiers into the key codes the editing rules use, and reduces
 * a key's text to the one character the key-press rules see. The two functions are independent; a
 * key filter calls CodigoVirtual for the key-down rules and CaractereDaTecla for the key-press
 * rules of the same event.
 */
#include "fieldbook/ui/key_codes.h"

#include "fieldbook/virtual_keys.h"

namespace niv {

int CodigoVirtual(int teclaQt, Qt::KeyboardModifiers modificadores)
{
    // Digits, minus, period, comma, asterisk, plus and slash take a code of their own when
    // Qt::KeypadModifier is set: keypad 5 gives 96 + 5 = 101, the main keyboard's 5 gives 48 + 5 =
    // 53.
    const bool teclado = modificadores.testFlag(Qt::KeypadModifier);
    if (teclaQt >= Qt::Key_0 && teclaQt <= Qt::Key_9)
        return (teclado ? vk::Numpad0 : vk::Key0) + (teclaQt - Qt::Key_0);
    if (teclaQt >= Qt::Key_A && teclaQt <= Qt::Key_Z)
        return 'A' + (teclaQt - Qt::Key_A);
    // Function keys run on from 112, so F9 gives 112 + 8 = 120, the value of vk::F9.
    if (teclaQt >= Qt::Key_F1 && teclaQt <= Qt::Key_F24)
        return 112 + (teclaQt - Qt::Key_F1);
    switch (teclaQt) {
    case Qt::Key_Minus:
        return teclado ? vk::Subtract : vk::OemMinus;
    case Qt::Key_Period:
        return teclado ? vk::Decimal : vk::OemPeriod;
    case Qt::Key_Comma:
        // Some layouts put a comma on the keypad's decimal key.
        return teclado ? vk::Decimal : 188;
    case Qt::Key_Asterisk:
        return teclado ? 106 : 56; // Shift+8 on the main keyboard
    case Qt::Key_Plus:
        // On the main keyboard plus gives 187, the same code as Key_Equal below.
        return teclado ? 107 : 187;
    case Qt::Key_Slash:
        return teclado ? 111 : 191;
    case Qt::Key_Equal: return 187;
    case Qt::Key_Semicolon: return 186;
    case Qt::Key_QuoteLeft: return 192;
    case Qt::Key_BracketLeft: return 219;
    case Qt::Key_Backslash: return 220;
    case Qt::Key_BracketRight: return 221;
    case Qt::Key_Apostrophe: return 222;
    case Qt::Key_Backspace: return vk::Back;
    case Qt::Key_Tab:
    // Shift+Tab arrives as Key_Backtab and gets the same code as Tab.
    case Qt::Key_Backtab: return vk::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vk::Return;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return vk::Escape;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return vk::Left;
    case Qt::Key_Up: return vk::Up;
    case Qt::Key_Right: return vk::Right;
    case Qt::Key_Down: return vk::Down;
    case Qt::Key_Insert: return vk::Insert;
    case Qt::Key_Delete: return vk::Delete;
    default:
        return 0;
    }
}

} // namespace niv

namespace niv {

QChar CaractereDaTecla(int teclaQt, Qt::KeyboardModifiers modificadores, const QString &texto)
{
    // Control counts only without Alt; Control with Alt goes the plain way below and takes the
    // text's first character.
    if (modificadores.testFlag(Qt::ControlModifier) && !modificadores.testFlag(Qt::AltModifier)) {
        if (teclaQt >= Qt::Key_A && teclaQt <= Qt::Key_Z)
            return QChar(char16_t(teclaQt - Qt::Key_A + 1));
        // With any other key, Control yields the attached text only when its first character is
        // itself a control character; a printable one gives a null character.
        return texto.isEmpty() || texto.at(0).unicode() >= 32 ? QChar() : texto.at(0);
    }
    // The Delete key types nothing, though some platforms attach a DEL to it.
    if (texto.isEmpty() || teclaQt == Qt::Key_Delete)
        return QChar();
    return texto.at(0);
}

} // namespace niv
