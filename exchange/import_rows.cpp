/*
 * Writes imported readings into sg1, using ContadorLinhas as the write cursor. PontoInicial fills
 * row 1 and sets the cursor to 2. AcrescentaLeitura writes at the cursor, advances it and sets the
 * grid's row count to match. AcrescentaRemedicao first steps back one row when the reading repeats
 * the last row.
 */
#include "exchange/import_rows.h"

#include "fieldbook/field_book.h"

namespace niv {

void PontoInicial(TCaderneta &c, const QString &nome, const QString &altitude)
{
    c.sg1.SetCells(col::Altitude, 1, altitude);
    c.sg1.SetCells(col::Progressiva, 1, QStringLiteral("0.00"));
    c.sg1.SetCells(col::NomeMira, 1, nome);
    c.ContadorLinhas = 2;
}

void AcrescentaLeitura(TCaderneta &c, const LeituraImportada &l)
{
    const int r = c.ContadorLinhas;
    c.sg1.SetCells(col::Visada, r, RotuloVisada(l.tipo));
    c.sg1.SetCells(col::NomeMira, r, l.nome);
    c.sg1.SetCells(l.coluna, r, l.valor);
    c.sg1.SetCells(col::DistParcial, r, l.distancia);
    ++c.ContadorLinhas;
    c.sg1.SetRowCount(c.ContadorLinhas);
}

void AcrescentaRemedicao(TCaderneta &c, const LeituraImportada &l)
{
    // Example: after a back sight of point A written in row 5 the cursor is 6, and another back
    // sight of A sets it to 5 so that row 5 is overwritten.
    const int anterior = c.ContadorLinhas - 1;
    if (c.sg1.Cells(col::Visada, anterior) == RotuloVisada(l.tipo)
        && c.sg1.Cells(col::NomeMira, anterior) == l.nome)
        c.ContadorLinhas = anterior;
    AcrescentaLeitura(c, l);
}

bool TextoEm(QStringView linha, qsizetype posicao, QStringView texto)
{
    return linha.mid(posicao - 1).startsWith(texto);
}

} // namespace niv
