/*
 * Sets up the state both S8 export dialogs start from and the handlers they share. The path in
 * Edit1 drives Button2, and the save dialog fills Edit1. Exporta resolves the path, asks whether
 * an existing file may be replaced, lets the caller write, then marks the dialog closed.
 */
#include "exchange/s8_export_dialog.h"

#include "base/number_text.h"
#include "exchange/niv_file.h"

namespace niv {

DialogoExportacaoS8::DialogoExportacaoS8(TCaderneta &caderneta, const QString &caption)
    : Caption(caption), m_caderneta(caderneta)
{
    Label1.caption = QStringLiteral("Arquivo");
    Label2.caption = QStringLiteral("Intervalo do Estaqueamento");
    edit2.text = QStringLiteral("20.00");
    // Disabled until Edit1Change sees a path that is not blank.
    Button2.enabled = false;
    sd1.filtro = QStringLiteral("Arquivo Texto (*.txt)|*.txt");
    sd1.extensaoPadrao = QStringLiteral("txt");
}

void DialogoExportacaoS8::Edit1Change()
{
    Button2.enabled = !Apara(Edit1.text).isEmpty();
}

void DialogoExportacaoS8::SpeedButton1Click()
{
    if (!m_destino.Escolhe(m_caderneta, sd1))
        return;
    Edit1.text = sd1.fileName;
    // Called here so that Button2 reflects the chosen path.
    Edit1Change();
}

void DialogoExportacaoS8::cb3Click()
{
    Label2.enabled = cb3.checked;
    edit2.enabled = cb3.checked;
}

void DialogoExportacaoS8::Exporta(const std::function<void(const QString &caminho)> &escreve)
{
    // Resolved from the text as typed, so a relative name lands in the current folder.
    const QString caminho = CaminhoArquivo(m_caderneta, Edit1.text);
    if (!m_destino.Confirma(m_caderneta, Edit1.text))
        return;
    escreve(caminho);
    // Reached only when escreve returns, so an exception from the write leaves the dialog open.
    m_fechado = true;
}

} // namespace niv
