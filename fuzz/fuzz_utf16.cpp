// Loading UTF-16 download files: the same text in either byte order gives
// the same lines, and every character of a line is one unit, as in an 8-bit
// line.

#include "exchange/download_file.h"
#include "exchange/utf16_text.h"
#include "fuzz_support.h"

#include <QBuffer>

using namespace niv;
using namespace niv::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    QByteArray entrada = bytes(dados, tamanho);
    const QStringList linhas = CarregaUnicode(entrada);
    qsizetype caracteres = 0;
    for (const QString &l : linhas) {
        caracteres += l.size();
        for (QChar ch : l) {
            confere(ch != u'\r' && ch != u'\n' && ch != QChar(0), "line break or zero in a line");
            confere(!ch.isSurrogate(), "half of a character");
        }
    }
    confere(caracteres <= qsizetype(tamanho / 2), "more characters than units");

    // The other byte order of a marked text reads the same.
    const bool marcado = tamanho >= 2
                         && ((dados[0] == 0xFF && dados[1] == 0xFE) || (dados[0] == 0xFE && dados[1] == 0xFF));
    if (marcado) {
        QByteArray trocado = entrada;
        for (qsizetype i = 0; i + 1 < trocado.size(); i += 2)
            std::swap(trocado[i], trocado[i + 1]);
        if (CarregaUnicode(trocado) != linhas)
            falha("byte orders differ");
    }

    // Through a device, as the import reads a file.
    QBuffer buffer(&entrada);
    buffer.open(QIODevice::ReadOnly);
    confere(ArquivoUnicode(buffer) == marcado, "mark test");
    const QStringList pelaDescarga = CarregaDescarga(buffer);
    if (marcado && pelaDescarga != linhas)
        falha("device load differs");
    return 0;
}
