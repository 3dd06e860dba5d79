#pragma once

#include "app/help_bridge.h"
#include "app/ui/qt_platform.h"
#include "app/ui/window_view.h"
#include "fieldbook/field_book.h"

#include <QComboBox>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace niv {

class JanelaEstadia;

// The station box: an editable combo box that tells the window when its list
// is about to open; the list opens only when that event went well.
class CaixaEstacoes : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;
    std::function<bool()> abrindoLista;
    void showPopup() override;
};

class ModeloGrade;
class TAlignEdit;
class VisaoGrade;

// The main window "nivelquelvar": a view of the field book it owns. Every
// user event runs the field book's routine for it through the guarded call,
// and then the window shows the field book's state again.
class Tnivelquelvar : public QMainWindow
{
    Q_OBJECT

public:
    explicit Tnivelquelvar(QWidget *parent = nullptr);
    ~Tnivelquelvar() override;

    TCaderneta &caderneta() { return *m_caderneta; }
    PlataformaQt &plataforma() { return m_plataforma; }
    VistaQt &vista() { return m_vista; }
    // The help bridge, the program's help handler while the window exists.
    TdmHTMLHelp &ajuda() { return m_ajuda; }

    // The help context of the main window; its controls carry none.
    static constexpr int ContextoAjuda = 112;

    // Shows the field book's state in the widgets.
    void Sincroniza();
    // Runs one event of the window and shows its outcome; false when the
    // event ended with an error (already reported).
    bool Executa(const std::function<void()> &evento);

    VisaoGrade *GradeVisual(const QString &nome) const;
    // The stadia-thread dialog, created with the window and kept.
    JanelaEstadia *Estadia() const { return m_estadia; }

protected:
    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void changeEvent(QEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void criaMenus();
    void criaPainelSuperior(QWidget *centro);
    void criaGrades(QWidget *centro);
    void criaPainelInferior(QWidget *centro);
    void criaBarraDeEstado();
    void ordemDeTabulacao();
    void ligaControles();
    void ligaGrade(VisaoGrade *visao, Grade &grade, QMenu *popup);
    void ligaMenus();
    bool teclaDeControle(QWidget *controle, QKeyEvent *evento);
    bool pedeAjuda(QObject *objeto);
    // Runs a control's exit as the focus leaves it; false when it was
    // refused, and the focus then goes back to the control.
    bool saidaDeControle(QWidget *controle, const std::function<void()> &rotina);
    // The grid (sg1 or sg2) that holds a widget, if any.
    VisaoGrade *gradeDe(QObject *objeto) const;
    // A grid lost the focus to another control of the window.
    void saidaDeGrade(VisaoGrade *grade);
    QString nomeDoControle(QWidget *w) const;
    QAction *acao(QMenu *menu, const char *nome, const QString &texto);

    PlataformaQt m_plataforma;
    VistaQt m_vista;
    TdmHTMLHelp m_ajuda;
    std::unique_ptr<TCaderneta> m_caderneta;
    bool m_mostrada = false;
    bool m_sincronizando = false;
    bool m_devolvendoFoco = false;
    // The control whose exit was refused, until the focus is back on it.
    QPointer<QWidget> m_saidaRecusada;

    QGroupBox *m_groupbox1 = nullptr;
    QGroupBox *m_groupbox2 = nullptr;
    QGroupBox *m_groupbox3 = nullptr;
    QGroupBox *m_gb4 = nullptr;
    QGroupBox *m_rg1 = nullptr;
    QButtonGroup *m_rg1Itens = nullptr;
    QLabel *m_label[13] = {};
    QLineEdit *m_edit1 = nullptr;
    QLineEdit *m_edit2 = nullptr;
    QLineEdit *m_edit3 = nullptr;
    QLineEdit *m_edit6 = nullptr;
    TAlignEdit *m_edit4 = nullptr;
    TAlignEdit *m_edit10 = nullptr;
    QCheckBox *m_cb1 = nullptr;
    QCheckBox *m_cb2 = nullptr;
    QCheckBox *m_cb3 = nullptr;
    QCheckBox *m_cbest = nullptr;
    QCheckBox *m_cbest2 = nullptr;
    QComboBox *m_lista = nullptr;
    QPushButton *m_bt1 = nullptr;
    QPushButton *m_bt2 = nullptr;
    ModeloGrade *m_modelo1 = nullptr;
    ModeloGrade *m_modelo2 = nullptr;
    ModeloGrade *m_modelo3 = nullptr;
    VisaoGrade *m_sg1 = nullptr;
    VisaoGrade *m_sg2 = nullptr;
    VisaoGrade *m_sg3 = nullptr;
    QLabel *m_paineis[4] = {};
    QMenu *m_pm1 = nullptr;
    QMenu *m_pm2 = nullptr;
    JanelaEstadia *m_estadia = nullptr;
};

} // namespace niv
