#pragma once

#include "base/dictionary.h"
#include "base/errors.h"
#include "fieldbook/platform.h"

#include <exception>
#include <new>
#include <utility>

namespace niv {

// Runs one event of the program and hands any error it raises to the
// application-wide handler, after which the program goes on. Returns false
// when the event ended with an error.
template <typename Evento>
bool ExecutaEvento(Plataforma &plataforma, Evento &&evento)
{
    try {
        std::forward<Evento>(evento)();
        return true;
    } catch (const Erro &erro) {
        plataforma.ErroAplicacao(erro.mensagem());
    } catch (const std::bad_alloc &) {
        // The allocator's own words ("std::bad_alloc") tell the user
        // nothing; the event is unwound by now and its memory free again.
        plataforma.ErroAplicacao(Traduz(QStringLiteral("Não há memória para concluir o comando: ele foi interrompido.")));
    } catch (const std::exception &erro) {
        plataforma.ErroAplicacao(QString::fromLocal8Bit(erro.what()));
    }
    return false;
}

} // namespace niv
