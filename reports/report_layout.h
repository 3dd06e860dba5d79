#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

// The layout of a banded report: page set-up, the page header, detail and
// page footer bands, and the named elements placed on them in millimetres.
// Plain data that a template file holds and a designer edits.
namespace niv {

struct Cor
{
    int r = 0, g = 0, b = 0;
    bool operator==(const Cor &) const = default;
    static constexpr Cor Preta() { return {0, 0, 0}; }
    static constexpr Cor Branca() { return {255, 255, 255}; }
    static constexpr Cor Prata() { return {192, 192, 192}; }
};

enum class Alinhamento { Esquerda, Centro, Direita };

struct Fonte
{
    QString familia = QStringLiteral("Arial");
    double tamanho = 10; // points
    bool negrito = false;
    bool italico = false;
    Cor cor;
    bool operator==(const Fonte &) const = default;
};

enum class TipoElemento {
    Rotulo,        // a fixed caption, which handlers may change while a record prints
    Campo,         // a "$" field of a pipeline
    Linha,
    Retangulo,
    DataImpressao, // the date the report is printed, in the system's short format
    NumeroPagina,  // "Página n de m"
};

// Whether the element prints text (and so has a font and an alignment).
bool ElementoDeTexto(TipoElemento tipo);

// One element of a band. Every kind has a name, unique in its layout, and a
// box: from the left margin and from the top of its band, in millimetres.
// Properties that do not apply to the kind are kept but not used.
struct Elemento
{
    TipoElemento tipo = TipoElemento::Rotulo;
    QString nome;
    double esquerda = 0;
    double topo = 0;
    double largura = 0;
    double altura = 0;

    // Texts.
    Fonte fonte;
    Alinhamento alinhamento = Alinhamento::Esquerda;
    bool ajustaLargura = false;  // the box widens to fit its text instead of cutting it
    bool quebraLinhas = false;   // wraps at word ends; the lines grow downward
    QString texto;               // a label's caption
    QString pipeline;            // a field's pipeline and "$" field name
    QString campo;
    QString formato;             // display format of numbers
    bool brancoQuandoZero = false;

    // Lines and rectangles.
    Cor corCaneta = Cor::Preta();
    double espessuraCaneta = 0.265;
    Cor corPincel = Cor::Branca();
    bool linhaDupla = false;     // two strokes, at the top and at the bottom of the box
    bool vertical = false;       // a line down the left edge instead of across the top
    bool alturaDaBanda = false;  // as tall as its band as printed, grown or not

    bool operator==(const Elemento &) const = default;
};

enum class TipoBanda { Cabecalho, Detalhe, Rodape };

class LayoutRelatorio;

class Banda
{
public:
    double altura = 0;
    // A detail band grows when wrapped text needs more room, unless fixed.
    bool alturaFixa = false;

    // In drawing order: later elements print over earlier ones.
    const std::vector<Elemento> &Elementos() const { return m_elementos; }
    bool operator==(const Banda &) const = default;

private:
    friend class LayoutRelatorio;
    std::vector<Elemento> m_elementos;
};

struct ConfiguracaoPagina
{
    QString nomeDocumento;
    QString papel = QStringLiteral("A4");
    double largura = 210;
    double altura = 297;
    bool paisagem = false;
    double margemEsquerda = 6.35;
    double margemTopo = 6.35;
    double margemDireita = 6.35;
    double margemBase = 6.35;
    QString impressora = QStringLiteral("Default");
    QString bandeja = QStringLiteral("Default");
    bool operator==(const ConfiguracaoPagina &) const = default;

    // The page as printed, turned when landscape.
    double LarguraImpressa() const { return paisagem ? altura : largura; }
    double AlturaImpressa() const { return paisagem ? largura : altura; }
};

class LayoutRelatorio
{
public:
    LayoutRelatorio();
    LayoutRelatorio(const LayoutRelatorio &outro);
    LayoutRelatorio &operator=(const LayoutRelatorio &outro);
    LayoutRelatorio(LayoutRelatorio &&outro) noexcept;
    LayoutRelatorio &operator=(LayoutRelatorio &&outro) noexcept;

    ConfiguracaoPagina pagina;
    // The pipeline whose records make the detail lines.
    QString pipelineDados;
    // With two passes the page indicator knows the page count.
    bool duasPassagens = true;
    // The printer dialog offers printing to a file.
    bool permiteArquivo = true;
    // The handler, by name, that runs when the preview window is created.
    QString aoCriarVisualizacao;

    const Banda &BandaDo(TipoBanda tipo) const { return m_bandas[size_t(tipo)]; }
    void DefineBanda(TipoBanda tipo, double altura, bool alturaFixa = false);

    // Adds an element at the end of a band; false when its name is empty or
    // already taken.
    bool Adiciona(TipoBanda tipo, Elemento elemento);
    // The same at a place in the band's drawing order (past the end: at the
    // end), so that an element taken out can go back where it was.
    bool Insere(TipoBanda tipo, size_t posicao, Elemento elemento);
    bool Remove(const QString &nome);
    // The band of an element and its place in the band's drawing order.
    struct Posicao
    {
        TipoBanda banda = TipoBanda::Cabecalho;
        size_t indice = 0;
    };
    std::optional<Posicao> Localiza(const QString &nome) const;
    // An element by name, for its properties to be read or set; nothing when
    // no element has that name.
    Elemento *Procura(const QString &nome);
    const Elemento *Procura(const QString &nome) const;
    int NumeroElementos() const;

    // Every element's properties, band by band, and their return: the
    // engine keeps what handlers changed while a report is generated.
    std::vector<Elemento> Estado() const;
    // False, changing nothing, when elements were added or removed since.
    bool RestauraEstado(const std::vector<Elemento> &estado);

    // Changes whenever elements are added or removed and whenever the layout
    // is replaced, so that whoever keeps an element's address knows when to
    // look it up again.
    quint64 Revisao() const { return m_revisao; }

    bool operator==(const LayoutRelatorio &outro) const;

private:
    std::array<Banda, 3> m_bandas;
    quint64 m_revisao;
};

} // namespace niv
