#include "app/system_memory.h"

#include <QFile>
#include <QList>

#include <limits>

namespace niv {

std::optional<quint64> MemoriaDisponivelDe(const QByteArray &meminfo)
{
    static const QByteArray chave("MemAvailable:");
    for (const QByteArray &linha : meminfo.split('\n')) {
        if (!linha.startsWith(chave))
            continue;
        // "MemAvailable:    7626088 kB": the kernel's kB are units of 1024.
        const QList<QByteArray> campos = linha.mid(chave.size()).simplified().split(' ');
        bool ok = false;
        const quint64 quilos = campos.value(0).toULongLong(&ok);
        if (!ok || campos.value(1) != "kB" || quilos > std::numeric_limits<quint64>::max() / 1024)
            return std::nullopt;
        return quilos * 1024;
    }
    return std::nullopt;
}

QString TextoMemoria(quint64 bytes)
{
    return QString::number(bytes / 1024) + QStringLiteral(" KB");
}

std::optional<quint64> InfoSistema::MemoriaDisponivel() const
{
    QFile arquivo(arquivoMeminfo);
    // The file is a view of the kernel's state: its size reads as 0, so it
    // is read to its end rather than by its size.
    if (!arquivo.open(QIODevice::ReadOnly))
        return std::nullopt;
    return MemoriaDisponivelDe(arquivo.readAll());
}

} // namespace niv
