/*
 * Loads the translation dictionary from tab-separated text and looks texts up in it. Carrega fills
 * one list of entries and two hashes of indices into that list: one keyed by native text, one by
 * window class, component and native text. Traduz and TraduzComponente find an index there and
 * take the text of the current language, falling back to the given text when nothing is found or
 * the translation is empty.
 */
#include "base/dictionary.h"

#include "base/line_splitter.h"

#include <QFile>

namespace niv {

namespace {

QString desfazEscapes(const QString &campo)
{
    // A field without a backslash is returned unchanged.
    if (!campo.contains(u'\\'))
        return campo;
    QString saida;
    saida.reserve(campo.size());
    for (qsizetype i = 0; i < campo.size(); ++i) {
        const QChar c = campo[i];
        // A backslash that ends the field is kept as a literal character.
        if (c != u'\\' || i + 1 == campo.size()) {
            saida += c;
            continue;
        }
        // Any other character after a backslash stands for itself, so a doubled backslash gives
        // one.
        const QChar proximo = campo[++i];
        if (proximo == u't')
            saida += u'\t';
        else if (proximo == u'r')
            saida += u'\r';
        else if (proximo == u'n')
            saida += u'\n';
        else
            saida += proximo;
    }
    return saida;
}

// The three parts are joined with a separator character, so different splits of the same letters
// give different keys.
QString chaveComponente(const QString &classe, const QString &componente, const QString &texto)
{
    // Window classes and component names are matched regardless of case, as
    // the form designer's names are.
    return classe.toLower() + u'\x1f' + componente.toLower() + u'\x1f' + texto;
}

} // namespace

QString Dicionario::Entrada::textoEm(int idioma) const
{
    switch (idioma) {
    case Espanhol:
        return espanhol;
    case Ingles:
        return ingles;
    default:
        return nativo;
    }
}

Dicionario &Dicionario::global()
{
    // Built on the first call only; a resource that cannot be opened leaves the dictionary empty,
    // so every lookup returns its input.
    static Dicionario dicionario = [] {
        Dicionario d;
        QFile recurso(QStringLiteral(":/dictionary.tsv"));
        if (recurso.open(QIODevice::ReadOnly))
            d.Carrega(recurso);
        return d;
    }();
    return dicionario;
}

bool Dicionario::Carrega(QIODevice &origem)
{
    m_entradas.clear();
    m_porNativo.clear();
    m_porComponente.clear();
    bool cabecalho = true;
    for (const QString &linha : SeparaLinhas(QString::fromUtf8(origem.readAll()))) {
        if (cabecalho) {
            cabecalho = false;
            continue;
        }
        if (linha.isEmpty() || linha.startsWith(u'#'))
            continue;
        const QStringList campos = linha.split(u'\t');
        // A line with fewer than five fields stops the load and reports failure, keeping the
        // entries read before it.
        if (campos.size() < 5)
            return false;
        Entrada e{desfazEscapes(campos[0]), desfazEscapes(campos[1]), desfazEscapes(campos[2]),
                  desfazEscapes(campos[3]), desfazEscapes(campos[4])};
        const qsizetype indice = m_entradas.size();
        m_entradas.append(e);
        // When a native text repeats, Traduz keeps its first entry.
        if (!m_porNativo.contains(e.nativo))
            m_porNativo.insert(e.nativo, indice);
        // Entries with neither class nor component are reached only by native text; a repeated
        // component key keeps the later entry.
        if (!e.classe.isEmpty() || !e.componente.isEmpty())
            m_porComponente.insert(chaveComponente(e.classe, e.componente, e.nativo), indice);
    }
    return true;
}

void Dicionario::DefineIdioma(int idioma)
{
    m_idioma = idioma;
}

QString Dicionario::Traduz(const QString &texto) const
{
    if (texto.isEmpty())
        return texto;
    const auto it = m_porNativo.constFind(texto);
    if (it == m_porNativo.constEnd())
        return texto;
    const QString traducao = m_entradas[*it].textoEm(m_idioma);
    return traducao.isEmpty() ? texto : traducao;
}

QString Dicionario::TraduzComponente(const QString &classe, const QString &componente,
                                     const QString &texto) const
{
    if (texto.isEmpty())
        return texto;
    const auto it = m_porComponente.constFind(chaveComponente(classe, componente, texto));
    if (it == m_porComponente.constEnd())
        return texto;
    const QString traducao = m_entradas[*it].textoEm(m_idioma);
    return traducao.isEmpty() ? texto : traducao;
}

QString Traduz(const QString &texto)
{
    return Dicionario::global().Traduz(texto);
}

} // namespace niv
