#include "exchange/s8_profile_dialog.h"

#include "base/number_text.h"
#include "base/text_file.h"
#include "exchange/export_file.h"
#include "exchange/s8_profile_export.h"
#include "fieldbook/field_book.h"
#include "fieldbook/platform.h"

namespace niv {

TForm7::TForm7(TCaderneta &caderneta) : m_caderneta(caderneta)
{
    Caption = QStringLiteral("Exportação de arquivos de perfil para formato Autodesk S8");
    Label1.caption = QStringLiteral("Arquivo");
    Label2.caption = QStringLiteral("Intervalo do Estaqueamento");
    Label2.enabled = false;
    edit2.text = QStringLiteral("20.00");
    edit2.enabled = false;
    cb3.enabled = false;
    Button2.enabled = false;
    sd1.filtro = QStringLiteral("Arquivo Texto (*.txt)|*.txt");
    sd1.extensaoPadrao = QStringLiteral("txt");
}

void TForm7::Edit1Change()
{
    Button2.enabled = !Apara(Edit1.text).isEmpty();
}

void TForm7::SpeedButton1Click()
{
    if (!m_destino.Escolhe(m_caderneta, sd1))
        return;
    Edit1.text = sd1.fileName;
    Edit1Change();
}

void TForm7::cb1Click()
{
    cb3.checked = false;
    cb3.enabled = cb1.checked;
}

void TForm7::cb3Click()
{
    Label2.enabled = cb3.checked;
    edit2.enabled = cb3.checked;
}

void TForm7::Button2Click()
{
    const QString caminho = CaminhoExportacao(m_caderneta, Edit1.text);
    if (!m_destino.Confirma(m_caderneta, Edit1.text))
        return;
    OpcoesPerfilS8 opcoes;
    opcoes.incluiNome = cb1.checked;
    opcoes.converteNome = cb3.checked;
    opcoes.intervalo = edit2.text;
    GravaBytesArquivo(caminho, BytesPerfilS8(m_caderneta.sg1, opcoes));
    m_fechado = true;
}

void perfilautodesks81click(TCaderneta &c)
{
    TForm7 form7(c);
    c.plataforma().MostraJanela(form7);
}

} // namespace niv
