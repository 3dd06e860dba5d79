/*
 * Lays out the S8 cross-section export window over a TForm6: the file row, a surface-name field
 * with a note line under it, one check box, a distance field and the Exportar button. Each widget
 * is bound to a TForm6 member and handler. After every handler mostraEstado copies the form's
 * state into these widgets, and the window closes once the form reports Fechado.
 */
#include "exchange/ui/s8_section_window.h"

#include "base/ui/text_guard.h"
#include "exchange/s8_section_dialog.h"
#include "fieldbook/ui/align_edit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace niv {

JanelaSecoesS8::JanelaSecoesS8(TForm6 &formulario, Plataforma &plataforma, QWidget *parent)
    : JanelaExportacaoS8(plataforma, QStringLiteral("Form6"), formulario.Caption, parent),
      m_form(formulario)
{
    TForm6 &f = m_form;
    linhaArquivo(f.Edit1, [&f] { f.Edit1Change(); }, [&f] { f.SpeedButton1Click(); });
    m_edit10 = campo("Label10", f.Label10.caption, "edit10", f.edit10);
    m_edit10->SetEntrada(enString);
    m_edit10->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The surface name is a line of the exported file; why a key is
    // refused shows under it.
    auto *aviso = new QLabel(this);
    aviso->setObjectName(QStringLiteral("aviso"));
    // The note takes columns 1 and 2 of a row of its own, directly under edit10.
    m_layout->addWidget(aviso, m_layout->rowCount(), 1, 1, 2);
    // GuardaCampoDialogo ties edit10 to the single-line text rule and writes the reason for a
    // refused key into aviso.
    GuardaCampoDialogo(m_edit10, CampoTexto::Linha, aviso);
    m_cb3 = caixa("cb3", QStringLiteral("Converter nome de estaca para progressiva"), f.cb3,
                  [&f] { f.cb3Click(); });
    m_edit2 = campo("Label2", f.Label2.caption, "edit2", f.edit2, &m_label2);
    m_edit2->SetEntrada(enDistancia);
    m_edit2->SetAlignment(Qt::AlignCenter);
    botaoExportar([&f] { f.Button2Click(); });

    // The tab order runs down the fields to Exportar and ends at the check box, which sits above
    // edit2 on screen.
    setTabOrder(m_edit1, m_edit10);
    setTabOrder(m_edit10, m_edit2);
    setTabOrder(m_edit2, m_button2);
    setTabOrder(m_button2, m_cb3);
    // The state is shown before the size is fixed, so the fixed size comes from the initial texts
    // and enabled states.
    sincroniza();
    setFixedSize(sizeHint());
}

void JanelaSecoesS8::mostraEstado()
{
    mostraArquivo(m_form.Edit1, m_form.Button2);
    mostra(m_edit10, m_form.edit10);
    mostra(m_cb3, m_form.cb3);
    mostra(m_edit2, m_form.edit2);
    m_label2->setEnabled(m_form.Label2.enabled);
}

bool JanelaSecoesS8::encerrado() const
{
    return m_form.Fechado();
}

} // namespace niv
