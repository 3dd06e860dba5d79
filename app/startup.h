#pragma once

#include <QStringList>

// The main window's start-up handlers, the company name and the decimal
// separator the program forces.
namespace niv {

class TCaderneta;

// The window is created: last folder, screen scale, program settings (or
// the company name asked for), header text, decimal separator, and the book
// named on the command line noted. A settings file that fails is reported
// through the program's error handler and the next step runs all the same.
void formcreate(TCaderneta &caderneta, const QStringList &argumentos);
// The window is first shown: a new book, then the noted book opened into it.
void formshow(TCaderneta &caderneta);
void formactivate(TCaderneta &caderneta);
void dictionary1localechange(TCaderneta &caderneta);
// Info > Empresa.
void cabealho1click(TCaderneta &caderneta);
void PerguntaEmpresa(TCaderneta &caderneta);

} // namespace niv
