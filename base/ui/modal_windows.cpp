/*
 * Runs the presenter registered under the window's class name and returns its modal result; a
 * class with no presenter throws Erro.
 */
#include "base/ui/modal_windows.h"

#include "base/errors.h"

namespace niv {

int JanelasModais::Mostra(JanelaModal &janela, QWidget *pai) const
{
    const QString classe = QString::fromLatin1(janela.Classe());
    const auto apresentador = m_apresentadores.constFind(classe);
    if (apresentador == m_apresentadores.cend())
        throw Erro(QStringLiteral("No window is registered for %1.").arg(classe));
    return apresentador.value()(janela, pai);
}

} // namespace niv
