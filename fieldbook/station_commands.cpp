#include "base/dictionary.h"
#include "base/errors.h"
#include "base/number_text.h"
#include "base/text_helpers.h"
#include "fieldbook/book_texts.h"
#include "fieldbook/field_book.h"
#include "fieldbook/platform.h"
#include "fieldbook/station_blocks.h"
#include "fieldbook/view.h"

#include <QHash>

// The commands of the station line (delete, rename), the station box's keys
// and the sort that puts the stored sections in station order.
namespace niv {

void TCaderneta::bt1click()
{
    const QString pergunta =
        FormataMensagem(Traduz(QStringLiteral("Deseja Apagar os Dados da Estaca %s ?")), lista.text);
    if (!m_plataforma.Confirma(pergunta))
        return;
    const QString nome = Apara(lista.text);
    lista.text.clear();
    for (qsizetype i = 0; i < lista.items.size(); ++i) {
        if (Apara(lista.items[i]) == nome) {
            lista.Delete(int(i));
            EsvaziaSecao(sg2);
            return;
        }
    }
}

void TCaderneta::bt2click()
{
    // Blanks around a name would make it a second item beside the trimmed
    // name that the store lists, so the answer is trimmed first.
    QString novo = Apara(m_plataforma.InputBox(
        Traduz(QStringLiteral("Alterar Nome da Estaca")),
        FormataMensagem(Traduz(QStringLiteral("Novo nome da estaca %s")), lista.text), QString(),
        CampoTexto::NomeEstaca));
    // The box takes no more than the file keeps; an answer given otherwise
    // is brought to it, and the user told.
    AjustesTexto ajustes;
    if (ajustes.Ajusta(novo, CampoTexto::NomeEstaca, [] { return Traduz(QStringLiteral("Alterar Nome da Estaca")); }))
        novo = Apara(novo);
    InformaAjustes(m_plataforma, ajustes);
    if (novo.isEmpty())
        return;

    // The item the box names: the same spelling first, then any letter case.
    int indice = int(lista.items.indexOf(lista.text));
    if (indice < 0)
        indice = lista.FindStringExact(lista.text);
    if (indice < 0)
        throw ErroIndice(indice);

    // Another station's name would merge the two sections at the next store,
    // which replaces every block of a name; that is refused.
    bool ocupado = false;
    for (qsizetype i = 0; i < lista.items.size() && !ocupado; ++i)
        ocupado = i != indice && Apara(lista.items[i]) == novo;
    if (!ocupado && novo != Apara(lista.items[indice]))
        ocupado = ProcuraBloco(sg1, novo) >= 0;
    if (ocupado) {
        m_plataforma.MostraErro(
            FormataMensagem(Traduz(QStringLiteral("Já existe uma estaca com o nome %s.")), novo));
        return;
    }

    lista.Replace(indice, novo);
    lista.text = novo;
    EstacaAtual = novo;
}

void TCaderneta::OrdenaBlocosEstacas()
{
    // The scratch copy, observations column left out as the blocks hold none.
    sg3.SetRowCount(sg1.RowCount());
    for (int r = 0; r < sg1.RowCount(); ++r) {
        Grade::Linha linha = sg1.LinhaInteira(r);
        linha[col::Observacoes].clear();
        sg3.SetLinhaInteira(r, linha);
    }

    // The first block of each station from the top.
    QHash<QString, int> primeiro;
    for (int r = 0; r < sg3.RowCount(); ++r)
        if (EhCabecalhoEstaca(sg3, r)) {
            const QString nome = Apara(sg3.Cells(col::NomeMira, r));
            if (!primeiro.contains(nome))
                primeiro.insert(nome, r);
        }

    // Built apart first, so that sg1 is replaced in one step.
    std::vector<Grade::Linha> ordenadas;
    for (const QString &item : std::as_const(lista.items)) {
        const auto achado = primeiro.constFind(Apara(item));
        if (achado == primeiro.cend())
            continue;
        const int cabecalho = achado.value();
        const int fim = FimDoBloco(sg3, cabecalho);
        Grade::Linha linhaCabecalho = sg3.LinhaInteira(cabecalho);
        linhaCabecalho[col::MiraInterm] = QString::number(fim - cabecalho - 1);
        ordenadas.push_back(linhaCabecalho);
        for (int r = cabecalho + 1; r < fim; ++r)
            ordenadas.push_back(sg3.LinhaInteira(r));
    }

    sg1.SetRowCount(1);
    sg1.SetRowCount(int(ordenadas.size()) + 1);
    for (size_t i = 0; i < ordenadas.size(); ++i)
        sg1.SetLinhaInteira(int(i) + 1, ordenadas[i]);
    LimitaCursor(sg1);
}

void TCaderneta::listakeypress(QChar &tecla)
{
    Salvo = false;
    if (tecla == QChar(13)) {
        tecla = QChar(0);
        m_vista.ProximoControle();
    }
}

void TCaderneta::listakeydown(int & /*tecla*/)
{
}

} // namespace niv
