#include "base/text_limits.h"

#include "base/byte_blocks.h"
#include "base/dictionary.h"
#include "base/text_file.h"
#include "base/text_helpers.h"

#include <algorithm>

namespace niv {

namespace {

// The characters of Windows-1252 above Latin-1: what its bytes 0x80 to 0x9F
// decode to, but for the five unused codes, which decode to control
// characters.
const QString &altosWindows1252()
{
    static const QString altos = [] {
        QByteArray bytes;
        for (int b = 0x80; b <= 0x9F; ++b)
            bytes += char(b);
        QString texto;
        for (const QChar c : DecodificaWindows1252(bytes))
            if (c.unicode() > 0xFF)
                texto += c;
        return texto;
    }();
    return altos;
}

bool controle(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// A book row's field that begins with a blank is written blank.
bool perdeBrancoInicial(CampoTexto campo)
{
    switch (campo) {
    case CampoTexto::Visada:
    case CampoTexto::NomePonto:
    case CampoTexto::Observacoes:
    case CampoTexto::Numero:
        return true;
    default:
        return false;
    }
}

// What stands in the text for a character the files do not keep.
QChar substituto(QChar c)
{
    if (controle(c.unicode()))
        return u' ';
    // A letter with marks the code page lacks keeps its base letter.
    const QString decomposto = c.decomposition();
    if (!decomposto.isEmpty() && CaractereGuardado(decomposto[0])
        && (c.decompositionTag() == QChar::Canonical || decomposto.size() == 1))
        return decomposto[0];
    return u'?';
}

// A character of the text as the user sees it: a surrogate pair is one.
qsizetype tamanhoDoCaractere(QStringView texto, qsizetype i)
{
    if (texto[i].isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate())
        return 2;
    return 1;
}

// A text as a message shows it: a control character, which would show as
// a gap or nothing, as the replacement character that every font draws.
QString visivel(const QString &texto)
{
    constexpr qsizetype mostrados = 60;
    QString saida;
    for (const QChar c : texto.left(mostrados))
        saida += controle(c.unicode()) ? QChar(QChar::ReplacementCharacter) : c;
    if (texto.size() > mostrados)
        saida += QChar(char16_t(0x2026));
    return saida;
}

} // namespace

int LimiteCaracteres(CampoTexto campo)
{
    switch (campo) {
    case CampoTexto::Configuracao:
        return int(LinhaMaximaConfiguracao);
    case CampoTexto::Intervalo:
    case CampoTexto::Visada:
        return 10;
    case CampoTexto::NomeEstaca:
    case CampoTexto::NomePonto:
        return 15;
    case CampoTexto::Observacoes:
        return 30;
    case CampoTexto::Linha:
    case CampoTexto::Numero:
        break;
    }
    return 0;
}

bool CaractereGuardado(QChar caractere)
{
    const char16_t c = caractere.unicode();
    if (controle(c))
        return false;
    if (c <= 0xFF)
        return true;
    return altosWindows1252().contains(caractere);
}

namespace {

// The control characters of the code page, its line ends aside: the bytes
// below the blank, DEL, and the five codes without a character.
bool byteDeControle(unsigned char b)
{
    return (b < 0x20 && b != '\r' && b != '\n') || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F
           || b == 0x90 || b == 0x9D;
}

} // namespace

bool BytesGuardados(QByteArrayView bytes)
{
    // Two compares a byte find the blocks that may hold such a byte (below
    // the blank but the line ends, or from DEL to 0x9D).
    const auto suspeito = [](unsigned char b) {
        return static_cast<unsigned char>((b < 0x20) & (b != '\r') & (b != '\n'))
               | static_cast<unsigned char>(static_cast<unsigned char>(b - 0x7F) <= 0x9D - 0x7F);
    };
    return !ProcuraEmBlocos(bytes, suspeito, byteDeControle);
}

Recusa ConfereTexto(QStringView texto, CampoTexto campo)
{
    for (qsizetype i = 0; i < texto.size();) {
        const qsizetype n = tamanhoDoCaractere(texto, i);
        if (n > 1 || !CaractereGuardado(texto[i]))
            return {controle(texto[i].unicode()) ? Recusa::Controle : Recusa::Caractere,
                    texto.mid(i, n).toString()};
        i += n;
    }
    if (perdeBrancoInicial(campo) && texto.startsWith(u' '))
        return {Recusa::BrancoInicial, QString()};
    const int limite = LimiteCaracteres(campo);
    if (limite > 0 && texto.size() > limite)
        return {Recusa::Comprimento, QString(), limite};
    return {};
}

QString MotivoRecusa(const Recusa &recusa)
{
    switch (recusa.motivo) {
    case Recusa::Nenhum:
        break;
    case Recusa::Caractere:
        return FormataMensagem(Traduz(QStringLiteral("O arquivo não guarda o caractere %s.")),
                               u'"' + recusa.caractere + u'"');
    case Recusa::Controle:
        return Traduz(QStringLiteral("O arquivo não guarda caracteres de controle."));
    case Recusa::BrancoInicial:
        return Traduz(QStringLiteral("O arquivo não guarda um texto que começa com espaço neste campo."));
    case Recusa::Comprimento:
        return FormataMensagem(Traduz(QStringLiteral("O arquivo guarda no máximo %s caracteres neste campo.")),
                               QString::number(recusa.limite));
    }
    return QString();
}

QString AjustaTexto(QStringView texto, CampoTexto campo)
{
    QString ajustado;
    ajustado.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size();) {
        const qsizetype n = tamanhoDoCaractere(texto, i);
        ajustado += n == 1 && CaractereGuardado(texto[i]) ? texto[i] : substituto(texto[i]);
        i += n;
    }
    if (perdeBrancoInicial(campo)) {
        qsizetype brancos = 0;
        while (brancos < ajustado.size() && ajustado[brancos] == u' ')
            ++brancos;
        ajustado.remove(0, brancos);
    }
    const int limite = LimiteCaracteres(campo);
    if (limite > 0 && ajustado.size() > limite)
        ajustado.truncate(limite);
    return ajustado;
}

void AjustesTexto::anota(const QString &onde, const QString &antes, const QString &depois)
{
    ++m_total;
    if (m_listados.size() < Listados)
        m_listados.append({onde, antes, depois});
}

QString AjustesTexto::Mensagem() const
{
    if (m_total == 0)
        return QString();
    QString texto = Traduz(QStringLiteral("Estes textos não cabiam no arquivo como estavam e foram ajustados:"));
    texto += u'\n';
    for (const Ajuste &a : m_listados)
        texto += u'\n' + visivel(a.onde) + QStringLiteral(": \"") + visivel(a.antes) + QStringLiteral("\" \u2192 \"")
                 + visivel(a.depois) + u'"';
    if (m_total > m_listados.size())
        texto += u'\n'
                 + FormataMensagem(Traduz(QStringLiteral("... e mais %s.")),
                                   QString::number(m_total - m_listados.size()));
    return texto;
}

} // namespace niv
