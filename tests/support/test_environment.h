#pragma once

#include <QString>
#include <QTemporaryDir>

namespace niv {

// A suite folder of the test's own (QUELVAR_DIR), removed at the end, and
// the dictionary back in its native language.
class AmbienteTeste
{
public:
    AmbienteTeste();
    ~AmbienteTeste();
    QString pasta() const;
    QString arquivo(const QString &nome) const;
    // Writes a settings file of the suite folder in Windows-1252 with CR LF.
    void escreve(const QString &nome, const QStringList &linhas) const;

private:
    QTemporaryDir m_pasta;
    QByteArray m_anterior;
};

} // namespace niv
