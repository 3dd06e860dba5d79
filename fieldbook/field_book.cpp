#include "fieldbook/field_book.h"

#include "base/dictionary.h"
#include "base/number_text.h"
#include "base/row_kinds.h"
#include "fieldbook/platform.h"
#include "fieldbook/stadia_dialog.h"

#include <cmath>

namespace niv {

TCaderneta::TCaderneta(Plataforma &plataforma, Vista &vista)
    : estadia(std::make_unique<Testadia>(plataforma)), m_plataforma(plataforma), m_vista(vista)
{
    // The window as designed, before the first reset.
    Caption = QStringLiteral("Nivelamento Geométrico");
    edit10.text = QStringLiteral("20.00");
    edit10.enabled = false;
    label10.enabled = false;
    sg2.visible = false;
    edit6.visible = false;
    label5.visible = false;
    lista.visible = false;
    bt1.visible = false;
    bt2.visible = false;
    label4.caption = QStringLiteral("Trecho");
    label6.caption = QStringLiteral("Comprimento:");
    label7.caption = QStringLiteral("Erro: ");
    label8.caption = QStringLiteral("Precisão:");
    groupbox1.height = 180;
    gb4.height = 79;

    od1.filtro = QStringLiteral("Arquivos de Nivelamento|*.niv");
    od1.extensaoPadrao = QStringLiteral("niv");
    sd1.filtro = od1.filtro;
    sd1.extensaoPadrao = QStringLiteral("niv");
    od2.titulo = QStringLiteral("Abrir Arquivo do Nível Digital NA2002/RM4718/Sprinter");
    od2.filtro = QStringLiteral(
        "Arquivo Bruto de Nível Digital NA2002/RM4718 (*.raw)|*.raw|"
        "Arquivo de Nível Sprinter (*.gsi2)|*.gsi2|Arquivo de Nível Sprinter (*.txt)|*.txt");
    od2.extensaoPadrao = QStringLiteral("raw");
    sd2.filtro = QStringLiteral("Arquivos Texto Excell|*.txt");
    sd2.extensaoPadrao = QStringLiteral("txt");
    sd2.perguntaSubstituir = false;

    // Column 0 is the fixed row-kind column; only the program writes it.
    sg1.SetEditCol(col::Visada, false);
    sg2.SetEditCol(col::Visada, false);
    // The section grid starts with range selection, until its first press.
    sg2.SetRangeSelect(true);
}

TCaderneta::~TCaderneta() = default;

namespace {

// The two data rows of a new book: a start row and a first back sight; the
// levelling grid's start row has its progressive and altitude.
Grade::Linha linhaNova(int linha, bool nivelamento)
{
    Grade::Linha nova{};
    nova[col::Visada] = RotuloVisada(linha == 1 ? TipoVisada::Inicio : TipoVisada::Re);
    if (nivelamento && linha == 1) {
        nova[col::Progressiva] = QStringLiteral("0.00");
        nova[col::Altitude] = QStringLiteral("500.00000");
    }
    return nova;
}

// Whether a grid holds more than a new book's two data rows, or something in
// them that a new book does not put there. Of the section grid only the
// columns a section keeps count.
bool temLinhas(const Grade &grade, bool nivelamento)
{
    if (grade.RowCount() > 3)
        return true;
    for (int r = 1; r <= 2 && r < grade.RowCount(); ++r) {
        const Grade::Linha &linha = grade.LinhaInteira(r);
        const Grade::Linha nova = linhaNova(r, nivelamento);
        for (int c = 0; c < Grade::Colunas; ++c) {
            if (!nivelamento && c > col::AltitudeSecao && c < col::FioSuperior)
                continue;
            const QString &celula = linha[size_t(c)];
            if (celula != nova[size_t(c)] && !Apara(celula).isEmpty())
                return true;
        }
    }
    return false;
}

} // namespace

bool TCaderneta::GradesTemLinhas() const
{
    return temLinhas(sg1, true) || temLinhas(sg2, false);
}

bool TCaderneta::ModoLivre() const
{
    return rg1.enabled && !GradesTemLinhas();
}

void TCaderneta::EscolheModo(int indice)
{
    if (ModoLivre())
        SetItemIndex(indice);
}

int AjustaEscala(const TCaderneta &caderneta, int tamanho)
{
    // rint rounds halves to the even integer in the default rounding mode.
    return int(std::rint(static_cast<long double>(tamanho) * caderneta.Escala));
}

void TCaderneta::SetItemIndex(int indice)
{
    if (indice == m_itemIndex)
        return;
    m_itemIndex = indice;
    if (indice != -1)
        rg1click();
}

void TCaderneta::MoveCursor(Grade &grade, int coluna, int linha)
{
    if (coluna == grade.Col() && linha == grade.Row())
        return;
    // The handler sees the cell being left as the current one; when it
    // raises, the move is not made.
    if (&grade == &sg1)
        sg1selectcell(coluna, linha);
    else if (&grade == &sg2)
        sg2selectcell(coluna, linha);
    grade.SetCursor(coluna, linha);
}

void TCaderneta::AssentaCelula(Grade &grade)
{
    if (&grade == &sg1)
        sg1selectcell(grade.Col(), grade.Row());
    else if (&grade == &sg2)
        sg2selectcell(grade.Col(), grade.Row());
}

void TCaderneta::NovoNivelamento()
{
    // 1
    cb1.checked = false;
    edit4.text.clear();
    // 2: every cell of every row below the headers, hidden columns included.
    for (int r = 1; r < sg1.RowCount(); ++r)
        sg1.LimpaLinha(r);
    // 3
    for (int r = 1; r < sg2.RowCount(); ++r) {
        for (int c = 0; c <= 6; ++c)
            sg2.SetCells(c, r, QString());
        sg2.SetCells(col::FioSuperior, r, QString());
        sg2.SetCells(col::FioInferior, r, QString());
    }
    // 4
    static const char *const cabecalhosSecao[] = {"VISADA",     "Ponto/Desc", "Mira Ré",
                                                  "Mira Seção", "Mira Vante", "Dist. ao Eixo",
                                                  "Altitude"};
    for (int c = 0; c < 7; ++c)
        sg2.SetCells(c, 0, Traduz(QString::fromUtf8(cabecalhosSecao[c])));
    sg2.SetCells(col::Visada, 1, linhaNova(1, false)[col::Visada]);
    sg2.SetCells(col::Visada, 2, linhaNova(2, false)[col::Visada]);
    // 5
    static const char *const cabecalhosNivelamento[] = {
        "VISADA",      "Nome Mira", "Mira Ré",  "Mira Interm.",   "Mira Vante", "Dist. Parcial",
        "Progressiva", "Altitude",  "Correção", "Alt. Corrigida", "Observações"};
    for (int c = 0; c < 11; ++c)
        sg1.SetCells(c, 0, Traduz(QString::fromUtf8(cabecalhosNivelamento[c])));
    sg1.SetLinhaInteira(1, linhaNova(1, true));
    sg1.SetLinhaInteira(2, linhaNova(2, true));
    // 6: a book read with fewer than two rows still gets its second row first.
    if (sg1.RowCount() < 3)
        sg1.SetRowCount(3);
    SetRow(sg1, 2);
    // 7
    edit1.text.clear();
    edit2.text.clear();
    edit3.text.clear();
    // 8
    NomeArquivo = Traduz(QStringLiteral("semnome.niv"));
    Caption = QStringLiteral("Nivelamento Geométrico - ") + NomeArquivo;
    NomeSugerido = false;
    // 9
    sg1.SetRowCount(3);
    // 10
    if (m_itemIndex == -1)
        SetItemIndex(ReVante);
    // 11
    TipoImportacao = -1;
    // 12
    label6.caption = Traduz(QStringLiteral("Comprimento:"));
    label7.caption = Traduz(QStringLiteral("Erro:"));
    label8.caption = Traduz(QStringLiteral("Precisão:"));
    // 13
    cb1.checked = false;
    edit4.text.clear();
    edit4.enabled = false;
    // 14
    sg1.SetRowCount(3);
    sg2.SetRowCount(3);
    // 15
    edit6.text.clear();
    lista.Clear();
    EstacaAtual.clear();
    // 16
    Salvo = true;
}

void TCaderneta::rg1click()
{
    const bool secoes = m_itemIndex == SecoesTransversais;
    const bool reVante = m_itemIndex == ReVante;
    // Unchecking from code runs no click handler, so the interval keeps its
    // enabled state.
    cb2.enabled = reVante;
    cb3.enabled = reVante;
    cb2.checked = false;
    cb3.checked = false;

    QString linhaModo;
    if (secoes)
        linhaModo = Traduz(QStringLiteral("NIVELAMENTO DE SEÇÕES TRANSVERSAIS"));
    else if (reVante)
        linhaModo = Traduz(QStringLiteral("NIVELAMENTO DE RÉ-VANTE"));
    else
        linhaModo = Traduz(QStringLiteral("NIVELAMENTO DE RÉ-VANTE-VANTE-RÉ"));
    label1.caption = Traduz(QStringLiteral("CÁLCULO DE NIVELAMENTO GEOMÉTRICO")) + u'\r'
                     + linhaModo + u'\r' + Empresa;

    exportarseesautodesks81.enabled = secoes;
    perfilautodesks81.enabled = !secoes;
    sg2.visible = secoes;
    sg1.visible = !secoes;
    edit3.visible = !secoes;
    label4.caption = Traduz(secoes ? QStringLiteral("Estaca:") : QStringLiteral("Trecho:"));
    lista.visible = secoes;
    edit6.visible = secoes;
    label5.visible = secoes;
    bt1.visible = secoes;
    bt2.visible = secoes;
    gb4.visible = !secoes;
    groupbox1.height = AjustaEscala(*this, secoes ? 203 : 180);
}

} // namespace niv
