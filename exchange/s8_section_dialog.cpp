/*
 * Builds OpcoesSecoesS8 from the dialog and writes BytesSecoesS8 of sg1 through the shared
 * Exporta. In cross-section mode, the write runs inside ComSecaoGuardada, after AtualizaSecoes.
 */
#include "exchange/s8_section_dialog.h"

#include "base/text_file.h"
#include "exchange/s8_section_export.h"
#include "exchange/section_saving.h"
#include "exchange/stored_section_export.h"
#include "fieldbook/field_book.h"
#include "fieldbook/platform.h"

namespace niv {

TForm6::TForm6(TCaderneta &caderneta)
    : DialogoExportacaoS8(caderneta,
                          QStringLiteral("Exportação de arquivos de seção para formato Autodesk S8"))
{
    Label10.caption = QStringLiteral("Nome da Superfície");
    edit10.text = QStringLiteral("STN");
    // Stations are written as chainages by default.
    cb3.checked = true;
}

void TForm6::Button2Click()
{
    TCaderneta &c = caderneta();
    OpcoesSecoesS8 opcoes;
    opcoes.superficie = edit10.text;
    opcoes.converteNome = cb3.checked;
    opcoes.intervalo = edit2.text;
    Exporta([&](const QString &caminho) {
        // Wrapped in a lambda so the same write runs either bare or inside ComSecaoGuardada; the
        // bytes are built only at that moment.
        const auto escreve = [&] { GravaBytesArquivo(caminho, BytesSecoesS8(c.sg1, opcoes)); };
        if (c.ItemIndex() == SecoesTransversais)
            ComSecaoGuardada(c, [&c] { AtualizaSecoes(c); }, escreve);
        else
            escreve();
    });
}

void exportarseesautodesks81click(TCaderneta &c)
{
    TForm6 form6(c);
    c.plataforma().MostraJanela(form6);
}

} // namespace niv
