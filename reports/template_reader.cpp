/*
 * Reads a template in stages. LeModelo refuses oversized input; decodifica decodes the bytes the
 * way QXmlStreamReader would; confereEstrutura scans that text for document type declarations and
 * overlong attribute lists before any XML parsing. Leitor then walks the document with
 * QXmlStreamReader and builds a LayoutRelatorio through DefineBanda and Adiciona; Atributos
 * records each attribute read so that any unread one is refused. Every refusal goes through
 * recusa, which throws ErroModelo: worded as a foreign file until the root is recognised, and with
 * a line number after that.
 */
#include "reports/template_file.h"

#include "base/number_text.h"
#include "base/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>

namespace niv {

namespace {

// The root name, which confereEstrutura also uses to decide which wording its errors take.
const QString Raiz = QStringLiteral("nivreport");
const QString VersaoAtual = QStringLiteral("1");
// Sizes in millimetres: nothing printable is larger.
constexpr double MaiorMedida = 2000;

// Control characters, or anything else a template could not hold again.
bool temControle(const QString &texto)
{
    // Below 32 covers tab, line feed and carriage return. The second test refuses anything
    // TextoGravavel would change in attribute form, so a value that is read is written back
    // unchanged.
    return std::any_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.unicode() < 32; })
        || TextoGravavel(texto, true) != texto;
}

// ASCII letters and "_" anywhere, digits only after the first character, length 1 to 64. For
// example, "altini" passes, while "1a" and "é" fail.
bool ehIdentificador(const QString &texto)
{
    if (texto.isEmpty() || texto.size() > limites_modelo::Nome)
        return false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        const bool letra = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
        if (!letra && !(i > 0 && c >= u'0' && c <= u'9'))
            return false;
    }
    return true;
}

// A trailing period is dropped because both wordings add their own. Every path throws.
[[noreturn]] void recusa(const QString &origem, bool nosso, qint64 linha, QString motivo)
{
    if (motivo.endsWith(u'.'))
        motivo.chop(1);
    if (!nosso)
        throw ErroModelo(QStringLiteral("The file \"%1\" is not a report template of this program (%2).")
                             .arg(origem, motivo));
    throw ErroModelo(QStringLiteral("The report template \"%1\" cannot be read: line %2: %3.")
                         .arg(origem)
                         .arg(linha)
                         .arg(motivo));
}

// The text the XML reader makes of a file, and whether it makes it from the
// bytes by itself (otherwise it is given this text).
struct TextoXml
{
    QString texto;
    bool dosBytes = true;
};

// Decoded as the XML reader decodes: in the encoding a byte order mark (or
// the nulls of UTF-16 and UTF-32) shows, UTF-8 otherwise, and past an XML
// declaration naming another encoding, in that one.
TextoXml decodifica(const QByteArray &bytes)
{
    // '<' is given as the expected first character, which is what lets the UTF-16 and UTF-32 null
    // patterns be recognised without a byte order mark.
    const auto inicial = QStringConverter::encodingForData(bytes, u'<');
    TextoXml r;
    r.texto = QStringDecoder(inicial.value_or(QStringConverter::Utf8)).decode(bytes);
    // Without a declaration, dosBytes stays true and the reader gets the raw bytes.
    if (!r.texto.startsWith(u"<?xml"))
        return r;
    const qsizetype fim = r.texto.indexOf(u"?>");
    if (fim < 0)
        return r;
    const QString declaracao = r.texto.left(fim + 2);
    QXmlStreamReader leitor(declaracao);
    // A declaration that names no encoding leaves the UTF-8 or byte-order-mark decoding in force.
    if (leitor.readNext() != QXmlStreamReader::StartDocument || leitor.documentEncoding().isEmpty())
        return r;
    const QByteArray nome = leitor.documentEncoding().toLatin1();
    QStringDecoder declarado(nome.constData());
    // An encoding it does not know stops the reader at the declaration.
    if (!declarado.isValid())
        return r;
    // A byte order mark or null pattern decides over the declaration. The reader is given this
    // already decoded text.
    if (inicial.value_or(QStringConverter::Utf8) != QStringConverter::Utf8) {
        // The bytes are what their byte order mark says they are.
        r.dosBytes = false;
        return r;
    }
    // A declared UTF-8 agrees with the initial decoding, so the raw bytes can go to the reader.
    if (QStringConverter::encodingForName(nome.constData()) == QStringConverter::Utf8)
        return r;
    // The declaration itself is ASCII; the reader decodes what follows it in
    // the encoding it names.
    const qsizetype marca = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    // Bytes that encoding cannot have become replacement characters, as
    // the reader makes them.
    r.texto = declaracao + declarado.decode(bytes.mid(marca + declaracao.size()));
    // The declaration is ASCII, so its character count equals its byte count, and the decode
    // starts right after "?>", past any UTF-8 byte order mark. The reader then gets this text, the
    // same text confereEstrutura scanned.
    r.dosBytes = false;
    return r;
}

// The XML reader checks each attribute of a start tag against all those
// before it, and reads a whole document type declaration before it reports
// one, in time growing with the square of their size: a tag with more
// attributes than any template holds, or a declaration (which the reader
// refuses in any case), is refused before the XML reader sees the file.
void confereEstrutura(const QString &texto, const QString &origem)
{
    const qsizetype n = texto.size();
    auto linhaEm = [&](qsizetype posicao) {
        qint64 linha = 1;
        for (qsizetype i = 0; i < posicao; ++i)
            if (texto[i] == u'\n' || (texto[i] == u'\r' && (i + 1 >= n || texto[i + 1] != u'\n')))
                ++linha;
        return linha;
    };
    // Only the first start tag decides whether errors are worded as coming from this program's
    // template.
    bool raiz = true;
    bool nosso = false;
    qsizetype i = 0;
    while (i < n) {
        // Text between tags is skipped unexamined.
        i = texto.indexOf(u'<', i);
        if (i < 0)
            return;
        const QStringView resto = QStringView(texto).mid(i);
        // Where a comment, a section or an instruction is not closed the
        // reader stops.
        if (resto.startsWith(u"<!--")) {
            i = texto.indexOf(u"-->", i + 4);
            if (i < 0)
                return;
            i += 3;
        } else if (resto.startsWith(u"<![CDATA[")) {
            i = texto.indexOf(u"]]>", i + 9);
            if (i < 0)
                return;
            i += 3;
        } else if (resto.startsWith(u"<?")) {
            i = texto.indexOf(u"?>", i + 2);
            if (i < 0)
                return;
            i += 2;
        } else if (resto.startsWith(u"<!DOCTYPE")) {
            recusa(origem, nosso, linhaEm(i), QStringLiteral("it holds a document type declaration"));
        } else if (resto.startsWith(u"<!") || resto.startsWith(u"</")) {
            // End tags and other "<!" markup skip only their first two characters; the rest is
            // passed over on the way to the next '<'.
            i += 2;
        } else {
            // A start tag: its attributes are the "=" outside quoted values.
            qsizetype j = i + 1;
            // A tag name ends at whitespace, '/' or '>'.
            while (j < n && !QStringView(u" \t\r\n/>").contains(texto[j]))
                ++j;
            // The name is cut to 64 characters because it is used only in messages.
            const QString nome = texto.mid(i + 1, std::min<qsizetype>(j - i - 1, limites_modelo::Nome));
            int atributos = 0;
            QChar aspas;
            // Quotes are tracked so that an '=' or '>' inside a value is not counted. For example,
            // <shape name="a=b" left="0"> counts 2 attributes.
            for (; j < n; ++j) {
                const QChar c = texto[j];
                if (!aspas.isNull()) {
                    if (c == aspas)
                        aspas = QChar();
                } else if (c == u'"' || c == u'\'') {
                    aspas = c;
                } else if (c == u'=') {
                    // The 65th '=' in a tag refuses the file.
                    if (++atributos > limites_modelo::Atributos)
                        recusa(origem, nosso, linhaEm(j),
                               QStringLiteral("<%1> has more than %2 attributes").arg(nome).arg(limites_modelo::Atributos));
                } else if (c == u'>') {
                    break;
                }
            }
            if (raiz)
                nosso = nome == Raiz;
            raiz = false;
            // An unclosed tag leaves j at n, so the scan ends there.
            i = j + 1;
        }
    }
}

// Walks the XML document while keeping the origin, whether the root has been recognised, and an
// element count that spans all bands.
class Leitor
{
public:
    Leitor(const TextoXml &texto, const QByteArray &bytes, const QString &origem)
        : m_origem(origem)
    {
        // Per decodifica, the reader gets the raw bytes or the decoded text.
        if (texto.dosBytes)
            m_xml.addData(bytes);
        else
            m_xml.addData(texto.texto);
    }

    LayoutRelatorio le();

private:
    QXmlStreamReader m_xml;
    QString m_origem;
    // Set by le once the root has been checked; until then falha words errors as coming from a
    // foreign file.
    bool m_nosso = false; // the root is this program's
    // Counted over every band, so the limit of 2000 applies to the whole template.
    int m_elementos = 0;

    [[noreturn]] void falha(const QString &motivo) const { recusa(m_origem, m_nosso, m_xml.lineNumber(), motivo); }

    // The next token that matters: comments and blanks between elements are
    // skipped; declarations, processing instructions and stray text refused.
    QXmlStreamReader::TokenType proximo();
    void confereNome() const;
    void leBanda(LayoutRelatorio &layout, TipoBanda tipo, QSet<QString> &vistos);
    void leElemento(LayoutRelatorio &layout, TipoBanda banda);
    void semConteudo();
    void confereLayout(const LayoutRelatorio &layout) const;

    // The attributes of the current element, each read at most once; any
    // left unread at the end is unknown.
    class Atributos
    {
    public:
        // Takes the attributes of the reader's current token, so it must be built while the reader
        // is still on that start tag.
        explicit Atributos(Leitor &leitor)
            : m_leitor(leitor), m_atributos(leitor.m_xml.attributes()),
              m_elemento(leitor.m_xml.name().toString())
        {
        }
        bool tem(const QString &nome) const { return m_atributos.hasAttribute(nome); }
        QString texto(const QString &nome, const QString &padrao, int maximo, bool obrigatorio = false);
        QString identificador(const QString &nome, bool obrigatorio, bool vazioPermitido = false);
        double numero(const QString &nome, double padrao, double minimo, double maximo,
                      bool obrigatorio = false);
        bool booleano(const QString &nome, bool padrao);
        Cor cor(const QString &nome, Cor padrao);
        int escolha(const QString &nome, const QStringList &opcoes, int padrao);
        void confere() const;

    private:
        Leitor &m_leitor;
        QXmlStreamAttributes m_atributos;
        QString m_elemento;
        QSet<QString> m_lidos;

        std::optional<QString> valor(const QString &nome, bool obrigatorio);
    };
};

// The name is recorded as read even when it is absent, so confere checks only attributes that are
// present.
std::optional<QString> Leitor::Atributos::valor(const QString &nome, bool obrigatorio)
{
    m_lidos.insert(nome);
    if (!m_atributos.hasAttribute(nome)) {
        if (obrigatorio)
            m_leitor.falha(QStringLiteral("<%1> lacks its attribute %2").arg(m_elemento, nome));
        return std::nullopt;
    }
    return m_atributos.value(nome).toString();
}

QString Leitor::Atributos::texto(const QString &nome, const QString &padrao, int maximo, bool obrigatorio)
{
    const auto v = valor(nome, obrigatorio);
    if (!v)
        return padrao;
    // Length is checked before content, so an overlong value is reported as too long.
    if (v->size() > maximo)
        m_leitor.falha(QStringLiteral("the %1 of <%2> is longer than %3 characters").arg(nome, m_elemento).arg(maximo));
    if (temControle(*v))
        m_leitor.falha(QStringLiteral("the %1 of <%2> holds control characters").arg(nome, m_elemento));
    return *v;
}

// With vazioPermitido, an empty value means "none", the same as an absent attribute; otherwise an
// empty value fails ehIdentificador.
QString Leitor::Atributos::identificador(const QString &nome, bool obrigatorio, bool vazioPermitido)
{
    const auto v = valor(nome, obrigatorio);
    if (!v || (vazioPermitido && v->isEmpty()))
        return QString();
    if (!ehIdentificador(*v))
        m_leitor.falha(QStringLiteral("the %1 of <%2> is not a name of letters, digits and \"_\" "
                                      "of up to %3 characters: \"%4\"")
                           .arg(nome, m_elemento)
                           .arg(limites_modelo::Nome)
                           .arg(v->left(limites_modelo::Nome)));
    return *v;
}

double Leitor::Atributos::numero(const QString &nome, double padrao, double minimo, double maximo,
                                 bool obrigatorio)
{
    const auto v = valor(nome, obrigatorio);
    if (!v)
        return padrao;
    long double lido = 0;
    // Values over 64 characters are refused before parsing.
    if (v->size() > limites_modelo::Nome || !TentaLerNumero(*v, lido))
        m_leitor.falha(QStringLiteral("the %1 of <%2> is not a number: \"%3\"")
                           .arg(nome, m_elemento, v->left(limites_modelo::Nome)));
    // Adding 0.0 turns -0 into +0.
    const double numero = double(lido) + 0.0; // no "-0"
    // Written as a negated range test so that NaN, which fails every comparison, is refused too.
    // For example, left="-1" fails the minimum of 0.
    if (!(numero >= minimo && numero <= maximo))
        m_leitor.falha(QStringLiteral("the %1 of <%2> is %3, outside %4 to %5")
                           .arg(nome, m_elemento, *v)
                           .arg(minimo)
                           .arg(maximo));
    return numero;
}

bool Leitor::Atributos::booleano(const QString &nome, bool padrao)
{
    return escolha(nome, {QStringLiteral("false"), QStringLiteral("true")}, padrao ? 1 : 0) == 1;
}

Cor Leitor::Atributos::cor(const QString &nome, Cor padrao)
{
    const auto v = valor(nome, false);
    if (!v)
        return padrao;
    // Exactly "#" plus six characters. Signs are refused separately because toUInt would accept
    // them. For example, "#C0C0C0" gives 0xC0C0C0, which is 192, 192, 192.
    bool ok = v->size() == 7 && v->front() == u'#';
    const uint rgb = ok ? v->mid(1).toUInt(&ok, 16) : 0;
    if (!ok || v->mid(1).contains(u'+') || v->mid(1).contains(u'-'))
        m_leitor.falha(QStringLiteral("the %1 of <%2> is not a colour \"#RRGGBB\": \"%3\"")
                           .arg(nome, m_elemento, v->left(limites_modelo::Nome)));
    return Cor{int(rgb >> 16) & 0xff, int(rgb >> 8) & 0xff, int(rgb) & 0xff};
}

// The match is exact and case-sensitive. The result is the option's index, so booleano reads
// "false" as 0 and "true" as 1.
int Leitor::Atributos::escolha(const QString &nome, const QStringList &opcoes, int padrao)
{
    const auto v = valor(nome, false);
    if (!v)
        return padrao;
    const int i = int(opcoes.indexOf(*v));
    if (i < 0)
        m_leitor.falha(QStringLiteral("the %1 of <%2> is none of %3: \"%4\"")
                           .arg(nome, m_elemento, opcoes.join(QStringLiteral(", ")),
                                v->left(limites_modelo::Nome)));
    return i;
}

// Must run after every read, since any attribute not yet read counts as unknown, as does any
// attribute in a namespace.
void Leitor::Atributos::confere() const
{
    for (const QXmlStreamAttribute &a : m_atributos)
        if (!a.namespaceUri().isEmpty() || !m_lidos.contains(a.qualifiedName().toString()))
            m_leitor.falha(QStringLiteral("<%1> has an unknown attribute %2")
                               .arg(m_elemento, a.qualifiedName().toString().left(limites_modelo::Nome)));
}

// falha never returns, so no case falls through. Only StartElement, EndElement and EndDocument,
// plus any other kind not listed, reach the caller.
QXmlStreamReader::TokenType Leitor::proximo()
{
    for (;;) {
        const auto token = m_xml.readNext();
        switch (token) {
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::StartDocument:
            continue;
        case QXmlStreamReader::Characters:
            if (m_xml.isWhitespace())
                continue;
            falha(QStringLiteral("text where an element was expected"));
        case QXmlStreamReader::DTD:
            falha(QStringLiteral("it holds a document type declaration"));
        case QXmlStreamReader::ProcessingInstruction:
            falha(QStringLiteral("it holds a processing instruction"));
        case QXmlStreamReader::EntityReference:
            falha(QStringLiteral("it refers to an entity"));
        case QXmlStreamReader::Invalid:
            falha(m_xml.errorString());
        default:
            return token;
        }
    }
}

void Leitor::confereNome() const
{
    // Prefixed or namespaced names are refused.
    if (!m_xml.namespaceUri().isEmpty() || !m_xml.prefix().isEmpty())
        falha(QStringLiteral("unknown element <%1>").arg(m_xml.qualifiedName().toString().left(limites_modelo::Nome)));
}

// Leaves the reader on the element's end tag.
void Leitor::semConteudo()
{
    const QString nome = m_xml.name().toString();
    if (proximo() != QXmlStreamReader::EndElement)
        falha(QStringLiteral("<%1> holds elements; it must be empty").arg(nome));
}

void Leitor::leElemento(LayoutRelatorio &layout, TipoBanda banda)
{
    confereNome();
    static const QHash<QString, TipoElemento> tipos = {
        {QStringLiteral("label"), TipoElemento::Rotulo},
        {QStringLiteral("field"), TipoElemento::Campo},
        {QStringLiteral("line"), TipoElemento::Linha},
        {QStringLiteral("shape"), TipoElemento::Retangulo},
        {QStringLiteral("print-date"), TipoElemento::DataImpressao},
        {QStringLiteral("page-number"), TipoElemento::NumeroPagina},
    };
    const QString marca = m_xml.name().toString();
    const auto tipo = tipos.constFind(marca);
    if (tipo == tipos.cend())
        falha(QStringLiteral("unknown element <%1>").arg(marca.left(limites_modelo::Nome)));
    // Counted before the attributes, so the 2001st element is refused whatever it holds.
    if (++m_elementos > limites_modelo::Elementos)
        falha(QStringLiteral("more than %1 elements").arg(limites_modelo::Elementos));

    Elemento e;
    e.tipo = *tipo;
    Atributos a(*this);
    // The name and the four box measures are required for every kind of element.
    e.nome = a.identificador(QStringLiteral("name"), true);
    e.esquerda = a.numero(QStringLiteral("left"), 0, 0, MaiorMedida, true);
    e.topo = a.numero(QStringLiteral("top"), 0, 0, MaiorMedida, true);
    e.largura = a.numero(QStringLiteral("width"), 0, 0, MaiorMedida, true);
    e.altura = a.numero(QStringLiteral("height"), 0, 0, MaiorMedida, true);
    // Text attributes are read only for text kinds. On a line or rectangle they stay unread, so
    // confere refuses, for example, a "font".
    if (ElementoDeTexto(e.tipo)) {
        e.fonte.familia = a.texto(QStringLiteral("font"), e.fonte.familia, limites_modelo::Nome);
        // A font name of blanks only is refused.
        if (e.fonte.familia.trimmed().isEmpty())
            falha(QStringLiteral("<%1> names no font").arg(marca));
        e.fonte.tamanho = a.numero(QStringLiteral("size"), e.fonte.tamanho, 1, 72);
        e.fonte.negrito = a.booleano(QStringLiteral("bold"), false);
        e.fonte.italico = a.booleano(QStringLiteral("italic"), false);
        e.fonte.cor = a.cor(QStringLiteral("color"), Cor::Preta());
        e.alinhamento = Alinhamento(a.escolha(QStringLiteral("align"),
                                              {QStringLiteral("left"), QStringLiteral("center"), QStringLiteral("right")}, 0));
        e.ajustaLargura = a.booleano(QStringLiteral("autosize"), false);
        e.quebraLinhas = a.booleano(QStringLiteral("wrap"), false);
    }
    if (e.tipo == TipoElemento::Campo) {
        e.pipeline = a.identificador(QStringLiteral("pipeline"), true);
        e.campo = a.texto(QStringLiteral("field"), QString(), limites_modelo::Nome, true);
        if (e.campo.isEmpty())
            falha(QStringLiteral("<field> names no field"));
        e.formato = a.texto(QStringLiteral("format"), QString(), limites_modelo::Nome);
        e.brancoQuandoZero = a.booleano(QStringLiteral("blank-when-zero"), false);
    }
    if (!ElementoDeTexto(e.tipo)) {
        // brush-color is read only for rectangles; on a line it counts as unknown.
        if (e.tipo == TipoElemento::Retangulo)
            e.corPincel = a.cor(QStringLiteral("brush-color"), Cor::Branca());
        e.corCaneta = a.cor(QStringLiteral("pen-color"), Cor::Preta());
        e.espessuraCaneta = a.numero(QStringLiteral("pen-width"), e.espessuraCaneta, 0, 10);
        if (e.tipo == TipoElemento::Linha) {
            e.linhaDupla = a.escolha(QStringLiteral("style"), {QStringLiteral("single"), QStringLiteral("double")}, 0) == 1;
            e.vertical = a.booleano(QStringLiteral("vertical"), false);
        }
        e.alturaDaBanda = a.booleano(QStringLiteral("band-height"), false);
    }
    // All attributes are checked before any content is read.
    a.confere();

    if (e.tipo == TipoElemento::Rotulo) {
        // A child element sets an error instead of being skipped, which is turned into the refusal
        // below.
        const QString texto = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (m_xml.hasError())
            falha(QStringLiteral("<label> holds more than text"));
        if (texto.size() > limites_modelo::Texto)
            falha(QStringLiteral("a label is longer than %1 characters").arg(limites_modelo::Texto));
        // The caption is kept in the form a template can hold.
        e.texto = TextoGravavel(texto, false);
    } else {
        semConteudo();
    }
    // The name is copied because e is moved into Adiciona.
    const QString nome = e.nome;
    // Adiciona refuses a name already used in any band.
    if (!layout.Adiciona(banda, std::move(e)))
        falha(QStringLiteral("the name %1 is given to two elements").arg(nome));
}

void Leitor::leBanda(LayoutRelatorio &layout, TipoBanda tipo, QSet<QString> &vistos)
{
    // vistos is shared with <report> in le, so each band tag appears at most once.
    const QString marca = m_xml.name().toString();
    if (vistos.contains(marca))
        falha(QStringLiteral("<%1> appears twice").arg(marca));
    vistos.insert(marca);
    Atributos a(*this);
    const double altura = a.numero(QStringLiteral("height"), 0, 0, MaiorMedida, true);
    // fixed-height is read only for the detail band; on a header or footer it stays unread and is
    // refused.
    const bool fixa = tipo == TipoBanda::Detalhe && a.booleano(QStringLiteral("fixed-height"), false);
    a.confere();
    layout.DefineBanda(tipo, altura, fixa);
    // Elements are read until proximo returns the band's end tag.
    while (proximo() == QXmlStreamReader::StartElement)
        leElemento(layout, tipo);
}

// Worked case with A4 portrait and default margins: 12.7 of margins fits within 200 across; 297 −
// 12.7 leaves 284.3, so header plus footer may total at most 274.3. An element at 190 with width
// 13.65 reaches 6.35 + 190 + 13.65 = 210, which fits. Vertically only the top is checked, against
// the whole page height.
void Leitor::confereLayout(const LayoutRelatorio &layout) const
{
    const ConfiguracaoPagina &p = layout.pagina;
    const double largura = p.LarguraImpressa();
    const double altura = p.AlturaImpressa();
    if (p.margemEsquerda + p.margemDireita > largura - 10 || p.margemTopo + p.margemBase > altura - 10)
        falha(QStringLiteral("the margins leave less than 10 mm of the page"));
    const double util = altura - p.margemTopo - p.margemBase;
    const double cabecalho = layout.BandaDo(TipoBanda::Cabecalho).altura;
    const double rodape = layout.BandaDo(TipoBanda::Rodape).altura;
    if (cabecalho + rodape > util - 10)
        falha(QStringLiteral("the page header and footer leave less than 10 mm for the details"));
    for (TipoBanda tipo : {TipoBanda::Cabecalho, TipoBanda::Detalhe, TipoBanda::Rodape})
        for (const Elemento &e : layout.BandaDo(tipo).Elementos())
            if (p.margemEsquerda + e.esquerda + e.largura > largura + 0.001 || e.topo > altura)
                falha(QStringLiteral("the element %1 lies beyond the page").arg(e.nome));
}

// Once the root and its version are read, its children may come in any order.
LayoutRelatorio Leitor::le()
{
    if (proximo() != QXmlStreamReader::StartElement)
        falha(m_xml.hasError() ? m_xml.errorString() : QStringLiteral("it holds no element"));
    if (m_xml.name() != Raiz || !m_xml.namespaceUri().isEmpty())
        falha(QStringLiteral("its root element is <%1>").arg(m_xml.qualifiedName().toString().left(limites_modelo::Nome)));
    m_nosso = true;

    LayoutRelatorio layout;
    {
        Atributos a(*this);
        // The version is required and must equal "1" exactly.
        const QString versao = a.texto(QStringLiteral("version"), QString(), limites_modelo::Nome, true);
        if (versao != VersaoAtual)
            falha(QStringLiteral("version \"%1\" is not known; this program reads version %2").arg(versao, VersaoAtual));
        a.confere();
    }

    QSet<QString> vistos;
    bool temPagina = false;
    // Stops at the root's end tag.
    while (proximo() == QXmlStreamReader::StartElement) {
        confereNome();
        const QString marca = m_xml.name().toString();
        if (marca == u"page") {
            if (temPagina)
                falha(QStringLiteral("<page> appears twice"));
            temPagina = true;
            ConfiguracaoPagina &p = layout.pagina;
            Atributos a(*this);
            p.nomeDocumento = a.texto(QStringLiteral("document"), QString(), limites_modelo::Documento);
            p.papel = a.texto(QStringLiteral("paper"), p.papel, limites_modelo::Nome);
            p.largura = a.numero(QStringLiteral("width"), p.largura, 20, MaiorMedida);
            p.altura = a.numero(QStringLiteral("height"), p.altura, 20, MaiorMedida);
            // "landscape" makes the printed width and height swap in confereLayout.
            p.paisagem = a.escolha(QStringLiteral("orientation"), {QStringLiteral("portrait"), QStringLiteral("landscape")}, 0) == 1;
            p.margemEsquerda = a.numero(QStringLiteral("left-margin"), p.margemEsquerda, 0, MaiorMedida);
            p.margemTopo = a.numero(QStringLiteral("top-margin"), p.margemTopo, 0, MaiorMedida);
            p.margemDireita = a.numero(QStringLiteral("right-margin"), p.margemDireita, 0, MaiorMedida);
            p.margemBase = a.numero(QStringLiteral("bottom-margin"), p.margemBase, 0, MaiorMedida);
            p.impressora = a.texto(QStringLiteral("printer"), p.impressora, limites_modelo::Documento);
            p.bandeja = a.texto(QStringLiteral("bin"), p.bandeja, limites_modelo::Documento);
            a.confere();
            semConteudo();
        } else if (marca == u"report") {
            if (vistos.contains(marca))
                falha(QStringLiteral("<report> appears twice"));
            vistos.insert(marca);
            Atributos a(*this);
            layout.pipelineDados = a.identificador(QStringLiteral("data-pipeline"), false, true);
            // "1" is index 0 and "2" is index 1, so "2", the default, means two passes.
            layout.duasPassagens = a.escolha(QStringLiteral("passes"), {QStringLiteral("1"), QStringLiteral("2")}, 1) == 1;
            layout.permiteArquivo = a.booleano(QStringLiteral("print-to-file"), true);
            layout.aoCriarVisualizacao = a.identificador(QStringLiteral("preview-created"), false, true);
            a.confere();
            semConteudo();
        } else if (marca == u"header") {
            leBanda(layout, TipoBanda::Cabecalho, vistos);
        } else if (marca == u"detail") {
            leBanda(layout, TipoBanda::Detalhe, vistos);
        } else if (marca == u"footer") {
            leBanda(layout, TipoBanda::Rodape, vistos);
        } else {
            falha(QStringLiteral("unknown element <%1>").arg(marca.left(limites_modelo::Nome)));
        }
    }
    // Only <page> is required. Missing bands keep height 0 and no elements, and a missing <report>
    // keeps the defaults.
    if (!temPagina)
        falha(QStringLiteral("it has no <page>"));
    // Only comments and blanks may follow the root.
    while (!m_xml.atEnd())
        proximo();
    // Runs last because it needs the page and every band.
    confereLayout(layout);
    return layout;
}

} // namespace

LayoutRelatorio LeModelo(const QByteArray &bytes, const QString &origem)
{
    // Checked before decoding. Exactly 1048576 bytes are accepted.
    if (bytes.size() > limites_modelo::Bytes)
        throw ErroModelo(QStringLiteral("The file \"%1\" is not a report template of this program "
                                        "(it is larger than %2 bytes).")
                             .arg(origem)
                             .arg(limites_modelo::Bytes));
    const TextoXml texto = decodifica(bytes);
    confereEstrutura(texto.texto, origem);
    Leitor leitor(texto, bytes, origem);
    return leitor.le();
}

LayoutRelatorio CarregaModelo(const QString &caminho)
{
    // Messages use the absolute path.
    const QString nome = QFileInfo(caminho).absoluteFilePath();
    if (caminho.isEmpty())
        throw ErroEntradaSaida(QStringLiteral("Cannot open file \"\". No file name given"));
    // Only a regular file: a pipe picked as a template must not hold the
    // window.
    QFile arquivo;
    AbreArquivoLeitura(arquivo, caminho);
    // One byte past the limit is enough to know the file is too large.
    const QByteArray bytes = arquivo.read(limites_modelo::Bytes + 1);
    if (arquivo.error() != QFileDevice::NoError)
        throw ErroEntradaSaida(QStringLiteral("Cannot read file \"%1\". %2").arg(nome, arquivo.errorString()));
    return LeModelo(bytes, nome);
}

} // namespace niv
