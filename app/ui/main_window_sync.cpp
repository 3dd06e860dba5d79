#include "app/ui/main_window.h"

#include "fieldbook/ui/align_edit.h"
#include "fieldbook/ui/grid_view.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

// Showing the field book: the widgets take the state the rules left.
namespace niv {

namespace {

void defineTexto(QLineEdit *edit, const QString &texto)
{
    // Only a real change is written, so the caret stays where the user left it.
    if (edit->text() != texto)
        edit->setText(texto);
}

void defineRotulo(QLabel *rotulo, const QString &texto)
{
    if (rotulo->text() != texto)
        rotulo->setText(texto);
}

void estadoControle(QWidget *w, const Controle &c)
{
    w->setEnabled(c.enabled);
    w->setVisible(c.visible);
}

} // namespace

void Tnivelquelvar::Sincroniza()
{
    if (!m_modelo1)
        return;
    const TCaderneta &c = *m_caderneta;
    m_sincronizando = true;
    const QWidget *focoAntes = focusWidget();

    setWindowTitle(c.Caption);
    // The header's lines are joined by carriage returns.
    defineRotulo(m_label[1], QString(c.label1.caption).replace(u'\r', u'\n'));
    defineRotulo(m_label[4], c.label4.caption);
    defineRotulo(m_label[6], c.label6.caption);
    defineRotulo(m_label[7], c.label7.caption);
    defineRotulo(m_label[8], c.label8.caption);
    estadoControle(m_label[4], c.label4);
    estadoControle(m_label[5], c.label5);
    estadoControle(m_label[10], c.label10);

    // The mode: fixed once the grids hold rows, whatever brought them.
    m_rg1->setEnabled(c.ModoLivre());
    if (c.ItemIndex() >= 0 && c.ItemIndex() < 3) {
        m_rg1Itens->button(c.ItemIndex())->setChecked(true);
    } else if (QAbstractButton *marcado = m_rg1Itens->checkedButton()) {
        m_rg1Itens->setExclusive(false);
        marcado->setChecked(false);
        m_rg1Itens->setExclusive(true);
    }

    defineTexto(m_edit1, c.edit1.text);
    defineTexto(m_edit2, c.edit2.text);
    defineTexto(m_edit3, c.edit3.text);
    defineTexto(m_edit6, c.edit6.text);
    defineTexto(m_edit4, c.edit4.text);
    defineTexto(m_edit10, c.edit10.text);
    estadoControle(m_edit1, c.edit1);
    estadoControle(m_edit2, c.edit2);
    estadoControle(m_edit3, c.edit3);
    estadoControle(m_edit6, c.edit6);
    estadoControle(m_edit4, c.edit4);
    estadoControle(m_edit10, c.edit10);

    const std::pair<QCheckBox *, const CheckBox *> caixas[] = {
        {m_cb1, &c.cb1}, {m_cb2, &c.cb2}, {m_cb3, &c.cb3}, {m_cbest, &c.cbest}, {m_cbest2, &c.cbest2}};
    for (const auto &[caixa, estado] : caixas) {
        caixa->setChecked(estado->checked);
        estadoControle(caixa, *estado);
    }

    // The station list.
    QStringList itens;
    for (int i = 0; i < m_lista->count(); ++i)
        itens.append(m_lista->itemText(i));
    if (itens != c.lista.items) {
        m_lista->clear();
        m_lista->addItems(c.lista.items);
    }
    // The item the text names is the current one; a text of its own names none.
    const int indice = int(c.lista.items.indexOf(c.lista.text));
    if (m_lista->currentIndex() != indice)
        m_lista->setCurrentIndex(indice);
    if (m_lista->currentText() != c.lista.text)
        m_lista->setEditText(c.lista.text);
    estadoControle(m_lista, c.lista);
    estadoControle(m_bt1, c.bt1);
    estadoControle(m_bt2, c.bt2);

    for (int i = 0; i < 4; ++i)
        defineRotulo(m_paineis[i], c.sb1.panels[size_t(i)]);

    // The panels: the top one's height is the field book's; the second
    // three-thread box and its hint stand in for the bottom panel's.
    m_groupbox1->setFixedHeight(c.groupbox1.height);
    estadoControle(m_gb4, c.gb4);
    m_cbest2->setVisible(c.cbest2.visible && !c.gb4.visible);
    m_label[12]->setVisible(!c.gb4.visible);

    findChild<QAction *>(QStringLiteral("perfilautodesks81"))->setEnabled(c.perfilautodesks81.enabled);
    findChild<QAction *>(QStringLiteral("exportarseesautodesks81"))
        ->setEnabled(c.exportarseesautodesks81.enabled);
    findChild<QAction *>(QStringLiteral("ap1"))->setEnabled(c.ap1.enabled);
    findChild<QAction *>(QStringLiteral("il1"))->setEnabled(c.il1.enabled);
    findChild<QAction *>(QStringLiteral("menuitem1"))->setEnabled(c.menuitem1.enabled);
    findChild<QAction *>(QStringLiteral("menuitem2"))->setEnabled(c.menuitem2.enabled);

    m_sg1->setVisible(c.sg1.visible);
    m_sg2->setVisible(c.sg2.visible);
    m_sg1->Sincroniza();
    m_sg2->Sincroniza();
    m_modelo3->Atualiza();

    // A control disabled or hidden here under the focus (the mode buttons
    // once a book is opened) leaves the window without one: the grid in
    // view takes it, so that typing goes on there.
    if (focoAntes && !focusWidget()) {
        if (VisaoGrade *grade = m_sg1->isVisible() ? m_sg1 : m_sg2->isVisible() ? m_sg2 : nullptr)
            grade->setFocus(Qt::OtherFocusReason);
    }

    m_sincronizando = false;
}

} // namespace niv
