#include "exchange/utf16_text.h"

#include "base/errors.h"
#include "base/line_splitter.h"
#include "base/text_file.h"

#include <QFile>
#include <QSysInfo>

#include <cstring>

namespace niv {

namespace {

bool marcaUtf16(const QByteArray &inicio)
{
    if (inicio.size() < 2)
        return false;
    const auto a = static_cast<unsigned char>(inicio[0]);
    const auto b = static_cast<unsigned char>(inicio[1]);
    return (a == 0xFF && b == 0xFE) || (a == 0xFE && b == 0xFF);
}

// One unit for each character, as in an 8-bit line, so that the fixed
// positions of a download's words stay where the file has them: a character
// beyond 16 bits (a surrogate pair), or half of one, becomes the replacement
// character. The book takes every character it does not keep through its
// own rules, which tell the user what changed.
void umaUnidadePorCaractere(QString &texto)
{
    char16_t *p = reinterpret_cast<char16_t *>(texto.data());
    const qsizetype n = texto.size();
    qsizetype saida = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (!QChar::isSurrogate(c)) {
            p[saida++] = c;
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1]))
            ++i;
        p[saida++] = QChar::ReplacementCharacter;
    }
    texto.truncate(saida);
}

} // namespace

bool ArquivoUnicode(const QString &caminho)
{
    QFile arquivo;
    try {
        AbreArquivoLeitura(arquivo, caminho);
    } catch (const ErroEntradaSaida &) {
        return false;
    }
    return marcaUtf16(arquivo.read(2));
}

bool ArquivoUnicode(QIODevice &origem)
{
    return marcaUtf16(origem.peek(2));
}

void InverteBytes(char16_t *texto, qsizetype limite)
{
    for (qsizetype i = 0; i < limite && texto[i] != 0; ++i)
        texto[i] = char16_t((texto[i] >> 8) | (texto[i] << 8));
}

QStringList CarregaUnicode(QByteArray bytes)
{
    // Whole units only: an odd last byte has no partner.
    const qsizetype unidades = bytes.size() / 2;
    if (unidades == 0)
        return {};
    QString texto(unidades, Qt::Uninitialized);
    char16_t *p = reinterpret_cast<char16_t *>(texto.data());
    std::memcpy(p, bytes.constData(), size_t(unidades) * 2);
    const auto b0 = static_cast<unsigned char>(bytes[0]);
    const auto b1 = static_cast<unsigned char>(bytes[1]);
    bytes = QByteArray(); // the copy in `texto` is all that is needed now

    // The units hold the file's bytes in the machine's order; bring them to
    // the file's order when the two differ.
    const bool grandeExtremidade = b0 == 0xFE && b1 == 0xFF;
    const bool maquinaPequena = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    if (grandeExtremidade == maquinaPequena)
        InverteBytes(p, unidades);
    const qsizetype inicio = (grandeExtremidade || (b0 == 0xFF && b1 == 0xFE)) ? 1 : 0;

    qsizetype fim = inicio;
    while (fim < unidades && p[fim] != 0)
        ++fim;
    texto.truncate(fim);
    texto.remove(0, inicio);
    umaUnidadePorCaractere(texto);
    return SeparaLinhas(texto);
}

void CarregaUnicode(QIODevice &origem, QStringList &linhas)
{
    linhas = CarregaUnicode(origem.readAll());
}

void CarregaUnicode(const QString &caminho, QStringList &linhas)
{
    linhas = CarregaUnicode(LeBytesArquivo(caminho));
}

} // namespace niv
