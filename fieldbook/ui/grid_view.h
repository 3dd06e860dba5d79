#pragma once

#include "fieldbook/ui/grid_model.h"

#include <QHeaderView>
#include <QTableView>

#include <functional>

class QContextMenuEvent;
class QLineEdit;

namespace niv {

class GuardaTexto;

// The fixed row-kind column, drawn by the row header at its design width.
class CabecalhoLateral : public QHeaderView
{
    Q_OBJECT

public:
    explicit CabecalhoLateral(QWidget *parent = nullptr) : QHeaderView(Qt::Vertical, parent) {}
    void DefineLargura(int largura);
    QSize sizeHint() const override;

private:
    int m_largura = 49;
};

// A string grid of the main window over a ModeloGrade. The grid's cursor is
// the field book's: the view never moves it by itself but asks, through
// `moveCursor`, for every move (keys, mouse, Tab), so that the cell-leave
// rules run and a move they refuse is not made. An editor is always open on
// the current cell of an editable column; what is typed there goes into the
// grid at once. After each event the window calls Sincroniza.
class VisaoGrade : public QTableView
{
    Q_OBJECT

public:
    explicit VisaoGrade(ModeloGrade *modelo, QWidget *parent = nullptr);

    ModeloGrade *modelo() const { return m_modelo; }
    Grade &grade() const { return m_modelo->grade(); }
    QLineEdit *editor() const { return m_editor; }
    // What keeps the cell editor to what the book file keeps of the current
    // column; the window tells the user of its refusals.
    GuardaTexto *guarda() const { return m_guarda; }

    // Runs one event of the window (guarded and followed by the refresh);
    // false when the event ended with an error. Without it the event just runs.
    std::function<bool(const std::function<void()> &)> executaEvento;
    // Moves the field book's cursor (the cell-leave rules included).
    std::function<void(int coluna, int linha)> moveCursor;
    // The window's key handlers: a key code and a character, both of which a
    // handler may change; 0 keeps the grid from acting on them.
    std::function<void(int &tecla)> teclaPressionada;
    std::function<void(QChar &caractere)> caractereDigitado;
    // The mouse, at points of the grid's own coordinates: every move; a
    // press, first as the grid itself handles it (cursor or selection), then
    // as the window's handler sees it (with the buttons held and whether it
    // is the second press of a double click); and the popup request.
    // Without `pressionaGrade` a left press on a cell asks to move there.
    std::function<void(const QPoint &posicao)> mouseMovido;
    std::function<void(const QPoint &posicao, Qt::MouseButton botao,
                       Qt::KeyboardModifiers modificadores)>
        pressionaGrade;
    std::function<void(const QPoint &posicao, Qt::MouseButtons botoes,
                       Qt::KeyboardModifiers modificadores, bool duplo)>
        mousePressionado;
    // The popup, at a point of the screen; `doTeclado` when asked for from
    // the keyboard (the menu key, Shift+F10), which opens it at the current
    // cell.
    std::function<void(const QPoint &posicaoGlobal, bool doTeclado)> menuContexto;

    // Shows the field book's state: rows, cells, cursor, selection, editor.
    void Sincroniza();
    // Column widths at design size, scaled by `fator`.
    void DefineLarguras(const QList<int> &larguras, double fator);
    // A cell's rectangle in the grid's own coordinates (headers included).
    QRect RetanguloCelula(int coluna, int linha) const;
    // The cell under a point of the grid's own coordinates; -1, -1 outside.
    QPoint CelulaEm(const QPoint &posicao) const;
    // Whether the current cell holds text typed since the field book last
    // settled it (the cursor came to it, or the book wrote it).
    bool CelulaPendente() const;
    // The field book has settled the current cell as it now reads.
    void MarcaAssentada();

protected:
    bool event(QEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseDoubleClickEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void contextMenuEvent(QContextMenuEvent *evento) override;
    void focusInEvent(QFocusEvent *evento) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void resizeEvent(QResizeEvent *evento) override;

private:
    bool executa(const std::function<void()> &evento);
    void pedeMenu(const QContextMenuEvent *evento, const QWidget *origem);
    void abreMenuDoTeclado();
    void pedeMovimento(int coluna, int linha);
    bool processaTecla(QKeyEvent *evento, bool noEditor);
    bool navega(int tecla, Qt::KeyboardModifiers modificadores, bool noEditor);
    void pressiona(QMouseEvent *evento, bool duplo);
    QPoint posicaoNaGrade(const QWidget *origem, const QPoint &posicao) const;
    void posicionaEditor();
    bool editorAberto() const;
    int linhasPorPagina() const;

    ModeloGrade *m_modelo;
    CabecalhoLateral *m_lateral;
    QLineEdit *m_editor;
    GuardaTexto *m_guarda;
    int m_colunaEditor = -1;
    int m_linhaEditor = -1;
    QString m_textoAoEntrar;
    QString m_textoAssentado;
    bool m_sincronizando = false;
    bool m_arrastando = false;
    quint64 m_versaoVista = ~quint64(0);
};

} // namespace niv
