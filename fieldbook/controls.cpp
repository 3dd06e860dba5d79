#include "fieldbook/controls.h"

#include "base/errors.h"

#include <QFileInfo>

#include <algorithm>

namespace niv {

int ComboBox::Add(const QString &item)
{
    // Equal items go after the ones already there.
    qsizetype posicao = 0;
    while (posicao < items.size()
           && QString::compare(items[posicao], item, Qt::CaseInsensitive) <= 0)
        ++posicao;
    items.insert(posicao, item);
    return int(posicao);
}

void ComboBox::AddStrings(QStringList novos)
{
    const auto antes = [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    };
    // Added in ascending order, each goes after the one added before it,
    // before the first item that follows it: one pass over the items, which
    // also holds when a rename left them out of order.
    std::stable_sort(novos.begin(), novos.end(), antes);
    QStringList juntos;
    juntos.reserve(items.size() + novos.size());
    qsizetype i = 0;
    for (QString &novo : novos) {
        while (i < items.size() && !antes(novo, items[i]))
            juntos.append(std::move(items[i++]));
        juntos.append(std::move(novo));
    }
    while (i < items.size())
        juntos.append(std::move(items[i++]));
    items = std::move(juntos);
}

void ComboBox::Delete(int indice)
{
    if (indice < 0 || indice >= items.size())
        throw ErroIndice(indice);
    items.removeAt(indice);
}

void ComboBox::Clear()
{
    items.clear();
    text.clear();
}

int ComboBox::FindStringExact(const QString &texto) const
{
    for (qsizetype i = 0; i < items.size(); ++i)
        if (QString::compare(items[i], texto, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

void ComboBox::Replace(int indice, const QString &item)
{
    if (indice < 0 || indice >= items.size())
        throw ErroIndice(indice);
    items[indice] = item;
}

QString DialogoArquivo::ComExtensao(const QString &nome) const
{
    if (nome.isEmpty() || extensaoPadrao.isEmpty() || !QFileInfo(nome).suffix().isEmpty())
        return nome;
    return nome.endsWith(u'.') ? nome + extensaoPadrao : nome + u'.' + extensaoPadrao;
}

} // namespace niv
