#pragma once

#include "base/suite_folder.h"

#include <QString>

// The settings files of the suite folder that the program reads.
namespace niv {

class TCaderneta;

// The program settings file rm4718.ini: company name and two template paths.
struct ConfiguracaoPrograma
{
    QString empresa;
    QString modeloNivelamento;
    QString modeloSecoes;
};

bool ExisteConfiguracaoPrograma();
// Line 1 must be readable (ErroEntradaSaida otherwise); lines 2 and 3 are
// taken only when present and not empty. Only those three lines are read,
// each up to LinhaMaximaConfiguracao characters; a longer one is cut, ends
// the reading, and `aviso` tells the user.
ConfiguracaoPrograma LeConfiguracaoPrograma(QString *aviso = nullptr);
// Writes the three lines; ErroEntradaSaida on failure, Erro when the file is
// the open book's.
void GravaConfiguracaoPrograma(TCaderneta &caderneta, const ConfiguracaoPrograma &configuracao);

// Line 17 of the suite settings file dorvik.ini; empty when the file is
// missing, unreadable or shorter. Only the first 17 lines are read, each up
// to LinhaMaximaConfiguracao characters; after a longer one nothing more is
// read, and `aviso` tells the user.
QString LeLinhaIdioma(QString *aviso = nullptr);
// The language a line 17 selects: 1 Spanish, 2 English, 0 Portuguese for an
// empty line, "0", or any other first character.
int IdiomaDaLinha(const QString &linha);

} // namespace niv
