#pragma once

#include <QByteArray>
#include <QString>

namespace niv {

// Golden files: the exact bytes a writer must give, kept under tests/data.
//
// Compares `bytes` with tests/data/<relativo> and returns what differs (the
// first differing line, shown in both, or the line counts), or an empty
// text when they are the same. With NIV_GRAVA_GOLDEN set in the environment
// the file is first rewritten with `bytes`: after a deliberate change of a
// format, one run renews the files, to be checked by eye before committing.
QString DiferencaDoGolden(const QByteArray &bytes, const QString &relativo);

} // namespace niv

// Fails the test when the bytes differ from the golden file, saying where.
#define NIV_COMPARA_GOLDEN(bytes, relativo)                                                        \
    do {                                                                                           \
        const QString niv_diferenca = niv::DiferencaDoGolden((bytes), (relativo));                 \
        QVERIFY2(niv_diferenca.isEmpty(), qPrintable(niv_diferenca));                              \
    } while (false)
