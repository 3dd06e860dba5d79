#pragma once

// Importar > Arquivo Nível Digital: a digital level's download file becomes
// a new book, one stretch at a time.
namespace niv {

class TCaderneta;

void arquivoraw1click(TCaderneta &caderneta);
// Turns a digital level's download file into a new book: the stretch and
// the levelling kind are chosen in the stretch-selection dialog, then the
// file's format (GSI raw, Sprinter ".gsi2" or ".txt") writes the rows.
void ImportaNivelDigital(TCaderneta &caderneta);

} // namespace niv
