/*
 * Turns a download file into lines. The device form decodes it as UTF-16 when ArquivoUnicode says
 * so, and as Windows-1252 otherwise. The path form opens the file, reads it through the device
 * form and turns a read error into ErroEntradaSaida naming the absolute path.
 */
#include "exchange/download_file.h"

#include "base/errors.h"
#include "base/line_splitter.h"
#include "base/text_file.h"
#include "exchange/utf16_text.h"

#include <QFile>
#include <QFileInfo>

namespace niv {

QStringList LinhasWindows1252(const QByteArray &bytes)
{
    QStringList linhas;
    const char *dados = bytes.constData();
    ParaCadaLinha(dados, bytes.size(), [&](qsizetype inicio, qsizetype tamanho) {
        // fromRawData lends the line's bytes without copying them, so only one line's decoded text
        // is built at a time.
        linhas.append(DecodificaWindows1252(QByteArray::fromRawData(dados + inicio, tamanho)));
    });
    return linhas;
}

QStringList CarregaDescarga(QIODevice &origem)
{
    if (ArquivoUnicode(origem)) {
        QStringList linhas;
        CarregaUnicode(origem, linhas);
        return linhas;
    }
    return LinhasWindows1252(origem.readAll());
}

QStringList CarregaDescarga(const QString &caminho)
{
    // Only a regular file of sane size: a pipe would hold the window, an
    // endless device would fill the memory.
    QFile arquivo;
    AbreArquivoLeitura(arquivo, caminho);
    QStringList linhas = CarregaDescarga(arquivo);
    // The error is checked only after reading, since a failed readAll shows only in the file's
    // error state.
    if (arquivo.error() != QFileDevice::NoError)
        throw ErroEntradaSaida(QStringLiteral("Cannot read file \"%1\". %2")
                                   .arg(QFileInfo(caminho).absoluteFilePath(), arquivo.errorString()));
    return linhas;
}

} // namespace niv
