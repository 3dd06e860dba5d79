#include "base/text_file.h"

#include "base/errors.h"
#include "base/line_splitter.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace niv {

namespace {

// Bytes 0x80 to 0x9F of Windows-1252; 0 marks the five unused codes, which
// pass through as the control characters of the same value.
constexpr char16_t faixa80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

QString DecodificaWindows1252(const QByteArray &bytes)
{
    QString texto(bytes.size(), Qt::Uninitialized);
    QChar *saida = texto.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        char16_t c = b;
        if (b >= 0x80 && b <= 0x9F && faixa80[b - 0x80] != 0)
            c = faixa80[b - 0x80];
        saida[i] = QChar(c);
    }
    return texto;
}

QByteArray CodificaWindows1252(const QString &texto)
{
    QByteArray bytes(texto.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        char b = '?';
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            b = char(c);
        } else if (c >= 0x80 && c <= 0x9F) {
            if (faixa80[c - 0x80] == 0)
                b = char(c);
        } else {
            for (int k = 0; k < 32; ++k)
                if (faixa80[k] == c) {
                    b = char(0x80 + k);
                    break;
                }
        }
        bytes[i] = b;
    }
    return bytes;
}

QByteArray LeBytesArquivo(const QString &caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw ErroEntradaSaida(QStringLiteral("Cannot open file \"%1\". %2")
                                   .arg(QFileInfo(caminho).absoluteFilePath(), arquivo.errorString()));
    QByteArray bytes = arquivo.readAll();
    if (arquivo.error() != QFileDevice::NoError)
        throw ErroEntradaSaida(QStringLiteral("Cannot read file \"%1\". %2")
                                   .arg(QFileInfo(caminho).absoluteFilePath(), arquivo.errorString()));
    return bytes;
}

QStringList LeArquivoTexto(const QString &caminho)
{
    return SeparaLinhas(DecodificaWindows1252(LeBytesArquivo(caminho)));
}

void GravaArquivoTexto(const QString &caminho, const QStringList &linhas)
{
    QByteArray bytes;
    for (const QString &linha : linhas) {
        bytes += CodificaWindows1252(linha);
        bytes += "\r\n";
    }
    GravaBytesArquivo(caminho, bytes);
}

void GravaBytesArquivo(const QString &caminho, const QByteArray &bytes)
{
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        throw ErroEntradaSaida(QStringLiteral("Cannot create file \"%1\". %2")
                                   .arg(QFileInfo(caminho).absoluteFilePath(), arquivo.errorString()));
    if (arquivo.write(bytes) != bytes.size() || !arquivo.commit())
        throw ErroEntradaSaida(QStringLiteral("Cannot write file \"%1\". %2")
                                   .arg(QFileInfo(caminho).absoluteFilePath(), arquivo.errorString()));
}

} // namespace niv
