#include "exchange/digital_level_import.h"

#include "base/dictionary.h"
#include "base/text_helpers.h"
#include "exchange/download_file.h"
#include "exchange/file_commands.h"
#include "exchange/gsi_raw_import.h"
#include "exchange/gsi_words.h"
#include "exchange/sprinter_gsi_import.h"
#include "exchange/sprinter_text_import.h"
#include "exchange/stretch_selection.h"
#include "fieldbook/book_texts.h"
#include "fieldbook/field_book.h"
#include "fieldbook/platform.h"

#include <QFileInfo>

#include <algorithm>

namespace niv {

namespace {

bool textoSprinter(const QString &arquivo)
{
    return arquivo.right(4).toUpper() == u".TXT";
}

// Whether some line of the download is one the import takes something from.
// A GSI file may be read by either GSI branch: a ".gsi2" name with raw
// readings in it goes the raw way.
bool temLeituras(const QStringList &linhas, bool texto)
{
    if (texto)
        return std::any_of(linhas.cbegin(), linhas.cend(), LinhaTextoLegivel);
    return std::any_of(linhas.cbegin(), linhas.cend(), [](const QString &l) {
        return LinhaBrutaLegivel(l) || LinhaSprinterLegivel(l);
    });
}

// What the user is told about a download with nothing to import: what the
// file is, and for a GSI file what the level must record for the import to
// read it.
QString mensagemSemLeituras(const QString &arquivo, const QStringList &linhas, bool texto)
{
    const QString nome = QFileInfo(arquivo).fileName();
    if (texto)
        return FormataMensagem(
            Traduz(QStringLiteral("O arquivo %s não tem leituras no formato de texto do nível Sprinter.")),
            nome);
    // GSI-16 words are 24 characters and every block opens with "*".
    const bool gsi16 = std::any_of(linhas.cbegin(), linhas.cend(),
                                   [](const QString &l) { return l.startsWith(u'*'); });
    if (gsi16)
        return FormataMensagem(
            Traduz(QStringLiteral("O arquivo %s está gravado em GSI-16 e não tem leituras no formato "
                                  "GSI-8, o único que o programa importa. Configure o nível para "
                                  "gravar os dados em GSI-8 e descarregue o arquivo novamente.")),
            nome);
    return FormataMensagem(
        Traduz(QStringLiteral("O arquivo %s não tem leituras no formato GSI-8, o único que o programa "
                              "importa. Configure o nível para gravar os dados em GSI-8 e "
                              "descarregue o arquivo novamente.")),
        nome);
}

} // namespace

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
    if (!c.plataforma().AbreArquivo(c.od2)) {
        // Choosing no file still ends with the new book the command starts.
        c.NovoNivelamento();
        return;
    }
    const QString arquivo = c.od2.fileName;
    // A download that cannot be read, or holds nothing to import, leaves
    // the open book as it was.
    QStringList linhas = CarregaDescarga(arquivo);
    const bool texto = textoSprinter(arquivo);
    if (!temLeituras(linhas, texto)) {
        c.plataforma().MostraErro(mensagemSemLeituras(arquivo, linhas, texto));
        return;
    }

    c.NovoNivelamento();
    c.ArquivoGSI2 = false;
    c.ArquivoTXT = false;
    TForm2 dialogo(c);
    dialogo.re2 = std::move(linhas);
    if (texto) {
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
    // A file of that name may be a book saved from an earlier import of the
    // same stretch: the name stands only once the user saves under it.
    c.NomeSugerido = true;
    // The imported book exists only in the window until it is written: the
    // commands that would discard it ask to save it first.
    c.Salvo = false;
    if (TemVanteBruto(dialogo.re2))
        c.ArquivoGSI2 = false;

    std::optional<qsizetype> outraLinha;
    if (c.ArquivoTXT)
        ImportaSprinterTexto(c, dialogo.re2);
    else if (c.ArquivoGSI2)
        ImportaSprinterGSI(c, dialogo.re2);
    else
        outraLinha = ImportaGSIBruto(c, dialogo.re2);
    // A download's names may be longer than the book keeps, or hold
    // characters it does not: they are brought to the book's rules now.
    AjustesTexto ajustes;
    AjustaLinhas(c, c.sg1, 1, c.sg1.RowCount() - 1, ajustes);
    InformaAjustes(c.plataforma(), ajustes);

    c.sg1.SetRowCount(c.sg1.RowCount() + 1);
    c.Calcula();
    if (outraLinha)
        c.plataforma().MostraErro(FormataMensagem(
            Traduz(QStringLiteral("O trecho tem outra linha de nivelamento, iniciada no ponto %s: só "
                                  "as leituras antes dela foram importadas. Escolha cada trecho "
                                  "separadamente.")),
            LimpaIdPonto(dialogo.re2[*outraLinha].mid(7, 9))));
}

} // namespace niv
