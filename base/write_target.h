#pragma once

#include <QString>
#include <QtGlobal>

namespace niv {

// The file that a write to a path named by the user reaches, as found
// before anything is opened.
struct DestinoGravacao
{
    // The path as the user named it, for the messages.
    QString caminho;
    // Where the file is: the path with the links of its last part followed.
    QString arquivo;
    // Whether a regular file is there; otherwise the name is new.
    bool existe = false;
    // What that file is, so that the writer can tell it is still the one it
    // replaces: its device and inode (Unix), and its permissions, which the
    // new file takes.
    quint64 dispositivo = 0;
    quint64 inode = 0;
    uint permissoes = 0;
};

// Follows the links of the path's last part as the system itself does in a
// shared folder: in a folder that everyone may write to and that keeps each
// one's files to their owner (mode 1777, as /tmp), a link is followed only
// when it belongs to the user or to the folder's owner, since anyone else
// may have put it there to make the write land on a file of their choosing.
// Throws ErroEntradaSaida, before anything is opened, for such a link
// (naming it), for anything but a regular file at the end (a pipe, a
// device, a folder, which could block the window or be replaced by a
// regular file), and for a path that cannot be looked at.
DestinoGravacao ConfereDestino(const QString &caminho);

} // namespace niv
