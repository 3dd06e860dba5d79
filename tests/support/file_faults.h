#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

// Faults of the file system that the tests bring about on purpose, each
// undone when its guard goes.
namespace niv {

// Files this process writes cannot grow past `bytes`: the write that would
// take them further fails, as on a full disk (the system names it "File too
// large"). Linux and other Unix systems only; `ativo` tells.
class LimiteGravacao
{
public:
    explicit LimiteGravacao(qint64 bytes);
    ~LimiteGravacao();
    LimiteGravacao(const LimiteGravacao &) = delete;
    LimiteGravacao &operator=(const LimiteGravacao &) = delete;
    bool ativo() const { return m_ativo; }

private:
    bool m_ativo = false;
    quint64 m_anterior = 0;
};

// The calling thread loses, while the guard lives, the administrator's
// power to read and write past the permissions of files and folders, so
// that a test run as root meets them as a user does. Nothing changes for
// another user; `ativo` is false when the power could not be put aside.
class ComoUsuarioComum
{
public:
    ComoUsuarioComum();
    ~ComoUsuarioComum();
    ComoUsuarioComum(const ComoUsuarioComum &) = delete;
    ComoUsuarioComum &operator=(const ComoUsuarioComum &) = delete;
    bool ativo() const { return m_ativo; }

private:
    bool m_ativo = false;
    bool m_retirou = false;
};

// A file system mounted for a test and taken away when the guard goes. It
// is mounted in a mount namespace of the calling thread's own, which no
// other process sees; mounting needs the administrator's power to
// (CAP_SYS_ADMIN), and `ativa` is false where it is missing. Linux only.
class Montagem
{
public:
    // A file system in memory of `bytes` at the folder `pasta`: a disk that
    // fills up.
    static std::unique_ptr<Montagem> Memoria(const QString &pasta, qint64 bytes);
    // The folder `origem` seen again at the folder `pasta`: the same files
    // reached by two paths.
    static std::unique_ptr<Montagem> Ligacao(const QString &origem, const QString &pasta);
    ~Montagem();
    Montagem(const Montagem &) = delete;
    Montagem &operator=(const Montagem &) = delete;
    bool ativa() const { return m_ativa; }
    // Why it could not be mounted, for the test's skip message.
    const QString &motivo() const { return m_motivo; }

private:
    Montagem(const QString &pasta, const char *origem, const char *tipo, unsigned long opcoes,
             const QByteArray &dados);
    QString m_pasta;
    bool m_ativa = false;
    QString m_motivo;
};

} // namespace niv
