#pragma once

#include "fieldbook/field_book.h"
#include "support/book_builder.h"
#include "support/scripted_platform.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <unistd.h>

namespace niv {

// The process's peak resident memory so far, in MB.
inline double PicoMb()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_maxrss) / 1024.0;
}

// The process's resident memory now, in MB.
inline double MemoriaAtualMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> campos = statm.readAll().split(' ');
    return campos.size() > 1 ? campos[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : -1;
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

    // A levelling run of back and fore sights (PreencheLongo), computed
    // with the error distributed.
    explicit LivroBench(int linhas) : LivroBench()
    {
        PreencheLongo(c, linhas - 1);
        c.edit4.text = QStringLiteral("500.00");
        c.cb1.checked = true;
        c.Calcula();
    }
};

} // namespace niv
