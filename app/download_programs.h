#pragma once

#include <QString>
#include <QStringList>

// The download programs of the digital levels, started from the Importar
// menu: they bring the measurements from the instrument to the computer,
// and the user then imports the downloaded file.
namespace niv {

class TCaderneta;

// Where each program is looked for, in order. Only absolute paths of fixed
// folders: never the current folder, which follows the last book opened,
// so that a file left beside a book cannot be started in its place. On
// Linux the suite folder holds the programs as "gif12" and "Data_Loader".
QStringList CandidatosGif12();
QStringList CandidatosSprinter();

// The first candidate that is an absolute path to an existing file; empty
// when there is none.
QString PrimeiroCandidato(const QStringList &candidatos);

// Importar > "Comunicação GIF12".
void gif121click(TCaderneta &caderneta);
// Importar > "Comunicação Sprinter".
void ComunicaoSprinter1Click(TCaderneta &caderneta);

} // namespace niv
