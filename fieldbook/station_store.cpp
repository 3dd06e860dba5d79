#include "base/number_text.h"
#include "fieldbook/field_book.h"
#include "fieldbook/station_blocks.h"

#include <QSet>

#include <algorithm>

// The cross-section of one station at a time in sg2; every other station's
// section kept in sg1 as a block, moved back and forth as the user switches
// stations in the station box.
namespace niv {

namespace {

// A section row has data when its kind or its altitude is filled in.
bool secaoTemDados(const Grade &secao)
{
    for (int r = 1; r < secao.RowCount(); ++r)
        if (!Apara(secao.Cells(col::Visada, r)).isEmpty()
            || !Apara(secao.Cells(col::AltitudeSecao, r)).isEmpty())
            return true;
    return false;
}

// A section row as sg1 stores it: the section's altitude goes to the
// altitude column, the progressive column stays blank.
Grade::Linha linhaGuardada(const Grade::Linha &secao)
{
    Grade::Linha guardada{};
    for (int c = col::Visada; c <= col::DistEixo; ++c)
        guardada[size_t(c)] = secao[size_t(c)];
    guardada[col::Altitude] = secao[col::AltitudeSecao];
    guardada[col::FioSuperior] = secao[col::FioSuperior];
    guardada[col::FioInferior] = secao[col::FioInferior];
    return guardada;
}

Grade::Linha linhaCarregada(const Grade::Linha &guardada)
{
    Grade::Linha secao{};
    for (int c = col::Visada; c <= col::DistEixo; ++c)
        secao[size_t(c)] = guardada[size_t(c)];
    secao[col::AltitudeSecao] = guardada[col::Altitude];
    secao[col::FioSuperior] = guardada[col::FioSuperior];
    secao[col::FioInferior] = guardada[col::FioInferior];
    return secao;
}

void trocaEstaca(TCaderneta &c)
{
    if (c.lista.text != c.EstacaAtual) {
        const QString anterior = c.EstacaAtual;
        c.GuardaSecao();
        c.CarregaSecao();
        // Another station's section starts at its top, not on the row where
        // the former one was left. The cell left belongs to the section just
        // stored, so no leave rule runs on it.
        if (c.EstacaAtual != anterior)
            c.sg2.SetCursor(1, 1);
    }
}

} // namespace

void TCaderneta::GuardaSecao()
{
    const QString nome = Apara(EstacaAtual);
    if (!nome.isEmpty() && secaoTemDados(sg2)) {
        // Every extent is measured before anything moves: removing a block
        // shifts the rows of the blocks below it.
        std::vector<std::pair<int, int>> antigos;
        for (int r = 1; r < sg1.RowCount(); ++r) {
            if (EhCabecalhoEstaca(sg1, r) && Apara(sg1.Cells(col::NomeMira, r)) == nome) {
                const int fim = FimDoBloco(sg1, r);
                antigos.emplace_back(r, fim);
                r = fim - 1;
            }
        }
        RemoveFaixas(sg1, antigos);

        // Rows without a kind at the end go, the header row never.
        int ultima = sg1.RowCount() - 1;
        while (ultima > 0 && Apara(sg1.Cells(col::Visada, ultima)).isEmpty())
            --ultima;
        sg1.SetRowCount(ultima + 1);

        const int linhasSecao = sg2.RowCount() - 1;
        const int cabecalho = sg1.RowCount();
        sg1.SetRowCount(cabecalho + 1 + linhasSecao);
        Grade::Linha cabecalhoBloco{};
        cabecalhoBloco[col::Visada] = PalavraEstaca();
        cabecalhoBloco[col::NomeMira] = EstacaAtual;
        cabecalhoBloco[col::MiraRe] = edit6.text;
        cabecalhoBloco[col::MiraInterm] = QString::number(linhasSecao);
        sg1.SetLinhaInteira(cabecalho, cabecalhoBloco);
        for (int r = 1; r <= linhasSecao; ++r)
            sg1.SetLinhaInteira(cabecalho + r, linhaGuardada(sg2.LinhaInteira(r)));
        LimitaCursor(sg1);
    }
    ListaEstacas();
}

void TCaderneta::CarregaSecao()
{
    const QString nome = Apara(lista.text);
    if (!nome.isEmpty()) {
        const int cabecalho = ProcuraBloco(sg1, nome);
        const int fim = cabecalho >= 0 ? FimDoBloco(sg1, cabecalho) : -1;

        EsvaziaSecao(sg2);
        edit6.text.clear();
        if (cabecalho >= 0) {
            edit6.text = sg1.Cells(col::MiraRe, cabecalho);
            const int copiadas = fim - cabecalho - 1;
            sg2.SetRowCount(std::max(copiadas + 1, 2));
            for (int i = 1; i <= copiadas; ++i)
                sg2.SetLinhaInteira(i, linhaCarregada(sg1.LinhaInteira(cabecalho + i)));
            LimitaCursor(sg2);
            RemoveFaixas(sg1, {{cabecalho, fim}});
        }
    }
    EstacaAtual = nome;
    ListaEstacas();
}

void TCaderneta::ListaEstacas()
{
    QSet<QString> listadas(lista.items.cbegin(), lista.items.cend());
    QStringList novas;
    for (int r = 1; r < sg1.RowCount(); ++r) {
        if (!EhCabecalhoEstaca(sg1, r))
            continue;
        const QString nome = Apara(sg1.LinhaInteira(r)[col::NomeMira]);
        if (!listadas.contains(nome)) {
            novas.append(nome);
            listadas.insert(nome);
        }
    }
    lista.AddStrings(std::move(novas));
}

void TCaderneta::ConfereEstacaNova()
{
    const QString nome = Apara(lista.text);
    const bool listada = std::any_of(lista.items.cbegin(), lista.items.cend(),
                                     [&](const QString &item) { return Apara(item) == nome; });
    if (!listada)
        GuardaSecao();
}

void TCaderneta::listaclick()
{
    ConfereEstacaNova();
    trocaEstaca(*this);
}

void TCaderneta::listadropdown()
{
    ConfereEstacaNova();
    trocaEstaca(*this);
}

void TCaderneta::listaenter()
{
    trocaEstaca(*this);
}

void TCaderneta::listaexit()
{
    trocaEstaca(*this);
}

} // namespace niv
