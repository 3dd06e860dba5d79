#pragma once

#include "base/row_kinds.h"

#include <QString>
#include <QStringView>

// How every download format writes its readings into the new book: one
// reading a row of sg1 from row 2 on, ContadorLinhas naming the row to
// write next.
namespace niv {

class TCaderneta;

struct LeituraImportada
{
    TipoVisada tipo;
    int coluna; // the reading's cell: MiraRe, MiraInterm or MiraVante
    QString nome;
    QString valor;
    QString distancia;
};

// Row 1: the start point with its known altitude; the readings then begin at
// row 2.
void PontoInicial(TCaderneta &caderneta, const QString &nome, const QString &altitude);

// Writes the reading into the next row; no other cell of it is touched.
void AcrescentaLeitura(TCaderneta &caderneta, const LeituraImportada &leitura);

// A back or fore sight of the same point as the row just written, and of the
// same kind, is a re-measurement: it takes that row's place.
void AcrescentaRemedicao(TCaderneta &caderneta, const LeituraImportada &leitura);

// Whether the line holds `texto` at character `posicao`, counted from 1.
bool TextoEm(QStringView linha, qsizetype posicao, QStringView texto);

} // namespace niv
