#include "exchange/niv_file.h"

#include "app/dictionary.h"
#include "exchange/last_folder.h"
#include "exchange/text_file.h"
#include "fieldbook/field_book.h"
#include "fieldbook/number_text.h"
#include "fieldbook/platform.h"
#include "fieldbook/station_blocks.h"
#include "fieldbook/text_helpers.h"

#include <QDir>

#include <array>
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

QString linhaDaGrade(const Grade &g, int r)
{
    QString linha;
    linha.reserve(larguraLinha);
    for (int c = 0; c < Grade::Colunas; ++c) {
        if (c > 0)
            linha += u' ';
        QString celula = g.Cells(c, r);
        if (c == col::Visada && !celula.isEmpty())
            celula = VisadaCanonica(celula);
        const Campo &campo = campos[size_t(c)];
        linha += FormataCampo(celula, campo.largura, 1, campo.decimais);
    }
    return linha;
}

bool opcaoMarcada(const QString &linha, int inicio)
{
    return Apara(linha.mid(inicio - 1, 5)) == QStringLiteral("TRUE");
}

Grade::Linha linhaLida(const QString &texto)
{
    Grade::Linha linha{};
    linha[col::Visada] = Traduz(Apara(texto.mid(0, campos[0].largura)));
    for (int c = 1; c < Grade::Colunas; ++c) {
        const Campo &campo = campos[size_t(c)];
        linha[size_t(c)] = Apara(texto.mid(campo.inicio - 1, campo.largura));
    }
    return linha;
}

} // namespace

QStringList LinhasDoLivro(const TCaderneta &c)
{
    const Grade &g = c.sg1;
    QStringList linhas;
    linhas.reserve(9 + g.RowCount());
    linhas << codigoModo(c.ItemIndex()) << c.edit1.text << c.edit2.text << c.edit3.text
           << c.label6.caption << c.label7.caption << c.label8.caption << linhaOpcoes(c)
           << c.edit4.text;
    for (int r = 1; r < g.RowCount(); ++r)
        linhas << linhaDaGrade(g, r);
    // The row just past the last one reads as blank cells.
    linhas << QString(larguraLinha, u' ');
    return linhas;
}

QByteArray BytesDoLivro(const TCaderneta &c)
{
    const QStringList linhas = LinhasDoLivro(c);
    QByteArray bytes;
    bytes.reserve(qsizetype(linhas.size()) * (larguraLinha + 2));
    for (const QString &linha : linhas) {
        bytes += CodificaWindows1252(linha);
        bytes += "\r\n";
    }
    return bytes;
}

void CarregaLivro(TCaderneta &c, const QStringList &linhas)
{
    const auto linha = [&](qsizetype i) { return i < linhas.size() ? linhas[i] : QString(); };

    const QString tipo = linha(0);
    if (tipo == Traduz(QStringLiteral("BF")))
        c.SetItemIndex(ReVante);
    else if (tipo == Traduz(QStringLiteral("BFFB")))
        c.SetItemIndex(ReVanteVanteRe);
    else if (tipo == Traduz(QStringLiteral("SEÇÃO")))
        c.SetItemIndex(SecoesTransversais);

    c.edit1.text = linha(1);
    c.edit2.text = linha(2);
    c.edit3.text = linha(3);
    c.label6.caption = linha(4);
    c.label7.caption = linha(5);
    c.label8.caption = linha(6);

    // Setting the options runs none of their click handlers.
    const QString opcoes = linha(7);
    c.cb1.checked = opcaoMarcada(opcoes, 1);
    c.edit4.enabled = c.cb1.checked;
    c.cb2.checked = opcaoMarcada(opcoes, 7);
    c.cb3.checked = opcaoMarcada(opcoes, 13);
    c.edit10.enabled = c.cb3.checked;
    const QString intervalo = Apara(opcoes.mid(18, 10));
    c.edit10.text = intervalo.isEmpty() ? QStringLiteral("20.00") : intervalo;
    // The writer's word starts one character later, after a blank.
    c.cbest.checked = opcaoMarcada(opcoes, 40);

    c.edit4.text = linha(8);

    // Lines whose first five characters are blanks hold no row: the closing
    // line, and rows written without a kind.
    static const QString cincoBrancos(5, u' ');
    std::vector<Grade::Linha> lidas;
    lidas.reserve(size_t(std::max<qsizetype>(linhas.size() - 9, 0)));
    for (qsizetype i = 9; i < linhas.size(); ++i) {
        if (linhas[i].startsWith(cincoBrancos))
            continue;
        lidas.push_back(linhaLida(linhas[i]));
    }
    c.ContadorLinhas = int(lidas.size());
    c.sg1.SetRowCount(c.ContadorLinhas + 1);
    for (size_t i = 0; i < lidas.size(); ++i)
        c.sg1.SetLinhaInteira(int(i) + 1, lidas[i]);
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

void CarregaLivro(TCaderneta &c, const QByteArray &bytes)
{
    CarregaLivro(c, SeparaLinhas(DecodificaWindows1252(bytes)));
}

QString TCaderneta::CaminhoArquivo(const QString &nome)
{
    if (nome.isEmpty() || QDir::isAbsolutePath(nome))
        return nome;
    return QDir::cleanPath(QDir(m_plataforma.PastaAtual()).absoluteFilePath(nome));
}

void TCaderneta::GravaArquivo()
{
    // Every line is built before the file is touched: a cell that is not a
    // number stops here, and the write itself replaces the old file only
    // once the whole book is on disk.
    const QStringList linhas = LinhasDoLivro(*this);
    GravaArquivoTexto(CaminhoArquivo(NomeArquivo), linhas);
    GravaDiretorio(m_plataforma);
}

void TCaderneta::LeArquivo()
{
    NovoNivelamento();
    // The book stays tied to the file it came from, whatever the current
    // folder becomes later.
    NomeArquivo = CaminhoArquivo(od1.fileName);
    Caption = QStringLiteral("Nivelamento Geométrico - ") + NomeArquivo;
    CarregaLivro(*this, LeArquivoTexto(NomeArquivo));
}

} // namespace niv
