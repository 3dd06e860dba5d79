#pragma once

// What the import's fuzz targets share: the input bytes, and the checks'
// way of stopping a run.

#include "exchange/digital_level_import.h"
#include "fieldbook/field_book.h"
#include "support/scripted_platform.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>

namespace niv::fuzz {

inline QByteArray bytes(const uint8_t *dados, size_t tamanho)
{
    return QByteArray(reinterpret_cast<const char *>(dados), qsizetype(tamanho));
}

// Stops the run with a message: a property the target checks did not hold.
[[noreturn]] inline void falha(const char *oQue)
{
    fprintf(stderr, "fuzz check failed: %s\n", oQue);
    std::abort();
}

inline void confere(bool condicao, const char *oQue)
{
    if (!condicao)
        falha(oQue);
}

} // namespace niv::fuzz
