/*
 * Lays out the S8 profile export window over a TForm7: the file row, two check boxes, a distance
 * field and the Exportar button. Each widget is bound to a TForm7 member and, where the form has
 * one, its handler. After every handler mostraEstado copies the form's state into these widgets,
 * and the window closes once the form reports Fechado.
 */
#include "exchange/ui/s8_profile_window.h"

#include "exchange/s8_profile_dialog.h"
#include "fieldbook/ui/align_edit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace niv {

JanelaPerfilS8::JanelaPerfilS8(TForm7 &formulario, Plataforma &plataforma, QWidget *parent)
    : JanelaExportacaoS8(plataforma, QStringLiteral("Form7"), formulario.Caption, parent),
      m_form(formulario)
{
    TForm7 &f = m_form;
    linhaArquivo(f.Edit1, [&f] { f.Edit1Change(); }, [&f] { f.SpeedButton1Click(); });
    m_cb1 = caixa("cb1", QStringLiteral("Incluir nome do ponto no arquivo"), f.cb1,
                  [&f] { f.cb1Click(); });
    m_cb3 = caixa("cb3", QStringLiteral("Converter nome de ponto para progressiva"), f.cb3,
                  [&f] { f.cb3Click(); });
    m_edit2 = campo("Label2", f.Label2.caption, "edit2", f.edit2, &m_label2);
    m_edit2->SetEntrada(enDistancia);
    m_edit2->SetAlignment(Qt::AlignCenter);
    botaoExportar([&f] { f.Button2Click(); });

    // The tab order differs from the row order: Exportar follows the distance field, then the
    // boxes come bottom to top.
    setTabOrder(m_edit1, m_edit2);
    setTabOrder(m_edit2, m_button2);
    setTabOrder(m_button2, m_cb3);
    setTabOrder(m_cb3, m_cb1);
    // The state is shown before the size is fixed, so the fixed size comes from the initial texts
    // and enabled states.
    sincroniza();
    setFixedSize(sizeHint());
}

void JanelaPerfilS8::mostraEstado()
{
    mostraArquivo(m_form.Edit1, m_form.Button2);
    mostra(m_cb1, m_form.cb1);
    mostra(m_cb3, m_form.cb3);
    mostra(m_edit2, m_form.edit2);
    m_label2->setEnabled(m_form.Label2.enabled);
}

bool JanelaPerfilS8::encerrado() const
{
    return m_form.Fechado();
}

} // namespace niv
