#include "exchange/s8_section_dialog.h"

#include "base/number_text.h"
#include "base/text_file.h"
#include "exchange/export_file.h"
#include "exchange/s8_section_export.h"
#include "exchange/section_saving.h"
#include "exchange/stored_section_export.h"
#include "fieldbook/field_book.h"
#include "fieldbook/platform.h"

namespace niv {

TForm6::TForm6(TCaderneta &caderneta) : m_caderneta(caderneta)
{
    Caption = QStringLiteral("Exportação de arquivos de seção para formato Autodesk S8");
    Label1.caption = QStringLiteral("Arquivo");
    Label10.caption = QStringLiteral("Nome da Superfície");
    Label2.caption = QStringLiteral("Intervalo do Estaqueamento");
    edit10.text = QStringLiteral("STN");
    edit2.text = QStringLiteral("20.00");
    cb3.checked = true;
    Button2.enabled = false;
    sd1.filtro = QStringLiteral("Arquivo Texto (*.txt)|*.txt");
    sd1.extensaoPadrao = QStringLiteral("txt");
}

void TForm6::Edit1Change()
{
    Button2.enabled = !Apara(Edit1.text).isEmpty();
}

void TForm6::SpeedButton1Click()
{
    if (!m_destino.Escolhe(m_caderneta, sd1))
        return;
    Edit1.text = sd1.fileName;
    Edit1Change();
}

void TForm6::cb3Click()
{
    Label2.enabled = cb3.checked;
    edit2.enabled = cb3.checked;
}

void TForm6::Button2Click()
{
    TCaderneta &c = m_caderneta;
    const QString caminho = CaminhoExportacao(c, Edit1.text);
    if (!m_destino.Confirma(c, Edit1.text))
        return;
    OpcoesSecoesS8 opcoes;
    opcoes.superficie = edit10.text;
    opcoes.converteNome = cb3.checked;
    opcoes.intervalo = edit2.text;
    // The whole file is made before it is written, so an error halfway
    // leaves a former file of that name as it was.
    const auto exporta = [&] { GravaBytesArquivo(caminho, BytesSecoesS8(c.sg1, opcoes)); };
    if (c.ItemIndex() == SecoesTransversais)
        ComSecaoGuardada(c, [&c] { AtualizaSecoes(c); }, exporta);
    else
        exporta();
    m_fechado = true;
}

void exportarseesautodesks81click(TCaderneta &c)
{
    TForm6 form6(c);
    c.plataforma().MostraJanela(form6);
}

} // namespace niv
