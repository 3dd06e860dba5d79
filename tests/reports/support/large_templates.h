#pragma once

#include "reports/template_file.h"

#include <QByteArray>

#include <functional>

namespace niv {

// `comeco`, then `item(i)` for i = 0, 1, ... while the file stays within
// the size limit, then `fim`: the largest template a kind of repetition can
// make.
inline QByteArray ate1MiB(const QByteArray &comeco, const std::function<QByteArray(int)> &item,
                          const QByteArray &fim, qsizetype limite = limites_modelo::Bytes)
{
    QByteArray b = comeco;
    for (int i = 0;; ++i) {
        const QByteArray mais = item(i);
        if (b.size() + mais.size() + fim.size() > limite)
            return b + fim;
        b += mais;
    }
}

// The i-th of many empty attributes of one tag.
inline QByteArray atributo(int i)
{
    return " a" + QByteArray::number(i) + "=\"\"";
}

} // namespace niv
