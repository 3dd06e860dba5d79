#pragma once

#include "fieldbook/field_book.h"

#include <QList>
#include <QStringList>

namespace niv {

// Fills sg2 with a four-row section whose every cell names its station
// (`marca`): point names, readings, distances, altitudes and both hidden
// threads, so that a section put back in the wrong place shows. edit6 gets
// `altitudeEixo`.
void PreencheSecao(TCaderneta &c, const QString &marca,
                   const QString &altitudeEixo = QStringLiteral("100.00000"));

// Makes each station current in turn through the station box and fills its
// section; the last one stays current, the others are stored in sg1.
void CriaEstacas(TCaderneta &c, const QStringList &nomes);

// The rows of sg2 below its header row, all 13 cells.
QList<Grade::Linha> LinhasSecao(const TCaderneta &c);

// The station names of the headers of sg1, top to bottom, as written.
QStringList Blocos(const Grade &grade);

// The book files of tests/data/niv/ edited by hand: "contagens_erradas.niv"
// (stations 0, 10 and 20 whose headers count 2, 9 and 1 rows for 5, 2 and 4)
// and "estacas_repetidas.niv" (a loose section row, then stations 0, 10 and
// 0 again). Copies `arquivo` to `destino`, writable; with `linha` (from 0)
// the row count of the station header on that line becomes `contagem`.
void CopiaLivroDeTeste(const QString &arquivo, const QString &destino, int linha = -1,
                       const QString &contagem = QString());
// The same, then the copy is read into the book (LeArquivo).
void AbreLivroDeTeste(TCaderneta &c, const QString &arquivo, const QString &destino, int linha = -1,
                      const QString &contagem = QString());

} // namespace niv
