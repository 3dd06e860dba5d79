#pragma once

#include "reports/output/preview_pages.h"

#include <QDialog>

#include <exception>
#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QSpinBox;

namespace niv {

class CaixaAndamento;
class Relatorio;
class RelatorioPaginado;
class VistaPaginas;

// The preview of a report (objectName "Visualizacao", captioned with the
// report's document name): its pages one under the other, laid out and
// drawn as they come into view, with the page to go to (first, previous,
// next, last, or its number), the zoom (the page's width, the whole page,
// smaller and larger, or a percentage) and Imprimir, which prints as the
// printer device does: its print dialog, printing into a PDF file, the
// refusal of the open book's file, and the progress box with Cancelar.
//
// Nothing may be thrown through the window's event loop: what goes wrong
// while it is open (no memory for a page, a file that cannot be written)
// closes it, and Falha() holds it to be thrown once it has closed.
class JanelaPrevia : public QDialog
{
    Q_OBJECT

public:
    JanelaPrevia(Relatorio &relatorio, const RelatorioPaginado &paginado, CaixaAndamento &andamento,
                 QWidget *pai = nullptr);
    ~JanelaPrevia() override;

    VistaPaginas *Vista() const { return m_vista; }
    std::exception_ptr Falha() const { return m_falha; }

private:
    Relatorio &m_relatorio;
    const RelatorioPaginado &m_paginado;
    CaixaAndamento &m_andamento;
    PaginasVisualizacao m_paginas;
    VistaPaginas *m_vista;
    QSpinBox *m_pagina;
    QLabel *m_total;
    QComboBox *m_zoom;
    QAction *m_primeira, *m_anterior, *m_proxima, *m_ultima, *m_largura, *m_inteira;
    std::exception_ptr m_falha;
    bool m_terminando = false;

    QAction *acao(const char *nome, const QString &texto, const QKeySequence &atalho,
                  const std::function<void()> &comando);
    // Runs the report's work; its failure ends the preview.
    void executa(const std::function<void()> &trabalho);
    void termina(std::exception_ptr falha);
    void imprime();
    void mostraPagina(int pagina);
    void mostraZoom();
    void escolheZoom();
};

// Sends the report to the device "Screen": lays it out (behind the progress
// box, which can stop it), runs the handler the layout names for the
// preview's creation (the built-in one maximises it) and shows the preview
// modally over `pai` until it is closed. The preview keeps only the pages
// in view, whatever the report's length. Throws the layout's errors, what
// ended the preview, and ErroSemMemoria when the work runs out of memory;
// stopped with Cancelar, it says nothing.
void VisualizaRelatorio(Relatorio &relatorio, QWidget *pai = nullptr);

} // namespace niv
