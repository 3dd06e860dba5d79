#pragma once

#include "base/modal_window.h"

#include <QHash>
#include <QString>

#include <functional>

class QWidget;

namespace niv {

// The views of the core's modal windows, by window class. Each ui folder
// registers the views of its own windows; the platform shows any window of
// the core through the view registered for its class.
class JanelasModais
{
public:
    // Shows the window modally over `pai` and gives back its modal result
    // once it has closed.
    using Apresentador = std::function<int(JanelaModal &janela, QWidget *pai)>;

    template <typename Janela>
    void Registra(std::function<int(Janela &, QWidget *)> apresentador)
    {
        m_apresentadores.insert(QString::fromLatin1(Janela::NomeClasse),
                                [a = std::move(apresentador)](JanelaModal &j, QWidget *pai) {
                                    return a(static_cast<Janela &>(j), pai);
                                });
    }

    bool Registrada(const QString &classe) const { return m_apresentadores.contains(classe); }

    // Throws Erro when no view is registered for the window's class.
    int Mostra(JanelaModal &janela, QWidget *pai) const;

private:
    QHash<QString, Apresentador> m_apresentadores;
};

} // namespace niv
