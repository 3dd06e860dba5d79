#pragma once

#include "base/errors.h"

#include <QString>

#include <new>
#include <utility>

namespace niv {

// Report work that finds no memory (laying out, drawing, the preview,
// printing, a PDF) ends with a message for the user, never with the
// allocator's own error: what happened, in the interface language, and the
// file it was writing when it was writing one. Report work reads the book
// and never changes it, so the book is as it was.
Erro ErroSemMemoria(const QString &arquivo = {});

// Runs report work; running out of memory in it ends it with ErroSemMemoria.
template <typename Trabalho>
void SemMemoriaComoErro(Trabalho &&trabalho, const QString &arquivo = {})
{
    try {
        std::forward<Trabalho>(trabalho)();
    } catch (const std::bad_alloc &) {
        // The work is unwound by now, and what it held is free again: the
        // message has room.
        throw ErroSemMemoria(arquivo);
    }
}

} // namespace niv
