/*
 * Turns a report layout into an XML template. GravaModelo hands a byte buffer to Escritor, which
 * writes the root element, then an empty page element carrying the page settings, an empty report
 * element with the report options, and the header, detail and footer bands with their elements, in
 * that order. Every free text goes through TextoGravavel first, so only characters XML allows are
 * written. SalvaModelo builds the bytes and reads them back with LeModelo before writing them to
 * the path.
 */
#include "reports/template_file.h"

#include "base/text_file.h"

#include <QLocale>
#include <QXmlStreamWriter>

namespace niv {

namespace {

// The shortest text that reads back as the same number, so a template saved
// again is the same file.
QString numero(double valor)
{
    // Adding 0.0 turns -0.0 into +0.0, so a negative zero is written as "0" and never as "-0".
    return QString::number(valor + 0.0, 'g', QLocale::FloatingPointShortest);
}

QString cor(const Cor &c)
{
    // Each channel is clamped to 0..255 and written as two upper-case hex digits, so r=300, g=10,
    // b=-5 gives "#FF0A00".
    const auto canal = [](int v) {
        return QStringLiteral("%1").arg(std::clamp(v, 0, 255), 2, 16, QLatin1Char('0')).toUpper();
    };
    return u'#' + canal(c.r) + canal(c.g) + canal(c.b);
}

const char *nomeAlinhamento(Alinhamento a)
{
    // Esquerda, and any value outside the listed cases, ends up as "left".
    switch (a) {
    case Alinhamento::Centro:
        return "center";
    case Alinhamento::Direita:
        return "right";
    case Alinhamento::Esquerda:
        break;
    }
    return "left";
}

const char *marcaDoTipo(TipoElemento tipo)
{
    switch (tipo) {
    case TipoElemento::Rotulo:
        return "label";
    case TipoElemento::Campo:
        return "field";
    case TipoElemento::Linha:
        return "line";
    case TipoElemento::Retangulo:
        return "shape";
    case TipoElemento::DataImpressao:
        return "print-date";
    case TipoElemento::NumeroPagina:
        return "page-number";
    }
    // A value outside the listed cases is written as a label.
    return "label";
}

class Escritor
{
public:
    // The writer appends into the caller's buffer, so that buffer must outlive this object.
    explicit Escritor(QByteArray &saida) : m_xml(&saida)
    {
        m_xml.setAutoFormatting(true);
        m_xml.setAutoFormattingIndent(2);
    }

    void escreve(const LayoutRelatorio &layout)
    {
        m_xml.writeStartDocument();
        m_xml.writeStartElement(QStringLiteral("nivreport"));
        m_xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1"));

        const ConfiguracaoPagina &p = layout.pagina;
        // Attributes written after writeEmptyElement belong to that element until the next element
        // starts, so the page settings below land on page.
        m_xml.writeEmptyElement(QStringLiteral("page"));
        texto("document", p.nomeDocumento);
        texto("paper", p.papel);
        m_xml.writeAttribute(QStringLiteral("width"), numero(p.largura));
        m_xml.writeAttribute(QStringLiteral("height"), numero(p.altura));
        m_xml.writeAttribute(QStringLiteral("orientation"), p.paisagem ? QStringLiteral("landscape") : QStringLiteral("portrait"));
        m_xml.writeAttribute(QStringLiteral("left-margin"), numero(p.margemEsquerda));
        m_xml.writeAttribute(QStringLiteral("top-margin"), numero(p.margemTopo));
        m_xml.writeAttribute(QStringLiteral("right-margin"), numero(p.margemDireita));
        m_xml.writeAttribute(QStringLiteral("bottom-margin"), numero(p.margemBase));
        texto("printer", p.impressora);
        texto("bin", p.bandeja);

        m_xml.writeEmptyElement(QStringLiteral("report"));
        // An empty pipeline writes no attribute at all.
        if (!layout.pipelineDados.isEmpty())
            texto("data-pipeline", layout.pipelineDados);
        m_xml.writeAttribute(QStringLiteral("passes"), layout.duasPassagens ? QStringLiteral("2") : QStringLiteral("1"));
        m_xml.writeAttribute(QStringLiteral("print-to-file"), layout.permiteArquivo ? QStringLiteral("true") : QStringLiteral("false"));
        if (!layout.aoCriarVisualizacao.isEmpty())
            texto("preview-created", layout.aoCriarVisualizacao);

        // Starting the first band closes the empty report element, so the bands become children of
        // nivreport.
        banda(layout, TipoBanda::Cabecalho, "header");
        banda(layout, TipoBanda::Detalhe, "detail");
        banda(layout, TipoBanda::Rodape, "footer");
        m_xml.writeEndElement();
        m_xml.writeEndDocument();
    }

private:
    QXmlStreamWriter m_xml;

    void texto(const char *nome, const QString &valor)
    {
        // Attribute text has its control characters turned into spaces, so a newline in a name
        // comes out as a blank.
        m_xml.writeAttribute(QString::fromLatin1(nome), TextoGravavel(valor, true));
    }
    // A false flag writes nothing, so only true flags appear in the file.
    void sim(const char *nome, bool valor)
    {
        if (valor)
            m_xml.writeAttribute(QString::fromLatin1(nome), QStringLiteral("true"));
    }

    void banda(const LayoutRelatorio &layout, TipoBanda tipo, const char *marca)
    {
        const Banda &b = layout.BandaDo(tipo);
        m_xml.writeStartElement(QString::fromLatin1(marca));
        m_xml.writeAttribute(QStringLiteral("height"), numero(b.altura));
        // Only the detail band carries fixed-height.
        if (tipo == TipoBanda::Detalhe)
            sim("fixed-height", b.alturaFixa);
        for (const Elemento &e : b.Elementos())
            elemento(e);
        m_xml.writeEndElement();
    }

    void elemento(const Elemento &e)
    {
        // Body text keeps its tabs and newlines, unlike attribute text.
        const QString texto = TextoGravavel(e.texto, false);
        // Only a label with non-empty text gets an open element with a body; every other element
        // is written empty.
        const bool comTexto = e.tipo == TipoElemento::Rotulo && !texto.isEmpty();
        if (comTexto)
            m_xml.writeStartElement(QString::fromLatin1(marcaDoTipo(e.tipo)));
        else
            m_xml.writeEmptyElement(QString::fromLatin1(marcaDoTipo(e.tipo)));
        // this-> is needed because the local variable texto hides the member function of the same
        // name.
        this->texto("name", e.nome);
        m_xml.writeAttribute(QStringLiteral("left"), numero(e.esquerda));
        m_xml.writeAttribute(QStringLiteral("top"), numero(e.topo));
        m_xml.writeAttribute(QStringLiteral("width"), numero(e.largura));
        m_xml.writeAttribute(QStringLiteral("height"), numero(e.altura));
        if (ElementoDeTexto(e.tipo)) {
            this->texto("font", e.fonte.familia);
            m_xml.writeAttribute(QStringLiteral("size"), numero(e.fonte.tamanho));
            sim("bold", e.fonte.negrito);
            sim("italic", e.fonte.italico);
            m_xml.writeAttribute(QStringLiteral("color"), cor(e.fonte.cor));
            // Left alignment is the default and is left out of the file.
            if (e.alinhamento != Alinhamento::Esquerda)
                m_xml.writeAttribute(QStringLiteral("align"), QString::fromLatin1(nomeAlinhamento(e.alinhamento)));
            sim("autosize", e.ajustaLargura);
            sim("wrap", e.quebraLinhas);
        }
        if (e.tipo == TipoElemento::Campo) {
            this->texto("pipeline", e.pipeline);
            this->texto("field", e.campo);
            if (!e.formato.isEmpty())
                this->texto("format", e.formato);
            sim("blank-when-zero", e.brancoQuandoZero);
        }
        // Elements that ElementoDeTexto rejects get pen settings; only rectangles also get a brush
        // colour.
        if (!ElementoDeTexto(e.tipo)) {
            if (e.tipo == TipoElemento::Retangulo)
                m_xml.writeAttribute(QStringLiteral("brush-color"), cor(e.corPincel));
            m_xml.writeAttribute(QStringLiteral("pen-color"), cor(e.corCaneta));
            m_xml.writeAttribute(QStringLiteral("pen-width"), numero(e.espessuraCaneta));
            if (e.tipo == TipoElemento::Linha) {
                if (e.linhaDupla)
                    m_xml.writeAttribute(QStringLiteral("style"), QStringLiteral("double"));
                sim("vertical", e.vertical);
            }
            sim("band-height", e.alturaDaBanda);
        }
        // Closes the element opened above, so the label's text follows all of its attributes.
        if (comTexto) {
            m_xml.writeCharacters(texto);
            m_xml.writeEndElement();
        }
    }
};

} // namespace

QString TextoGravavel(const QString &texto, bool atributo)
{
    // Allows tab, newline and the other code points XML 1.0 accepts; carriage returns are already
    // gone by this point.
    const auto caractereXml = [](char32_t c) {
        return c == u'\t' || c == u'\n' || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
            || (c >= 0x10000 && c <= 0x10FFFF);
    };
    QString normal = texto;
    // CRLF has to be replaced before lone CRs, otherwise each pair would become two newlines:
    // "a\r\nb\rc" becomes "a\nb\nc".
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(u'\r', u'\n');
    QString saida;
    saida.reserve(normal.size());
    // Working on UCS-4 tests a surrogate pair as a single code point, so characters above U+FFFF
    // survive the check.
    for (char32_t c : normal.toUcs4()) {
        if (!caractereXml(c))
            continue;
        // In attributes, tab and newline become spaces: "a\tb" becomes "a b".
        if (atributo && c < 0x20)
            c = u' ';
        saida += QString::fromUcs4(&c, 1);
    }
    return saida;
}

QByteArray GravaModelo(const LayoutRelatorio &layout)
{
    QByteArray saida;
    // The temporary writer finishes the whole document before the buffer is returned.
    Escritor(saida).escreve(layout);
    return saida;
}

void SalvaModelo(const LayoutRelatorio &layout, const QString &caminho)
{
    const QByteArray bytes = GravaModelo(layout);
    // A layout the program could not read back is not written.
    LeModelo(bytes, caminho);
    GravaBytesArquivo(caminho, bytes);
}

} // namespace niv
