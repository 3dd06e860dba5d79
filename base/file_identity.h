#pragma once

#include <QString>

namespace niv {

// Whether two paths lead to one file. Two that exist are compared by what
// they are, the same file on the same device once links are followed, so
// that another spelling, another letter case on a folder that ignores it, a
// folder mounted twice and a hard link all compare equal; a name that does
// not exist yet is compared by its cleaned absolute path.
bool MesmoArquivo(const QString &a, const QString &b);

} // namespace niv
