#pragma once

namespace niv {

class Plataforma;
class TCaderneta;

// Records the current folder in the suite's last-folder file quelvar.dir,
// only when that file already exists. The record is not part of the command
// that asks for it: a failure is reported on its own, through the
// program's error handler, and the command goes on.
void GravaDiretorio(Plataforma &plataforma);
// Makes the folder recorded there current, when the file exists and the
// folder can be entered.
void LeDiretorio(TCaderneta &caderneta);

} // namespace niv
