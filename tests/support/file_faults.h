#pragma once

#include <QtGlobal>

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

} // namespace niv
