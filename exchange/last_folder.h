#pragma once

namespace niv {

class TCaderneta;

// Records the current folder in the suite's last-folder file quelvar.dir,
// only when that file already exists and is not the open book's. The
// record is not part of the command that asks for it: a failure is
// reported on its own, through the program's error handler, and the
// command goes on.
void GravaDiretorio(TCaderneta &caderneta);
// Makes the folder recorded there current, when the file exists and the
// folder can be entered. Only the first line is read, and only up to
// LinhaMaximaConfiguracao characters; the user is told of a longer one.
// Throws ErroEntradaSaida when the file cannot be read.
void LeDiretorio(TCaderneta &caderneta);

} // namespace niv
