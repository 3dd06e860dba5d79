#pragma once

#include <QByteArrayView>

#include <algorithm>

namespace niv {

// Whether some byte of a large text is one that `marca` marks (non-zero),
// looked for in blocks: `marca` is written as plain compares, which the
// compiler does many bytes at a time over a block, and only a block where
// it marked something is looked at again, byte by byte, with `confirma`,
// for marks that may be false alarms.
template <typename Marca, typename Confirma>
bool ProcuraEmBlocos(QByteArrayView bytes, Marca marca, Confirma confirma)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    constexpr qsizetype bloco = 4096;
    for (qsizetype inicio = 0; inicio < n; inicio += bloco) {
        const qsizetype fim = std::min(n, inicio + bloco);
        unsigned char marcado = 0;
        for (qsizetype i = inicio; i < fim; ++i)
            marcado |= static_cast<unsigned char>(marca(p[i]));
        if (marcado && std::any_of(p + inicio, p + fim, confirma))
            return true;
    }
    return false;
}

} // namespace niv
