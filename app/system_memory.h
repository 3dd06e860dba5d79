#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The available physical memory, as the about box shows it.
namespace niv {

// The memory available for starting new programs, in bytes, from the text
// of Linux's /proc/meminfo (its "MemAvailable:" line, given in units of
// 1024 bytes); nothing when the text has no such line.
std::optional<quint64> MemoriaDisponivelDe(const QByteArray &meminfo);

// Bytes divided by 1024 and rounded down, followed by " KB".
QString TextoMemoria(quint64 bytes);

// The system's memory information, read anew at each question.
struct InfoSistema
{
    QString arquivoMeminfo = QStringLiteral("/proc/meminfo");

    // Nothing when the information cannot be read.
    std::optional<quint64> MemoriaDisponivel() const;
};

} // namespace niv
