#pragma once

namespace niv {

class Plataforma;
class TCaderneta;

// Records the current folder in the suite's last-folder file quelvar.dir,
// only when that file already exists.
void GravaDiretorio(Plataforma &plataforma);
// Makes the folder recorded there current, when the file exists and the
// folder can be entered.
void LeDiretorio(TCaderneta &caderneta);

} // namespace niv
