/*
 * Brings the book's texts to the rules the book file keeps and gathers what changed into one
 * AjustesTexto, with each change named by where the user finds it. AjustaCaderneta goes over the
 * header edits, the current station name, the station list and both grids. AjustaLinhas checks
 * each cell against the field of its column and hands only refused cells to the adjuster.
 * InformaAjustes then shows the collected changes in one box, and TextoRecusado and TextoAceito
 * set or clear the status bar's refusal reason.
 */
#include "fieldbook/book_texts.h"

#include "base/dictionary.h"
#include "base/number_text.h"
#include "base/text_helpers.h"
#include "fieldbook/field_book.h"
#include "fieldbook/platform.h"
#include "fieldbook/station_blocks.h"

#include <algorithm>

namespace niv {

namespace {

// A caption as the name of a field in the message ("Estaca:" gives "Estaca").
QString rotulo(const QString &texto)
{
    // Translated first, then the colon is dropped, so a translation that keeps its colon loses it
    // too.
    QString nome = Traduz(texto);
    if (nome.endsWith(u':'))
        nome.chop(1);
    return nome;
}

QString nomeColuna(const TCaderneta &c, const Grade &g, int coluna, bool secaoGuardada)
{
    if (coluna == col::FioSuperior)
        return Traduz(QStringLiteral("Fio Superior"));
    if (coluna == col::FioInferior)
        return Traduz(QStringLiteral("Fio Inferior"));
    // A stored section row holds the section grid's columns.
    if (secaoGuardada) {
        // A stored section row keeps its altitude in the Altitude column but takes the section
        // grid's AltitudeSecao caption; a column sg2 lacks falls back to the shown grid's header.
        const int daSecao = coluna == col::Altitude ? col::AltitudeSecao : coluna;
        if (daSecao < c.sg2.ColCount())
            return c.sg2.Cells(daSecao, 0);
    }
    return g.Cells(coluna, 0);
}

// Where a cell is, as the user finds it: the row of the grid shown, or, for
// a section stored in sg1, its station and its row in that section.
QString ondeNaGrade(const TCaderneta &c, const Grade &g, int linha, int coluna)
{
    QString estaca;
    int linhaDaSecao = linha;
    bool guardada = false;
    // sg2 holds only the current station's section, so its station is EstacaAtual.
    if (&g == &c.sg2) {
        estaca = c.EstacaAtual;
    } else if (c.ItemIndex() == SecoesTransversais) {
        // Walks up to the nearest station header above the row: with a header at row 5, a cell in
        // row 8 is row 3 of that station's section.
        int cabecalho = linha;
        while (cabecalho > 0 && !EhCabecalhoEstaca(g, cabecalho))
            --cabecalho;
        if (cabecalho > 0) {
            guardada = true;
            estaca = Apara(g.Cells(col::NomeMira, cabecalho));
            linhaDaSecao = linha - cabecalho;
        }
    }
    // A stored section's header row: its station name is the text itself.
    if (guardada && linhaDaSecao == 0 && coluna == col::NomeMira)
        return rotulo(QStringLiteral("Estaca:"));
    QString onde;
    if (!estaca.isEmpty())
        onde = rotulo(QStringLiteral("Estaca:")) + u' ' + estaca;
    // A stored section's header row is named by its station alone, with no row or column.
    if (guardada && linhaDaSecao == 0)
        return onde;
    if (!onde.isEmpty())
        onde += QStringLiteral(", ");
    // Gives, for instance, "Estaca 12, Linha 3, " and the column's caption, in whatever form
    // Traduz returns.
    return onde + FormataMensagem(Traduz(QStringLiteral("Linha %s")), QString::number(linhaDaSecao))
           + QStringLiteral(", ") + nomeColuna(c, g, coluna, guardada);
}

void ajustaEdit(Edit &edit, CampoTexto campo, const QString &nome, AjustesTexto &ajustes)
{
    ajustes.Ajusta(edit.text, campo, [&] { return rotulo(nome); });
}

} // namespace

CampoTexto CampoDaColuna(int coluna)
{
    switch (coluna) {
    case col::Visada:
        return CampoTexto::Visada;
    case col::NomeMira:
        return CampoTexto::NomePonto;
    case col::Observacoes:
        return CampoTexto::Observacoes;
    default:
        return CampoTexto::Numero;
    }
}

void AjustaLinhas(const TCaderneta &c, Grade &g, int topo, int base, AjustesTexto &ajustes)
{
    // Row 0 is the caption row, so the range starts at 1 at the earliest and stops at the grid's
    // last row.
    for (int r = std::max(topo, 1); r <= base && r < g.RowCount(); ++r) {
        const Grade::Linha &linha = g.LinhaInteira(r);
        for (int coluna = 0; coluna < Grade::Colunas; ++coluna) {
            const CampoTexto campo = CampoDaColuna(coluna);
            // A cell that passes is left alone, so only refused cells are rewritten.
            if (ConfereTexto(linha[size_t(coluna)], campo).motivo == Recusa::Nenhum)
                continue;
            QString texto = linha[size_t(coluna)];
            // The place is passed as a lambda, so its text is built only when Ajusta calls it.
            ajustes.Ajusta(texto, campo, [&] { return ondeNaGrade(c, g, r, coluna); });
            g.SetCells(coluna, r, texto);
        }
    }
}

void AjustaCaderneta(TCaderneta &c, AjustesTexto &ajustes)
{
    ajustaEdit(c.edit1, CampoTexto::Linha, QStringLiteral("Cliente"), ajustes);
    ajustaEdit(c.edit2, CampoTexto::Linha, QStringLiteral("Obra"), ajustes);
    ajustaEdit(c.edit3, CampoTexto::Linha, QStringLiteral("Trecho"), ajustes);
    ajustaEdit(c.edit10, CampoTexto::Intervalo, QStringLiteral("Intervalo do Estaqueamento"), ajustes);
    ajustaEdit(c.edit4, CampoTexto::Linha, QStringLiteral("Cota de Fechamento"), ajustes);
    ajustaEdit(c.edit6, CampoTexto::Numero, QStringLiteral("Altitude no Eixo:"), ajustes);

    // The current station's section is out of sg1: its name is told here;
    // the list's items follow the names of their blocks.
    ajustes.Ajusta(c.EstacaAtual, CampoTexto::NomeEstaca, [] { return rotulo(QStringLiteral("Estaca:")); });
    // The list's text is brought to the rules without a line in the message.
    if (ConfereTexto(c.lista.text, CampoTexto::NomeEstaca).motivo != Recusa::Nenhum)
        c.lista.text = AjustaTexto(c.lista.text, CampoTexto::NomeEstaca);
    const bool itensGuardados = std::all_of(c.lista.items.cbegin(), c.lista.items.cend(), [](const QString &i) {
        return ConfereTexto(i, CampoTexto::NomeEstaca).motivo == Recusa::Nenhum;
    });
    // Clear also empties the text, so it is kept and put back; AddStrings sorts the adjusted items
    // case-insensitively into the emptied list.
    if (!itensGuardados) {
        QStringList itens = c.lista.items;
        for (QString &item : itens)
            item = AjustaTexto(item, CampoTexto::NomeEstaca);
        const QString texto = c.lista.text;
        c.lista.Clear();
        c.lista.AddStrings(std::move(itens));
        c.lista.text = texto;
    }

    AjustaLinhas(c, c.sg1, 1, c.sg1.RowCount() - 1, ajustes);
    AjustaLinhas(c, c.sg2, 1, c.sg2.RowCount() - 1, ajustes);
}

void TCaderneta::TextoRecusado(const QString &motivo)
{
    // Panel 2 holds only the refusal reason; TextoAceito clears it.
    sb1.panels[2] = motivo;
}

void TCaderneta::TextoAceito()
{
    sb1.panels[2].clear();
}

void InformaAjustes(Plataforma &plataforma, const AjustesTexto &ajustes)
{
    // Nothing is shown when no text changed.
    if (!ajustes.Vazio())
        plataforma.MostraInformacao(Traduz(QStringLiteral("Nivelamento Geométrico")), ajustes.Mensagem());
}

} // namespace niv
