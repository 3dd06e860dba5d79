#pragma once

#include <QString>
#include <QtTest>

namespace niv {

// Types a text key by key, letters outside ASCII included, as a keyboard
// that has them would.
inline void DigitaTexto(QWidget *w, const QString &texto)
{
    for (const QChar c : texto) {
        if (c.unicode() < 128)
            QTest::keyClick(w, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}

} // namespace niv
