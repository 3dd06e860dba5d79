#pragma once

// A test program's allocator that refuses, while a limit is set, every
// single request above it, as the system does when it has no room left:
// the test sets the limit around the work that must find no memory.
//
// It replaces the program's operator new and delete: include this header
// in exactly one source file of a test program, and in no other program.
#include <atomic>
#include <cstdlib>
#include <new>

namespace niv {

inline std::atomic<std::size_t> limiteAlocacao{0};

// Sets the limit for its lifetime.
struct SemMemoriaAcimaDe
{
    explicit SemMemoriaAcimaDe(std::size_t limite) { limiteAlocacao = limite; }
    ~SemMemoriaAcimaDe() { limiteAlocacao = 0; }
    SemMemoriaAcimaDe(const SemMemoriaAcimaDe &) = delete;
    SemMemoriaAcimaDe &operator=(const SemMemoriaAcimaDe &) = delete;
};

inline void *alocaComLimite(std::size_t tamanho)
{
    const std::size_t limite = limiteAlocacao.load(std::memory_order_relaxed);
    if (limite != 0 && tamanho > limite)
        throw std::bad_alloc();
    if (void *p = std::malloc(tamanho != 0 ? tamanho : 1))
        return p;
    throw std::bad_alloc();
}

inline void *alocaComLimite(std::size_t tamanho, const std::nothrow_t &) noexcept
{
    try {
        return alocaComLimite(tamanho);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

} // namespace niv

void *operator new(std::size_t tamanho)
{
    return niv::alocaComLimite(tamanho);
}

void *operator new[](std::size_t tamanho)
{
    return niv::alocaComLimite(tamanho);
}

void *operator new(std::size_t tamanho, const std::nothrow_t &semExcecao) noexcept
{
    return niv::alocaComLimite(tamanho, semExcecao);
}

void *operator new[](std::size_t tamanho, const std::nothrow_t &semExcecao) noexcept
{
    return niv::alocaComLimite(tamanho, semExcecao);
}

void operator delete(void *p) noexcept
{
    std::free(p);
}

void operator delete[](void *p) noexcept
{
    std::free(p);
}

void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete[](void *p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete(void *p, const std::nothrow_t &) noexcept
{
    std::free(p);
}

void operator delete[](void *p, const std::nothrow_t &) noexcept
{
    std::free(p);
}
