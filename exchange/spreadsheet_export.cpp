#include "exchange/spreadsheet_export.h"

#include "base/dictionary.h"
#include "base/text_file.h"
#include "base/text_helpers.h"
#include "exchange/export_file.h"
#include "exchange/niv_file.h"
#include "exchange/stored_section_export.h"
#include "fieldbook/field_book.h"
#include "fieldbook/platform.h"

#include <array>

namespace niv {

namespace {

struct Coluna
{
    int celula;
    int decimais;
    const char *cabecalho;
};

constexpr std::array<Coluna, 9> colunas{{
    {col::NomeMira, 0, "Ponto Visado"},
    {col::MiraRe, 5, "Fio Ré"},
    {col::MiraInterm, 5, "Fio Interm."},
    {col::MiraVante, 5, "Fio Vante"},
    {col::DistParcial, 2, "Dist. Parcial"},
    {col::Progressiva, 2, "Progressiva"},
    {col::Altitude, 5, "Altitude"},
    {col::Correcao, 5, "Correção"},
    {col::AltCorrigida, 5, "Alt. Corrigida"},
}};

constexpr int largura = 10;

QString tr(const char *texto)
{
    return Traduz(QString::fromUtf8(texto));
}

QString tipoDoLivro(int modo)
{
    switch (modo) {
    case ReVante:
        return tr("Ré-Vante");
    case SecoesTransversais:
        return tr("Seções Transversais");
    default:
        return tr("Ré-Vante-Vante-Ré");
    }
}

} // namespace

QByteArray BytesPlanilha(const TCaderneta &c, const QString &caminho)
{
    const QString fim = QStringLiteral("\r\n");
    QString texto;
    const Grade &g = c.sg1;
    // Header and one 98-character line per row and the one past the last.
    texto.reserve(1024 + qsizetype(g.RowCount() + 1) * 100);
    texto += tr("Arquivo") + QStringLiteral(": ") + caminho + fim;
    texto += tr("Nivelamento Geométrico") + u' ' + tipoDoLivro(c.ItemIndex()) + fim;
    // Texts typed into the book go through SemControles: a pasted line
    // break would split their line.
    texto += tr("Cliente") + QStringLiteral(": ") + SemControles(c.edit1.text) + fim;
    texto += tr("Obra") + u' ' + SemControles(c.edit2.text) + fim;
    texto += tr("Trecho") + QStringLiteral(": ") + SemControles(c.edit3.text) + fim;
    texto += c.label6.caption + fim;
    texto += c.label7.caption + fim;
    texto += c.label8.caption + fim;
    texto += tr("Nivelamento") + u' '
             + (c.cb1.checked ? tr("Compensado") : tr("Não Compensado")) + fim;
    texto += tr("Cota de Fechamento") + QStringLiteral(": ") + SemControles(c.edit4.text) + fim;
    texto += fim;
    for (size_t i = 0; i < colunas.size(); ++i) {
        if (i > 0)
            texto += u'\t';
        texto += tr(colunas[i].cabecalho);
    }
    texto += fim;

    // Rows 1 to RowCount: the one just past the last data row reads as
    // blank cells and gives a line of blank fields.
    for (int r = 1; r <= g.RowCount(); ++r) {
        for (size_t i = 0; i < colunas.size(); ++i) {
            if (i > 0)
                texto += u'\t';
            texto += SemControles(FormataCampo(g.Cells(colunas[i].celula, r), largura, 1, colunas[i].decimais));
        }
        texto += fim;
    }
    return CodificaWindows1252(texto);
}

void planilhaexcell1click(TCaderneta &c)
{
    if (!c.plataforma().SalvaArquivo(c.sd2))
        return;
    c.sd2.fileName = c.sd2.ComExtensao(c.sd2.fileName);
    const QString caminho = CaminhoArquivo(c, c.sd2.fileName);
    if (!ConfirmaDestino(c, caminho))
        return;
    QByteArray bytes;
    if (c.ItemIndex() == SecoesTransversais) {
        // The section being edited belongs in the file too: it is stored with
        // the others in station order, in memory only, as saving would.
        ComSecaoGuardada(
            c,
            [&c] {
                c.GuardaSecao();
                c.ListaEstacas();
                c.OrdenaBlocosEstacas();
            },
            [&] { bytes = BytesPlanilha(c, c.sd2.fileName); });
    } else {
        bytes = BytesPlanilha(c, c.sd2.fileName);
    }
    GravaBytesArquivo(caminho, bytes);
}

} // namespace niv
