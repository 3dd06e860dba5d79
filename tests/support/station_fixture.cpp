/*
 * Fixtures for tests of stored stations. They fill sections whose cells name their station, create
 * several stations through the station box, and read back sg2 and the station headers of a grid.
 * They also copy hand-edited book files from tests/data/niv, optionally rewrite one header's row
 * count, and read the copy into a book. Grid rows are read from row 1 on, past the header row.
 */
#include "support/station_fixture.h"

#include "base/dictionary.h"
#include "base/text_file.h"
#include "exchange/niv_file.h"
#include "support/book_builder.h"

namespace niv {

void PreencheSecao(TCaderneta &c, const QString &marca, const QString &altitudeEixo)
{
    EscreveSecao(c, {
                        {"INÍCIO", marca + "-0", "", "", "", "", "", "100.00000"},
                        {"RÉ", marca + "-1", "1.50000"},
                        {"SEÇÃO", marca + "-2", "", "1.20000", "", "-5.00", "", "100.30000"},
                        {"VANTE", marca + "-3", "", "", "1.10000", "", "", "100.40000"},
                    });
    // The threads of the two readings that were taken with them; the upper
    // one of the section point carries digits of the station's own.
    int soma = 0;
    // A sum of the name's characters weighted by position, kept below 100000 so that it fits the
    // five decimals of a reading. For example, "A" gives 65, so the upper thread reads 1.00065.
    for (qsizetype i = 0; i < marca.size(); ++i)
        soma = (soma + int(marca[i].unicode()) * int(i + 1)) % 100000;
    // Row 0 is the header, so rows 2 and 3 are the RÉ and SEÇÃO rows.
    c.sg2.SetCells(col::FioSuperior, 2, QStringLiteral("1.60000"));
    c.sg2.SetCells(col::FioInferior, 2, QStringLiteral("1.40000"));
    c.sg2.SetCells(col::FioSuperior, 3, QStringLiteral("1.%1").arg(soma, 5, 10, QLatin1Char('0')));
    c.sg2.SetCells(col::FioInferior, 3, QStringLiteral("1.10000"));
    c.edit6.text = altitudeEixo;
}

void CriaEstacas(TCaderneta &c, const QStringList &nomes)
{
    for (const QString &nome : nomes) {
        c.lista.text = nome;
        // listaexit stores the station being left and makes the new one current, so each fill
        // lands in the new station's sg2.
        c.listaexit();
        PreencheSecao(c, nome);
    }
}

QList<Grade::Linha> LinhasSecao(const TCaderneta &c)
{
    QList<Grade::Linha> linhas;
    for (int r = 1; r < c.sg2.RowCount(); ++r)
        linhas.append(c.sg2.LinhaInteira(r));
    return linhas;
}

QStringList Blocos(const Grade &grade)
{
    QStringList nomes;
    // A header row is one whose Visada cell reads ESTACA, and its NomeMira cell holds the station
    // name.
    for (int r = 1; r < grade.RowCount(); ++r)
        if (grade.Cells(col::Visada, r) == QStringLiteral("ESTACA"))
            nomes.append(grade.Cells(col::NomeMira, r));
    return nomes;
}

void CopiaLivroDeTeste(const QString &arquivo, const QString &destino, int linha, const QString &contagem)
{
    QStringList linhas = LeArquivoTexto(QStringLiteral(NIV_TEST_DATA "/niv/") + arquivo);
    if (linha >= 0) {
        // A line index past the end gives an empty text, so it also stops the run with qFatal. The
        // replace call rewrites characters 39 to 48, counted from 1. leftJustified pads a shorter
        // count with spaces but does not cut a longer one, which then lengthens the line.
        if (!linhas.value(linha).startsWith(QStringLiteral("ESTACA ")))
            qFatal("line %d of %s is no station header", linha, qPrintable(arquivo));
        // The count's field: characters 39 to 48.
        linhas[linha].replace(38, 10, contagem.leftJustified(10));
    }
    GravaArquivoTexto(destino, linhas);
}

void AbreLivroDeTeste(TCaderneta &c, const QString &arquivo, const QString &destino, int linha,
                      const QString &contagem)
{
    CopiaLivroDeTeste(arquivo, destino, linha, contagem);
    // LeArquivo reads the file named by od1.fileName, so the copy's path is set there first.
    c.od1.fileName = destino;
    LeArquivo(c);
}

} // namespace niv
