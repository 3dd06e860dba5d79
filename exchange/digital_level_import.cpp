#include "exchange/digital_level_import.h"

#include "exchange/download_file.h"
#include "exchange/file_commands.h"
#include "exchange/gsi_raw_import.h"
#include "exchange/sprinter_gsi_import.h"
#include "exchange/sprinter_text_import.h"
#include "exchange/stretch_selection.h"
#include "fieldbook/field_book.h"
#include "fieldbook/platform.h"

#include <algorithm>

namespace niv {

void arquivoraw1click(TCaderneta &c)
{
    ImportaNivelDigital(c);
}

void ImportaNivelDigital(TCaderneta &c)
{
    // The import replaces the book: its changes may be saved first, and
    // Cancel leaves it as it is.
    if (!PerguntaSalvar(c))
        return;
    c.NovoNivelamento();
    c.ArquivoGSI2 = false;
    c.ArquivoTXT = false;
    TForm2 dialogo(c);

    if (!c.plataforma().AbreArquivo(c.od2))
        return;
    const QString arquivo = c.od2.fileName;
    dialogo.re2 = CarregaDescarga(arquivo);

    if (arquivo.right(4).toUpper() == u".TXT") {
        c.ArquivoTXT = true;
        dialogo.Button4.enabled = false;
        dialogo.Button5.enabled = false;
    }
    if (arquivo.right(5).toUpper() == u".GSI2")
        c.ArquivoGSI2 = true;

    c.plataforma().MostraJanela(dialogo);
    // However the dialog ended, it has closed.
    dialogo.FormClose();
    if (c.ImportacaoCancelada == 1) {
        c.ImportacaoCancelada = 0;
        return;
    }

    c.SetItemIndex(c.TipoImportacao);
    c.NomeArquivo = arquivo.left(std::max<qsizetype>(arquivo.size() - 4, 0)) + u'_'
                    + dialogo.Label2.caption + QStringLiteral(".niv");
    c.Caption = QStringLiteral("Nivelamento Geométrico - ") + c.NomeArquivo;
    if (TemVanteBruto(dialogo.re2))
        c.ArquivoGSI2 = false;

    if (c.ArquivoTXT)
        ImportaSprinterTexto(c, dialogo.re2);
    else if (c.ArquivoGSI2)
        ImportaSprinterGSI(c, dialogo.re2);
    else
        ImportaGSIBruto(c, dialogo.re2);

    c.sg1.SetRowCount(c.sg1.RowCount() + 1);
    c.Calcula();
}

} // namespace niv
