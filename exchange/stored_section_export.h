#pragma once

#include <functional>

// The exports of a cross-section book read every section from the store in
// sg1, so the section being edited in sg2 goes there first and comes back
// afterwards.
namespace niv {

class TCaderneta;

// Runs `guarda` (which stores the current section in sg1), then `exporta`,
// then CarregaSecao. When either step raises, the station is still loaded
// back once its stored copy is in sg1, and the error goes on; a store that
// never happened leaves the section grid as the user left it.
void ComSecaoGuardada(TCaderneta &caderneta, const std::function<void()> &guarda,
                      const std::function<void()> &exporta);

} // namespace niv
