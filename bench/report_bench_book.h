#pragma once

#include "fieldbook/field_book.h"
#include "support/scripted_platform.h"

#include <QTemporaryDir>

#include <sys/resource.h>

namespace niv {

// The process's peak resident memory so far, in MB.
inline double PicoMb()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_maxrss) / 1024.0;
}

// A field book of the report benchmarks, in a suite folder of its own.
struct LivroBench
{
    QTemporaryDir pasta;
    PlataformaRoteirizada plataforma;
    TCaderneta c{plataforma};

    LivroBench()
    {
        qputenv("QUELVAR_DIR", (pasta.path() + QStringLiteral("/suite/")).toUtf8());
        plataforma.pasta = pasta.path();
        c.NovoNivelamento();
        c.Empresa = QStringLiteral("Topografia Exemplo Ltda.");
        c.edit1.text = QStringLiteral("Prefeitura de Campinas");
    }

    // A levelling run of back and fore sights, computed with the error distributed.
    explicit LivroBench(int linhas) : LivroBench()
    {
        Grade &g = c.sg1;
        g.SetRowCount(linhas + 1);
        g.SetCells(col::NomeMira, 1, QStringLiteral("RN-1"));
        for (int r = 2; r <= linhas; ++r) {
            const bool re = r % 2 == 0;
            g.SetCells(col::Visada, r, re ? QStringLiteral("RÉ") : QStringLiteral("VANTE"));
            g.SetCells(col::NomeMira, r, QStringLiteral("P%1").arg(r / 2));
            g.SetCells(re ? col::MiraRe : col::MiraVante, r,
                       QStringLiteral("1.%1").arg(re ? 50000 + 731 * (r % 13) : 49000 + 977 * (r % 11), 5, 10, QLatin1Char('0')));
            g.SetCells(col::DistParcial, r, QStringLiteral("42.50"));
            // Every tenth fore sight has a note that wraps onto several lines.
            if (!re)
                g.SetCells(col::Observacoes, r, r % 20 == 3 ? QStringLiteral("estaca de madeira cravada junto ao meio-fio, "
                                                                             "lado direito da pista")
                                                            : QStringLiteral("estaca de madeira"));
        }
        c.edit4.text = QStringLiteral("500.00");
        c.cb1.checked = true;
        c.Calcula();
    }
};

} // namespace niv
