/*
 * Compares the bytes a writer produced with a golden file and builds the failure message. With
 * NIV_GRAVA_GOLDEN set, the file is rewritten first, so the comparison that follows passes unless
 * the write went wrong. On a difference, both sides are split on '\n' and the first differing line
 * is shown from each, with carriage returns spelled out. When every shared line matches, only the
 * line counts are reported.
 */
#include "support/golden_file.h"

#include <QFile>
#include <QList>

#include <algorithm>

namespace niv {

namespace {

// A line as the message shows it: the bytes as Latin-1, so that every byte
// stays visible, and its line end made plain.
QString mostra(const QByteArray &linha)
{
    QString texto = QString::fromLatin1(linha);
    // Splitting on '\n' leaves a '\r' at the end of a CRLF line, so a CRLF against LF difference
    // shows as a trailing \r.
    texto.replace(u'\r', QStringLiteral("\\r"));
    return texto;
}

} // namespace

QString DiferencaDoGolden(const QByteArray &bytes, const QString &relativo)
{
    const QString caminho = QStringLiteral(NIV_TEST_DATA "/") + relativo;
    if (qEnvironmentVariableIsSet("NIV_GRAVA_GOLDEN")) {
        QFile saida(caminho);
        // A short write or a failed flush is reported as a failure as well.
        if (!saida.open(QIODevice::WriteOnly) || saida.write(bytes) != bytes.size() || !saida.flush())
            return QStringLiteral("cannot rewrite %1: %2").arg(caminho, saida.errorString());
    }
    QFile esperado(caminho);
    if (!esperado.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read %1: %2").arg(caminho, esperado.errorString());
    const QByteArray bytesEsperados = esperado.readAll();
    if (bytes == bytesEsperados)
        return QString();

    const QList<QByteArray> linhas = bytes.split('\n');
    const QList<QByteArray> linhasEsperadas = bytesEsperados.split('\n');
    // For example, got "a\nb" and expected "a\nb\n" split into 2 and 3 pieces; the loop finds no
    // difference in the first two, so the message reports 2 lines, expected 3.
    const qsizetype comuns = std::min(linhas.size(), linhasEsperadas.size());
    for (qsizetype i = 0; i < comuns; ++i) {
        if (linhas[i] != linhasEsperadas[i])
            return QStringLiteral("%1, line %2 differs:\n  got      %3\n  expected %4")
                .arg(relativo)
                .arg(i + 1)
                .arg(mostra(linhas[i]), mostra(linhasEsperadas[i]));
    }
    return QStringLiteral("%1: %2 lines, expected %3")
        .arg(relativo)
        .arg(linhas.size())
        .arg(linhasEsperadas.size());
}

} // namespace niv
