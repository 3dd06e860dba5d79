#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <cstring>
#include <type_traits>

// The one way the program splits a text into lines: at CR LF, CR or LF, a
// final line end making no further line. Books, settings files, downloads
// and the clipboard all go through it.
namespace niv {

// Calls `linha(inicio, tamanho)` for every line of the `n` characters at
// `texto`, of any character type (bytes of a file or UTF-16 text). A `linha`
// that returns bool stops the scan by returning false.
template <typename Caractere, typename Funcao>
void ParaCadaLinha(const Caractere *texto, qsizetype n, Funcao &&chamada)
{
    const auto linha = [&chamada](qsizetype inicio, qsizetype tamanho) -> bool {
        if constexpr (std::is_same_v<std::invoke_result_t<Funcao &, qsizetype, qsizetype>, bool>) {
            return chamada(inicio, tamanho);
        } else {
            chamada(inicio, tamanho);
            return true;
        }
    };
    if constexpr (std::is_same_v<Caractere, char>) {
        // The bytes of a file, which may run to hundreds of megabytes: the
        // next CR and the next LF are found with the library's fast search
        // and each kept until the scan has passed it.
        const auto proximo = [&](char c, qsizetype de) {
            const void *achado = de < n ? std::memchr(texto + de, c, size_t(n - de)) : nullptr;
            return achado ? qsizetype(static_cast<const char *>(achado) - texto) : n;
        };
        qsizetype cr = proximo('\r', 0);
        qsizetype lf = proximo('\n', 0);
        qsizetype inicio = 0;
        while (inicio < n) {
            const qsizetype fim = std::min(cr, lf);
            if (!linha(inicio, fim - inicio) || fim >= n)
                return;
            inicio = fim + 1;
            if (texto[fim] == '\r' && inicio < n && texto[inicio] == '\n')
                ++inicio;
            if (cr < inicio)
                cr = proximo('\r', inicio);
            if (lf < inicio)
                lf = proximo('\n', inicio);
        }
    } else {
        const Caractere cr('\r');
        const Caractere lf('\n');
        qsizetype inicio = 0;
        for (qsizetype i = 0; i < n; ++i) {
            const Caractere c = texto[i];
            if (c != cr && c != lf)
                continue;
            if (!linha(inicio, i - inicio))
                return;
            if (c == cr && i + 1 < n && texto[i + 1] == lf)
                ++i;
            inicio = i + 1;
        }
        if (inicio < n)
            linha(inicio, n - inicio);
    }
}

// The lines as views into the text, which must outlive them.
QList<QStringView> LinhasDoTexto(QStringView texto);

// The lines as strings of their own.
QStringList SeparaLinhas(const QString &texto);

} // namespace niv
