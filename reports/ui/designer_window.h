#pragma once

#include <QDialog>
#include <QUndoStack>

#include <functional>
#include <memory>

class QAction;
class QScrollArea;

namespace niv {

class CanvasDesigner;
class DesignerRelatorio;
class MedidorTexto;
class PainelPropriedades;
class Plataforma;

// The report designer's window "QUELVAR": the page with its bands beside the
// property panel, the Arquivo (Abrir, Salvar, Salvar Como, Visualizar,
// Fechar), Editar (Desfazer, Refazer, Excluir), Inserir (label, field,
// line, rectangle) and Exibir (zoom) menus, and the undo history of the
// edits. It opens at 600 x 400 in the middle of the screen and can be
// resized. Closing it asks to save unsaved changes.
class JanelaDesigner : public QDialog
{
    Q_OBJECT

public:
    JanelaDesigner(DesignerRelatorio &designer, Plataforma &plataforma, QWidget *parent = nullptr);
    ~JanelaDesigner() override;

    DesignerRelatorio &Designer() { return m_designer; }
    CanvasDesigner *Canvas() const { return m_canvas; }
    QUndoStack &Pilha() { return m_pilha; }

    // Escape and the close box ask to save unsaved changes first.
    void reject() override;

private:
    DesignerRelatorio &m_designer;
    Plataforma &m_plataforma;
    QUndoStack m_pilha;
    std::unique_ptr<MedidorTexto> m_medidor;
    CanvasDesigner *m_canvas = nullptr;
    PainelPropriedades *m_painel = nullptr;
    QScrollArea *m_rolagem = nullptr;

    QAction *acao(const char *nome, const QString &texto, const QKeySequence &atalho,
                  const std::function<void()> &executa);
    // Runs a command through the program's error handler, then shows the
    // layout as it is.
    bool executa(const std::function<void()> &comando);
    void atualiza();
    void insere(int tipo);
};

} // namespace niv
