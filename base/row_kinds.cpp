/*
 * Maps the row kinds to their canonical keywords and to the labels the grids show, and back. The
 * keyword table is indexed by the enum value, with Nenhum's empty entry at 0. Lookups scan only
 * Estaca to Secao, so empty text never matches a kind. RotulosVisada translates every label once,
 * so a pass over a grid compares stored strings.
 */
#include "base/row_kinds.h"

#include "base/dictionary.h"
#include "base/number_text.h"

namespace niv {

namespace {

// Entry t is the keyword of kind t, so a new kind needs its keyword at the same position.
constexpr std::array<const char16_t *, 9> palavras = {
    u"", u"ESTACA", u"RÉ", u"RÉ2", u"VANTE", u"VANTE2", u"INÍCIO", u"INTERM", u"SEÇÃO"};

constexpr int primeiroTipo = int(TipoVisada::Estaca);
constexpr int ultimoTipo = int(TipoVisada::Secao);

// Capital a to z only; accented letters stay as they are.
QString maiusculasAscii(QString texto)
{
    for (QChar &c : texto)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return texto;
}

} // namespace

QString PalavraVisada(TipoVisada tipo)
{
    return QString::fromUtf16(palavras[size_t(tipo)]);
}

QString RotuloVisada(TipoVisada tipo)
{
    if (tipo == TipoVisada::Nenhum || tipo == TipoVisada::Estaca)
        return PalavraVisada(tipo);
    return Traduz(PalavraVisada(tipo));
}

TipoVisada TipoDoRotulo(QStringView rotulo)
{
    return RotulosVisada().Tipo(rotulo);
}

RotulosVisada::RotulosVisada()
{
    for (size_t t = 0; t < m_rotulos.size(); ++t)
        m_rotulos[t] = RotuloVisada(TipoVisada(t));
}

TipoVisada RotulosVisada::Tipo(QStringView rotulo) const
{
    if (rotulo.isEmpty())
        return TipoVisada::Nenhum;
    for (int t = primeiroTipo; t <= ultimoTipo; ++t)
        if (m_rotulos[size_t(t)] == rotulo)
            return TipoVisada(t);
    return TipoVisada::Nenhum;
}

TipoVisada TipoDaPalavra(QStringView palavra)
{
    if (palavra.isEmpty())
        return TipoVisada::Nenhum;
    for (int t = primeiroTipo; t <= ultimoTipo; ++t)
        if (QStringView(palavras[size_t(t)]) == palavra)
            return TipoVisada(t);
    return TipoVisada::Nenhum;
}

QString VisadaCanonica(const QString &texto)
{
    const QString procurado = maiusculasAscii(Apara(texto));
    for (int t = primeiroTipo; t <= ultimoTipo; ++t) {
        const TipoVisada tipo = TipoVisada(t);
        // Each keyword is translated again on every call, so a label in the current language is
        // recognised.
        if (maiusculasAscii(Apara(Traduz(PalavraVisada(tipo)))) == procurado)
            return PalavraVisada(tipo);
    }
    // No kind matched, so the caller's text is returned untrimmed.
    return texto;
}

} // namespace niv
