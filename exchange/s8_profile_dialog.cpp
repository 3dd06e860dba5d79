/*
 * Ties the profile dialog to BytesPerfilS8. The check boxes and the interval become
 * OpcoesPerfilS8, and the shared Exporta writes the bytes to the chosen path.
 */
#include "exchange/s8_profile_dialog.h"

#include "base/text_file.h"
#include "exchange/s8_profile_export.h"
#include "fieldbook/field_book.h"
#include "fieldbook/platform.h"

namespace niv {

TForm7::TForm7(TCaderneta &caderneta)
    : DialogoExportacaoS8(caderneta,
                          QStringLiteral("Exportação de arquivos de perfil para formato Autodesk S8"))
{
    // The interval is offered only with cb3, and cb3 only with cb1.
    Label2.enabled = false;
    edit2.enabled = false;
    cb3.enabled = false;
}

void TForm7::cb1Click()
{
    // Keeps converteNome from being set without incluiNome.
    cb3.checked = false;
    cb3.enabled = cb1.checked;
}

void TForm7::Button2Click()
{
    OpcoesPerfilS8 opcoes;
    opcoes.incluiNome = cb1.checked;
    opcoes.converteNome = cb3.checked;
    opcoes.intervalo = edit2.text;
    Exporta([&](const QString &caminho) {
        GravaBytesArquivo(caminho, BytesPerfilS8(caderneta().sg1, opcoes));
    });
}

void perfilautodesks81click(TCaderneta &c)
{
    TForm7 form7(c);
    c.plataforma().MostraJanela(form7);
}

} // namespace niv
