#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The one way the program splits a text into lines: at CR LF, CR or LF, a
// final line end making no further line. Books, settings files, downloads
// and the clipboard all go through it.
namespace niv {

// Calls `linha(inicio, tamanho)` for every line of the `n` characters at
// `texto`, of any character type (bytes of a file or UTF-16 text).
template <typename Caractere, typename Funcao>
void ParaCadaLinha(const Caractere *texto, qsizetype n, Funcao &&linha)
{
    const Caractere cr('\r');
    const Caractere lf('\n');
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const Caractere c = texto[i];
        if (c != cr && c != lf)
            continue;
        linha(inicio, i - inicio);
        if (c == cr && i + 1 < n && texto[i + 1] == lf)
            ++i;
        inicio = i + 1;
    }
    if (inicio < n)
        linha(inicio, n - inicio);
}

// The lines as views into the text, which must outlive them.
QList<QStringView> LinhasDoTexto(QStringView texto);

// The lines as strings of their own.
QStringList SeparaLinhas(const QString &texto);

} // namespace niv
