#pragma once

namespace niv {

class Plataforma;

// Records the current folder in the suite's last-folder file quelvar.dir,
// only when that file already exists.
void GravaDiretorio(Plataforma &plataforma);

} // namespace niv
