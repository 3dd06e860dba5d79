#pragma once

#include "reports/report_layout.h"

#include <QString>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QUndoStack;

namespace niv {

class DesignerRelatorio;

// The designer's property panel: the selected element's text or "$" field,
// its box in millimetres, font size, bold, alignment, display format, word
// wrap, blank when zero and colours, as its kind has them; and the heights
// of the three bands. Each change the user makes is one command on the undo
// stack, kept within what a template may hold.
class PainelPropriedades : public QWidget
{
    Q_OBJECT

public:
    PainelPropriedades(DesignerRelatorio &designer, QUndoStack &pilha, QWidget *parent = nullptr);

    // Shows the element of that name (none: empty), and the band heights.
    void Mostra(const QString &nome);
    // The width that shows every row whole, whichever rows the element
    // shown leaves visible.
    int LarguraNecessaria() const;

private:
    DesignerRelatorio &m_designer;
    QUndoStack &m_pilha;
    QString m_nome;
    bool m_mostrando = false;

    QFormLayout *m_formulario = nullptr;
    QLabel *m_nomeElemento = nullptr;
    QLineEdit *m_texto = nullptr;
    QComboBox *m_campo = nullptr;
    QDoubleSpinBox *m_esquerda = nullptr;
    QDoubleSpinBox *m_topo = nullptr;
    QDoubleSpinBox *m_largura = nullptr;
    QDoubleSpinBox *m_altura = nullptr;
    QDoubleSpinBox *m_tamanhoFonte = nullptr;
    QCheckBox *m_negrito = nullptr;
    QComboBox *m_alinhamento = nullptr;
    QComboBox *m_formato = nullptr;
    QCheckBox *m_quebraLinhas = nullptr;
    QCheckBox *m_brancoQuandoZero = nullptr;
    QPushButton *m_corTexto = nullptr;
    QPushButton *m_corPincel = nullptr;
    QPushButton *m_corCaneta = nullptr;
    QDoubleSpinBox *m_alturaBanda[3] = {};

    // A row of the form, its label named after the field.
    void linha(const char *nomeRotulo, const QString &rotulo, QWidget *campo);
    QDoubleSpinBox *medida(const char *nome, double minimo, double maximo, int decimais);
    QPushButton *botaoCor(const char *nome);
    void mostraElemento(const Elemento *e);
    // Pushes the change of the shown element made by `muda`, kept inside
    // its band.
    void altera(const std::function<void(Elemento &)> &muda);
    // Asks for a colour for the property `acesso` gives of the element.
    void escolheCor(const std::function<Cor &(Elemento &)> &acesso, const QString &titulo);
    void alteraAltura(TipoBanda banda, double altura);
};

} // namespace niv
