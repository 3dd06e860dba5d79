#pragma once

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace niv {

// A command of one of the report windows: found by its object name, run by
// its shortcut while the window is active, whether or not a menu or a tool
// bar shows it.
inline QAction *AcaoDaJanela(QWidget &janela, const char *nome, const QString &texto, const QKeySequence &atalho)
{
    auto *acao = new QAction(texto, &janela);
    acao->setObjectName(QString::fromLatin1(nome));
    acao->setShortcut(atalho);
    janela.addAction(acao);
    return acao;
}

} // namespace niv
