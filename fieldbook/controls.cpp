#include "fieldbook/controls.h"

#include "base/errors.h"

#include <QFileInfo>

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
