#include "exchange/niv_file.h"

#include "base/byte_blocks.h"
#include "base/dictionary.h"
#include "base/errors.h"
#include "base/line_splitter.h"
#include "base/number_text.h"
#include "base/row_kinds.h"
#include "base/text_file.h"
#include "base/text_helpers.h"
#include "exchange/last_folder.h"
#include "fieldbook/book_texts.h"
#include "fieldbook/field_book.h"
#include "fieldbook/platform.h"
#include "fieldbook/station_blocks.h"
#include "fieldbook/station_blocks_read.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <array>
#include <limits>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

namespace niv {

namespace {

struct Campo
{
    int inicio; // first character, counted from 1
    int largura;
    int decimais;
};

// The 13 cells of a row, in column order, one blank apart.
constexpr std::array<Campo, Grade::Colunas> campos{{
    {1, 10, 0},    // Visada
    {12, 15, 0},   // NomeMira
    {28, 10, 5},   // MiraRe
    {39, 10, 5},   // MiraInterm
    {50, 10, 5},   // MiraVante
    {61, 10, 2},   // DistParcial
    {72, 10, 2},   // Progressiva
    {83, 10, 5},   // Altitude
    {94, 10, 5},   // Correcao
    {105, 10, 5},  // AltCorrigida
    {116, 30, 0},  // Observacoes
    {147, 10, 5},  // FioSuperior
    {158, 10, 5},  // FioInferior
}};

constexpr int larguraLinha = 167;

QString palavraOpcao(bool marcado)
{
    return marcado ? QStringLiteral("TRUE  ") : QStringLiteral("FALSE ");
}

QString codigoModo(int modo)
{
    switch (modo) {
    case ReVanteVanteRe:
        return Traduz(QStringLiteral("BFFB"));
    case SecoesTransversais:
        return Traduz(QStringLiteral("SEÇÃO"));
    default:
        // A book without a mode (an import can leave one) is a levelling run.
        return Traduz(QStringLiteral("BF"));
    }
}

QString linhaOpcoes(const TCaderneta &c)
{
    QString linha = palavraOpcao(c.cb1.checked) + palavraOpcao(c.cb2.checked)
                    + palavraOpcao(c.cb3.checked) + c.edit10.text.left(10);
    if (linha.size() < 40)
        linha += QString(40 - linha.size(), u' ');
    return linha + palavraOpcao(c.cbest.checked);
}

bool ehDigito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Whether a cell already holds the text that the fixed-point conversion
// would give for it: an optional minus, digits without a superfluous leading
// zero, a point, exactly `decimais` decimals, at most 15 digits in all and no
// negative zero. Such a cell goes to the file as it stands; most cells of a
// book are like that, since the grids format what is typed.
bool jaFormatado(QStringView t, int decimais)
{
    const qsizetype n = t.size();
    qsizetype i = 0;
    const bool negativo = n > 0 && t[0] == u'-';
    if (negativo)
        ++i;
    const qsizetype inicio = i;
    while (i < n && ehDigito(t[i]))
        ++i;
    const qsizetype inteiros = i - inicio;
    if (inteiros == 0 || (inteiros > 1 && t[inicio] == u'0'))
        return false;
    if (i >= n || t[i] != u'.')
        return false;
    const qsizetype ponto = i++;
    while (i < n && ehDigito(t[i]))
        ++i;
    if (i != n || i - ponto - 1 != decimais || inteiros + decimais > 15)
        return false;
    if (negativo) {
        for (qsizetype k = inicio; k < n; ++k)
            if (k != ponto && t[k] != u'0')
                return true;
        return false;
    }
    return true;
}

// One character in the code page; the few outside Latin-1 go through the
// table of the text files.
char codifica(QChar c)
{
    const char16_t u = c.unicode();
    // A control character in a cell would split its line, or make the
    // book one that opening refuses: it goes as a blank.
    if (u < 0x20 || u == 0x7F)
        return ' ';
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return char(u);
    return CodificaWindows1252(QString(c)).at(0);
}

// Writes the row lines of one book; remembers the canonical keyword of each
// kind label it meets, which depends only on the label and the language.
class EscritorLinhas
{
public:
    // Puts the fields of a row into a line of blanks.
    void preenche(const Grade::Linha &celulas, char *saida)
    {
        for (int c = 0; c < Grade::Colunas; ++c) {
            const Campo &campo = campos[size_t(c)];
            QString celula = celulas[size_t(c)];
            if (c == col::Visada && !celula.isEmpty())
                celula = canonica(celula);
            // A cell that is empty or begins with a blank gives blanks.
            if (celula.isEmpty() || celula[0] == u' ')
                continue;
            if (campo.decimais != 0 && !jaFormatado(celula, campo.decimais))
                celula = FormataCampo(celula, campo.largura, 1, campo.decimais);
            const qsizetype n = std::min<qsizetype>(celula.size(), campo.largura);
            char *destino = saida + campo.inicio - 1;
            for (qsizetype i = 0; i < n; ++i)
                destino[i] = codifica(celula[i]);
        }
    }

private:
    QHash<QString, QString> m_canonicas;

    QString canonica(const QString &rotulo)
    {
        auto achado = m_canonicas.constFind(rotulo);
        if (achado == m_canonicas.cend())
            achado = m_canonicas.insert(rotulo, VisadaCanonica(rotulo));
        return achado.value();
    }
};

bool opcaoMarcada(const QString &linha, int inicio)
{
    return Apara(linha.mid(inicio - 1, 5)) == QStringLiteral("TRUE");
}

// A line of the file as a range of its bytes. Lines end at CR LF, CR or LF;
// a final line end makes no further line.
struct Trecho
{
    const char *inicio;
    qsizetype tamanho;
};

QString decodifica(const char *inicio, qsizetype tamanho)
{
    if (tamanho <= 0)
        return QString();
    return DecodificaWindows1252(QByteArray::fromRawData(inicio, tamanho));
}

// The characters of a field, without blanks and control characters at
// either end. Those are the bytes up to 32, the same in the code page.
QByteArray campoAparado(const Trecho &linha, qsizetype inicio, qsizetype largura)
{
    if (inicio >= linha.tamanho)
        return QByteArray();
    qsizetype fim = std::min(inicio + largura, linha.tamanho);
    const auto *p = reinterpret_cast<const unsigned char *>(linha.inicio);
    while (inicio < fim && p[inicio] <= 32)
        ++inicio;
    while (fim > inicio && p[fim - 1] <= 32)
        --fim;
    return QByteArray::fromRawData(linha.inicio + inicio, fim - inicio);
}

// Reads the row lines of one book; remembers the translation of each kind.
class LeitorLinhas
{
public:
    Grade::Linha linha(const Trecho &texto)
    {
        Grade::Linha linha{};
        const QByteArray tipo = campoAparado(texto, 0, campos[0].largura);
        auto achado = m_rotulos.constFind(tipo);
        if (achado == m_rotulos.cend()) {
            // The key must own its bytes: the file's buffer goes away.
            const QByteArray chave(tipo.constData(), tipo.size());
            achado = m_rotulos.insert(chave, Traduz(decodifica(chave.constData(), chave.size())));
        }
        linha[col::Visada] = achado.value();
        for (int c = 1; c < Grade::Colunas; ++c) {
            const Campo &campo = campos[size_t(c)];
            const QByteArray bytes = campoAparado(texto, campo.inicio - 1, campo.largura);
            linha[size_t(c)] = decodifica(bytes.constData(), bytes.size());
        }
        return linha;
    }

private:
    QHash<QByteArray, QString> m_rotulos;
};

// Whether a line after the header holds a row: lines whose first five
// characters are blanks hold none (the closing line, and rows written
// without a kind).
bool temLinha(const Trecho &linha)
{
    return linha.tamanho < 5 || std::string_view(linha.inicio, 5) != "     ";
}

// The rows a file holds, counted no further than one past `maximo`: the
// bytes are all there is to count, so a file of many short lines is known
// before anything is built for it.
qsizetype contaLinhas(const QByteArray &bytes, qsizetype maximo)
{
    const char *p = bytes.constData();
    qsizetype indice = 0;
    qsizetype linhas = 0;
    ParaCadaLinha(p, bytes.size(), [&](qsizetype inicio, qsizetype tamanho) {
        if (indice++ >= 9 && temLinha({p + inicio, tamanho}))
            ++linhas;
        return linhas <= maximo;
    });
    return linhas;
}

// A book as its file gives it, read apart from the book in the window.
struct LivroLido
{
    // Lines 1 to 9; empty where the file is shorter.
    std::array<QString, 9> cabecalho;
    // Row 0 is left for the grid's own header row.
    std::vector<Grade::Linha> linhas;
};

LivroLido leLivro(const QByteArray &bytes)
{
    LivroLido lido;
    const size_t linhas = size_t(contaLinhas(bytes, std::numeric_limits<qsizetype>::max()));
    // One row more of room for the header that the loose rows of a
    // cross-section book may need (UneBlocosLidos).
    lido.linhas.reserve(linhas + 2);
    lido.linhas.resize(linhas + 1);
    const char *p = bytes.constData();
    LeitorLinhas leitor;
    size_t indice = 0;
    size_t linha = 0;
    ParaCadaLinha(p, bytes.size(), [&](qsizetype inicio, qsizetype tamanho) {
        const Trecho texto{p + inicio, tamanho};
        if (indice < lido.cabecalho.size())
            lido.cabecalho[indice] = decodifica(texto.inicio, texto.tamanho);
        else if (temLinha(texto))
            lido.linhas[++linha] = leitor.linha(texto);
        ++indice;
    });
    return lido;
}

// The mode of each code line 1 may hold, in every language of the program:
// a book saved under one interface language opens in its own mode under the
// other, as its row kinds do.
const QHash<QString, int> &modosPorCodigo()
{
    static const QHash<QString, int> modos = [] {
        const std::pair<QString, int> nativos[] = {{QStringLiteral("BF"), ReVante},
                                                   {QStringLiteral("BFFB"), ReVanteVanteRe},
                                                   {QStringLiteral("SEÇÃO"), SecoesTransversais}};
        QHash<QString, int> todos;
        for (const auto &[codigo, modo] : nativos)
            todos.insert(codigo, modo);
        for (const Dicionario::Entrada &e : Dicionario::global().Entradas()) {
            if (!e.classe.isEmpty() || !e.componente.isEmpty())
                continue;
            for (const auto &[codigo, modo] : nativos) {
                if (e.nativo != codigo)
                    continue;
                for (const QString &traducao : {e.espanhol, e.ingles})
                    if (!traducao.isEmpty() && !todos.contains(traducao))
                        todos.insert(traducao, modo);
            }
        }
        return todos;
    }();
    return modos;
}

// Control characters that no text holds: all below the blank but TAB, the
// line ends, the page breaks and the end-of-file mark of old editors, and
// DEL.
bool temBytesBinarios(const QByteArray &bytes)
{
    return ProcuraEmBlocos(
        bytes, [](unsigned char b) { return (b < 0x09) | ((b >= 0x0E) & (b < 0x20) & (b != 0x1A)) | (b == 0x7F); },
        [](unsigned char) { return true; });
}

// Where line `n` (from 0) starts, the line ends being those of the line
// splitter; the size of the text when it has fewer lines.
qsizetype inicioDaLinha(const QByteArray &bytes, int n)
{
    qsizetype i = 0;
    const qsizetype tamanho = bytes.size();
    for (int linha = 0; linha < n; ++linha) {
        while (i < tamanho && bytes[i] != '\r' && bytes[i] != '\n')
            ++i;
        if (i >= tamanho)
            return tamanho;
        if (bytes[i] == '\r' && i + 1 < tamanho && bytes[i + 1] == '\n')
            ++i;
        ++i;
    }
    return i;
}

// Whether the text's last line is the line of blanks that closes every
// book, after its nine header lines.
bool temLinhaFinal(const QByteArray &bytes)
{
    qsizetype fim = bytes.size();
    if (bytes.endsWith("\r\n"))
        fim -= 2;
    else if (bytes.endsWith('\r') || bytes.endsWith('\n'))
        fim -= 1;
    qsizetype inicio = fim;
    while (inicio > 0 && bytes[inicio - 1] != '\r' && bytes[inicio - 1] != '\n')
        --inicio;
    if (inicio == fim || inicio < inicioDaLinha(bytes, 9))
        return false;
    for (qsizetype i = inicio; i < fim; ++i)
        if (bytes[i] != ' ')
            return false;
    return true;
}

QString comAspas(const QString &caminho)
{
    return u'"' + QFileInfo(caminho).absoluteFilePath() + u'"';
}

} // namespace

QByteArray BytesDoLivro(const TCaderneta &c)
{
    const Grade &g = c.sg1;
    QByteArray bytes;
    for (const QString &linha : {codigoModo(c.ItemIndex()), c.edit1.text, c.edit2.text,
                                 c.edit3.text, c.label6.caption, c.label7.caption,
                                 c.label8.caption, linhaOpcoes(c), c.edit4.text}) {
        bytes += CodificaWindows1252(SemControles(linha));
        bytes += "\r\n";
    }
    // Every row, then the row just past the last one, which reads as blank
    // cells: a line of blanks.
    const qsizetype cabecalho = bytes.size();
    const qsizetype porLinha = larguraLinha + 2;
    bytes.resize(cabecalho + qsizetype(g.RowCount()) * porLinha);
    char *saida = bytes.data() + cabecalho;
    EscritorLinhas escritor;
    for (int r = 1; r <= g.RowCount(); ++r, saida += porLinha) {
        std::fill_n(saida, larguraLinha, ' ');
        saida[larguraLinha] = '\r';
        saida[larguraLinha + 1] = '\n';
        if (r < g.RowCount())
            escritor.preenche(g.LinhaInteira(r), saida);
    }
    return bytes;
}

QStringList LinhasDoLivro(const TCaderneta &c)
{
    return SeparaLinhas(DecodificaWindows1252(BytesDoLivro(c)));
}

namespace {

// The mode line 1 gives a book read into a window in mode `atual`: the
// mode of its code, or the window's own when line 1 is none of the codes.
int modoDoLivro(const QString &tipo, int atual)
{
    const auto modo = modosPorCodigo().constFind(tipo);
    return modo != modosPorCodigo().cend() ? modo.value() : atual;
}

// A cross-section book's stations made one block each while the book is
// still apart, so that every later step sees them so, and no row of the
// file is lost.
BlocosUnidos uneBlocos(LivroLido &lido, int modoAtual)
{
    if (modoDoLivro(lido.cabecalho[0], modoAtual) != SecoesTransversais)
        return {};
    return UneBlocosLidos(lido.linhas);
}

// Puts a book read apart into the window, on a book just reset.
void aplicaLivro(TCaderneta &c, LivroLido &&lido)
{
    const auto &linha = lido.cabecalho;
    c.SetItemIndex(modoDoLivro(linha[0], c.ItemIndex()));

    c.edit1.text = linha[1];
    c.edit2.text = linha[2];
    c.edit3.text = linha[3];
    c.label6.caption = linha[4];
    c.label7.caption = linha[5];
    c.label8.caption = linha[6];

    // Setting the options runs none of their click handlers.
    const QString &opcoes = linha[7];
    c.cb1.checked = opcaoMarcada(opcoes, 1);
    c.edit4.enabled = c.cb1.checked;
    c.cb2.checked = opcaoMarcada(opcoes, 7);
    c.cb3.checked = opcaoMarcada(opcoes, 13);
    c.edit10.enabled = c.cb3.checked;
    const QString intervalo = Apara(opcoes.mid(18, 10));
    c.edit10.text = intervalo.isEmpty() ? QStringLiteral("20.00") : intervalo;
    // The writer's word starts one character later, after a blank.
    c.DefineTresFios(opcaoMarcada(opcoes, 40));

    c.edit4.text = linha[8];

    // The rows take the grid's place; its header row stays.
    c.ContadorLinhas = int(lido.linhas.size()) - 1;
    lido.linhas[0] = c.sg1.LinhaInteira(0);
    c.sg1.SubstituiLinhas(std::move(lido.linhas));
    LimitaCursor(c.sg1);

    // A book read from a file keeps its mode until Novo.
    c.rg1.enabled = false;
    c.Calcula();
    if (c.ItemIndex() == SecoesTransversais) {
        c.ListaEstacas();
        if (!c.lista.items.isEmpty()) {
            c.lista.text = c.lista.items.first();
            c.CarregaSecao();
        }
    }
    c.Salvo = true;
}

} // namespace

void CarregaLivro(TCaderneta &c, QByteArray bytes)
{
    LivroLido lido = leLivro(bytes);
    // The file's text goes before the computation fills the grid further.
    bytes = QByteArray();
    uneBlocos(lido, c.ItemIndex());
    aplicaLivro(c, std::move(lido));
}

bool ConfereLivro(const QByteArray &bytes, const QString &caminho)
{
    // No code is longer than a few characters: a longer line 1 is no code.
    qsizetype fimLinha1 = 0;
    while (fimLinha1 < bytes.size() && fimLinha1 <= 16 && bytes[fimLinha1] != '\r'
           && bytes[fimLinha1] != '\n')
        ++fimLinha1;
    const QString linha1 = DecodificaWindows1252(bytes.left(fimLinha1));
    if (!modosPorCodigo().contains(linha1) || temBytesBinarios(bytes))
        throw ErroEntradaSaida(FormataMensagem(
            Traduz(QStringLiteral("O arquivo %s não é um livro de nivelamento e não foi aberto.")),
            comAspas(caminho)));
    // A few bytes a row in the file are hundreds in the grid: the rows are
    // counted before any is built.
    static_assert(MaximoLinhasLivro == 1'000'000, "the message names the limit");
    if (contaLinhas(bytes, MaximoLinhasLivro) > MaximoLinhasLivro)
        throw ErroEntradaSaida(FormataMensagem(
            Traduz(QStringLiteral("O arquivo %s tem mais de 1.000.000 de linhas, o máximo de um livro, "
                                  "e não foi aberto.")),
            comAspas(caminho)));
    return temLinhaFinal(bytes);
}

QString CaminhoArquivo(TCaderneta &c, const QString &nome)
{
    if (nome.isEmpty() || QDir::isAbsolutePath(nome))
        return nome;
    return QDir::cleanPath(QDir(c.plataforma().PastaAtual()).absoluteFilePath(nome));
}

void GravaArquivo(TCaderneta &c)
{
    // The whole book is built before the file is touched: a cell that is
    // not a number stops here, and the write itself replaces the old file
    // only once the whole book is on disk.
    const QByteArray bytes = BytesDoLivro(c);
    GravaBytesArquivo(CaminhoArquivo(c, c.NomeArquivo), bytes);
    GravaDiretorio(c);
}

void LeArquivo(TCaderneta &c)
{
    // The file is read, checked and its rows built apart from the open
    // book, which it replaces only then: a file that cannot be read, is no
    // book or has too many rows, and running out of memory on the way, leave
    // the open book as it was. The book stays tied to the file it came from,
    // whatever the current folder becomes later.
    const QString caminho = CaminhoArquivo(c, c.od1.fileName);
    LivroLido lido;
    bool completo = false;
    bool guardados = true;
    BlocosUnidos unidos;
    try {
        {
            const QByteArray bytes = LeBytesArquivo(caminho);
            completo = ConfereLivro(bytes, caminho);
            guardados = BytesGuardados(bytes);
            lido = leLivro(bytes);
        }
        unidos = uneBlocos(lido, c.ItemIndex());
    } catch (const std::bad_alloc &) {
        throw ErroEntradaSaida(FormataMensagem(
            Traduz(QStringLiteral("Não há memória para abrir o arquivo %s: ele não foi aberto, e o "
                                  "livro aberto continua como estava.")),
            comAspas(caminho)));
    }
    c.NovoNivelamento();
    c.NomeArquivo = caminho;
    c.Caption = QStringLiteral("Nivelamento Geométrico - ") + c.NomeArquivo;
    aplicaLivro(c, std::move(lido));
    for (const QString &aviso : AvisosBlocosUnidos(unidos, comAspas(caminho)))
        c.plataforma().MostraInformacao(Traduz(QStringLiteral("Nivelamento Geométrico")), aviso);
    if (!guardados) {
        // Written by another program, the book may hold what a save would
        // not keep as it is (a tab, a code without a character): that is
        // brought to the rules now, and the book then differs from its file.
        AjustesTexto ajustes;
        AjustaCaderneta(c, ajustes);
        InformaAjustes(c.plataforma(), ajustes);
        if (!ajustes.Vazio())
            c.Salvo = false;
    }
    if (!completo)
        c.plataforma().MostraInformacao(
            Traduz(QStringLiteral("Nivelamento Geométrico")),
            FormataMensagem(Traduz(QStringLiteral("O arquivo %s pode estar incompleto: falta a linha "
                                                  "em branco que fecha o livro.")),
                            comAspas(caminho)));
}

} // namespace niv
