#include "exchange/digital_level_import.h"


#include "app/dictionary.h"
#include "exchange/delimited_fields.h"
#include "exchange/gsi_words.h"
#include "exchange/stretch_selection.h"
#include "exchange/text_file.h"
#include "exchange/utf16_text.h"
#include "fieldbook/errors.h"
#include "fieldbook/field_book.h"
#include "fieldbook/number_text.h"
#include "fieldbook/platform.h"
#include "fieldbook/text_helpers.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace niv {

QStringList LinhasWindows1252(const QByteArray &bytes)
{
    QStringList linhas;
    const char *dados = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype inicio = 0;
    qsizetype i = 0;
    auto corta = [&](qsizetype fim) {
        linhas.append(DecodificaWindows1252(QByteArray::fromRawData(dados + inicio, fim - inicio)));
    };
    while (i < n) {
        const char c = dados[i];
        if (c == '\r' || c == '\n') {
            corta(i);
            if (c == '\r' && i + 1 < n && dados[i + 1] == '\n')
                ++i;
            inicio = ++i;
        } else {
            ++i;
        }
    }
    if (inicio < n)
        corta(n);
    return linhas;
}

QStringList CarregaDescarga(QIODevice &origem)
{
    if (ArquivoUnicode(origem)) {
        QStringList linhas;
        CarregaUnicode(origem, linhas);
        return linhas;
    }
    return LinhasWindows1252(origem.readAll());
}

QStringList CarregaDescarga(const QString &caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw ErroEntradaSaida(QStringLiteral("Cannot open file \"%1\". %2")
                                   .arg(QFileInfo(caminho).absoluteFilePath(), arquivo.errorString()));
    QStringList linhas = CarregaDescarga(arquivo);
    if (arquivo.error() != QFileDevice::NoError)
        throw ErroEntradaSaida(QStringLiteral("Cannot read file \"%1\". %2")
                                   .arg(QFileInfo(caminho).absoluteFilePath(), arquivo.errorString()));
    return linhas;
}

namespace {

// One reading of the stretch, ready to be written.
struct Leitura
{
    const char16_t *tipo; // canonical row kind
    int coluna;           // the cell of the reading
    QString nome;
    QString valor;
    QString distancia;
};

// Writes the reading into row ContadorLinhas; no other cell is touched.
void escreve(TCaderneta &c, const Leitura &l)
{
    const int r = c.ContadorLinhas;
    c.sg1.SetCells(col::Visada, r, Traduz(QString::fromUtf16(l.tipo)));
    c.sg1.SetCells(col::NomeMira, r, l.nome);
    c.sg1.SetCells(l.coluna, r, l.valor);
    c.sg1.SetCells(col::DistParcial, r, l.distancia);
}

void avanca(TCaderneta &c)
{
    ++c.ContadorLinhas;
    c.sg1.SetRowCount(c.ContadorLinhas);
}

// A back or fore sight of the same point as the row just written, and of
// the same kind, is a re-measurement: it takes that row's place.
void remedicao(TCaderneta &c, const Leitura &l)
{
    const int anterior = c.ContadorLinhas - 1;
    if (c.sg1.Cells(col::Visada, anterior) == Traduz(QString::fromUtf16(l.tipo))
        && c.sg1.Cells(col::NomeMira, anterior) == l.nome)
        c.ContadorLinhas = anterior;
}

void pontoInicial(TCaderneta &c, const QString &nome, const QString &altitude)
{
    c.sg1.SetCells(col::Altitude, 1, altitude);
    c.sg1.SetCells(col::Progressiva, 1, QStringLiteral("0.00"));
    c.sg1.SetCells(col::NomeMira, 1, nome);
    c.ContadorLinhas = 2;
}

bool em(const QString &linha, qsizetype posicao, const char16_t *texto)
{
    return QStringView(linha).mid(posicao - 1).startsWith(QStringView(texto));
}

QString distanciaGSI(const QString &linha)
{
    return FormataCampo(ValorGSI(linha.mid(16, 16)), 10, 0, 2);
}

} // namespace

void TCaderneta::arquivoraw1click()
{
    ImportaNivelDigital();
}

void TCaderneta::ImportaNivelDigital()
{
    // The import replaces the book: its changes may be saved first, and
    // Cancel leaves it as it is.
    if (!PerguntaSalvar())
        return;
    NovoNivelamento();
    ArquivoGSI2 = false;
    ArquivoTXT = false;
    TForm2 dialogo(*this);

    if (!plataforma().AbreArquivo(od2))
        return;
    const QString arquivo = od2.fileName;
    dialogo.re2 = CarregaDescarga(arquivo);

    if (arquivo.right(4).toUpper() == u".TXT") {
        ArquivoTXT = true;
        dialogo.Button4.enabled = false;
        dialogo.Button5.enabled = false;
    }
    if (arquivo.right(5).toUpper() == u".GSI2")
        ArquivoGSI2 = true;

    plataforma().MostraSelecaoTrechos(dialogo);
    // However the dialog ended, it has closed.
    dialogo.FormClose();
    if (ImportacaoCancelada == 1) {
        ImportacaoCancelada = 0;
        return;
    }

    SetItemIndex(TipoImportacao);
    NomeArquivo = arquivo.left(std::max<qsizetype>(arquivo.size() - 4, 0)) + u'_'
                  + dialogo.Label2.caption + QStringLiteral(".niv");
    Caption = QStringLiteral("Nivelamento Geométrico - ") + NomeArquivo;
    if (TemVanteBruto(dialogo.re2))
        ArquivoGSI2 = false;

    if (ArquivoTXT)
        ImportaSprinterTexto(dialogo.re2);
    else if (ArquivoGSI2)
        ImportaSprinterGSI(dialogo.re2);
    else
        ImportaGSIBruto(dialogo.re2);

    sg1.SetRowCount(sg1.RowCount() + 1);
    Calcula();
}

void TCaderneta::ImportaGSIBruto(const QStringList &linhas)
{
    struct Codigo
    {
        const char16_t *codigo;
        const char16_t *tipo;
        int coluna;
    };
    static constexpr Codigo codigos[] = {
        {u"331", u"RÉ", col::MiraRe},          {u"335", u"RÉ2", col::MiraRe},
        {u"332", u"VANTE", col::MiraVante},    {u"336", u"VANTE2", col::MiraVante},
        {u"333", u"INTERM", col::MiraInterm}, {u"330", u"INTERM", col::MiraInterm},
    };

    ContadorLinhas = 2;
    for (const QString &linha : linhas) {
        const qsizetype n = linha.size();
        if (n <= 16 || !linha.startsWith(u"11"))
            continue;
        if (n <= 32) {
            if (n >= 21 && (linha[20] == u'1' || linha[20] == u'5'))
                pontoInicial(*this, LimpaIdPonto(linha.mid(7, 9)), ValorGSI(linha.mid(16, 16)));
            continue;
        }
        if (n < 39)
            continue;
        const QString codigo = CodigoLeitura(linha);
        for (const Codigo &k : codigos) {
            if (codigo != k.codigo)
                continue;
            const Leitura l{k.tipo, k.coluna, LimpaIdPonto(linha.mid(7, 9)),
                            ValorGSI(linha.mid(32, 16)), distanciaGSI(linha)};
            escreve(*this, l);
            avanca(*this);
            break;
        }
    }
}

void TCaderneta::ImportaSprinterGSI(const QStringList &linhas)
{
    QString ultimaRe;
    ContadorLinhas = 2;
    for (const QString &linha : linhas) {
        if (linha.size() <= 16 || !linha.startsWith(u"11"))
            continue;
        const bool leitura = em(linha, 17, u"32") && em(linha, 33, u"33");
        if (ContadorLinhas == 2 && leitura && em(linha, 50, u"83"))
            pontoInicial(*this, LimpaIdPonto(linha.mid(7, 9)), ValorGSI(linha.mid(49, 16)));
        if (!leitura)
            continue;

        const QString nome = LimpaIdPonto(linha.mid(7, 9));
        if (em(linha, 50, u"83")) {
            const Leitura l{u"RÉ", col::MiraRe, nome, ValorGSI(linha.mid(32, 16)), distanciaGSI(linha)};
            remedicao(*this, l);
            escreve(*this, l);
            ultimaRe = nome;
            avanca(*this);
            continue;
        }
        if (!em(linha, 50, u"37") || !em(linha, 66, u"11") || !em(linha, 83, u"83"))
            continue;
        if (em(linha, 34, u"33")) {
            const Leitura l{u"INTERM", col::MiraInterm, nome, ValorGSI(linha.mid(32, 16)),
                            distanciaGSI(linha)};
            escreve(*this, l);
            avanca(*this);
        } else if (LimpaIdPonto(linha.mid(72, 9)) == ultimaRe) {
            // A fore sight that refers to another back sight is left out.
            const Leitura l{u"VANTE", col::MiraVante, nome, ValorGSI(linha.mid(32, 16)),
                            distanciaGSI(linha)};
            remedicao(*this, l);
            escreve(*this, l);
            avanca(*this);
        }
    }
}

void TCaderneta::ImportaSprinterTexto(const QStringList &linhas)
{
    TabelaCampos campos;
    ContadorLinhas = 2;
    for (const QString &linha : linhas) {
        SeparaCampos(linha, u'\t', campos);
        if (campos[4] != u"Upright" || linha.size() <= 16)
            continue;
        const QString &visada = campos[6];
        const QString nome = Apara(campos[1]);
        if (ContadorLinhas == 2 && campos[0] == u"1" && visada == u"B")
            pontoInicial(*this, nome, FormataCampo(campos[8], 10, 0, 4));

        auto leitura = [&](const char16_t *tipo, int coluna) {
            return Leitura{tipo, coluna, nome, FormataCampo(campos[2], 10, 0, 4),
                           FormataCampo(campos[3], 10, 0, 3)};
        };
        if (visada == u"B") {
            const Leitura l = leitura(u"RÉ", col::MiraRe);
            remedicao(*this, l);
            escreve(*this, l);
            avanca(*this);
        } else if (visada == u"F") {
            const Leitura l = leitura(u"VANTE", col::MiraVante);
            remedicao(*this, l);
            escreve(*this, l);
            avanca(*this);
        } else if (visada == u"I") {
            escreve(*this, leitura(u"INTERM", col::MiraInterm));
            avanca(*this);
        }
    }
}

} // namespace niv
