#include "exchange/stretch_selection.h"

#include "base/dictionary.h"
#include "base/text_helpers.h"
#include "exchange/gsi_words.h"
#include "fieldbook/field_book.h"

#include <algorithm>
#include <deque>

namespace niv {

namespace {

bool ehApagamento(const QString &linha)
{
    return linha.size() >= 8 && linha[7] == u'!';
}

bool codigoMesclavel(const QString &codigo)
{
    return codigo == u"331" || codigo == u"332" || codigo == u"335" || codigo == u"336";
}

// The line with another reading code at characters 33-35.
QString trocaCodigo(const QString &linha, const QString &codigo)
{
    return linha.left(32) + codigo + linha.mid(35);
}

// Characters 8-16 and 73-81 of a Sprinter GSI line, as they stand.
QString idPonto(const QString &linha) { return linha.mid(7, 9); }
QString refPonto(const QString &linha) { return linha.mid(72, 9); }

} // namespace

QString CodigoLeitura(const QString &linha)
{
    return linha.mid(32, 3);
}

bool TemVanteBruto(const QStringList &linhas)
{
    return std::any_of(linhas.cbegin(), linhas.cend(),
                       [](const QString &l) { return CodigoLeitura(l) == u"332"; });
}

TForm2::TForm2(TCaderneta &caderneta) : m_caderneta(caderneta)
{
    Caption = QStringLiteral("Seleção de Trechos");
    Label1.caption = QStringLiteral("Selecione o Trecho do Arquivo a Importar");
    Label2.caption = QStringLiteral("Trecho: 1");
    InicioTrecho.assign(1, 0);
}

void TForm2::SetSelecao(qint64 inicio, qint64 comprimento)
{
    m_selStart = std::max<qint64>(inicio, 0);
    m_selLength = std::max<qint64>(comprimento, 0);
}

QString TForm2::NomeTrecho() const
{
    return FormataMensagem(Traduz(QStringLiteral("Trecho %s")), QString::number(TrechoAtual));
}

qint64 TForm2::TamanhoTexto() const
{
    if (re2.isEmpty())
        return 0;
    qint64 total = 0;
    for (const QString &linha : re2)
        total += linha.size() + 2;
    return total - 2;
}

std::vector<qint64> TForm2::InicioLinhas() const
{
    std::vector<qint64> inicios;
    inicios.reserve(size_t(re2.size()));
    qint64 deslocamento = 0;
    for (const QString &linha : re2) {
        inicios.push_back(deslocamento);
        deslocamento += linha.size() + 2;
    }
    return inicios;
}

qsizetype TForm2::LinhaDoCaractere(qint64 posicao) const
{
    qint64 deslocamento = 0;
    for (qsizetype j = 0; j < re2.size(); ++j) {
        deslocamento += re2[j].size() + 2;
        if (posicao < deslocamento)
            return j;
    }
    return re2.size() - 1;
}

void TForm2::MostraTrecho()
{
    // A text with no start line is one stretch, all of it.
    if (NumTrechos == 0) {
        SetSelecao(0, TamanhoTexto());
        return;
    }
    // Up to the end of the line before the next start line: the copy then
    // stops at that line, and the next stretch's start line stays its own.
    const qint64 inicio = InicioTrecho[size_t(TrechoAtual)];
    SetSelecao(inicio, InicioTrecho[size_t(TrechoAtual) + 1] - 2 - inicio);
}

void TForm2::FormActivate()
{
    NumTrechos = 0;
    TrechoAtual = 1;
    InicioTrecho.assign(1, 0);
    qint64 deslocamento = 0;
    for (const QString &linha : std::as_const(re2)) {
        if (InicioDeTrecho(linha)) {
            ++NumTrechos;
            InicioTrecho.push_back(deslocamento);
        }
        deslocamento += linha.size() + 2;
    }
    // The last stretch runs to the end of the text.
    InicioTrecho.push_back(deslocamento);
    Label2.caption = NomeTrecho();
    MostraTrecho();
}

void TForm2::Button1Click()
{
    TrechoAtual = std::max(TrechoAtual - 1, 1);
    Label2.caption = NomeTrecho();
    MostraTrecho();
}

void TForm2::Button2Click()
{
    TrechoAtual = std::max(std::min(TrechoAtual + 1, NumTrechos), 1);
    Label2.caption = NomeTrecho();
    MostraTrecho();
}

void TForm2::CopiaTrecho()
{
    m_caderneta.edit3.text = Label2.caption;
    re3.clear();
    const qsizetype primeira = LinhaDoCaractere(m_selStart);
    const qsizetype ultima = LinhaDoCaractere(m_selStart + m_selLength + 1);
    if (primeira < 0)
        return;
    re3 = re2.mid(primeira, ultima - primeira + 1);
}

void TForm2::LimpaRepeticoes()
{
    if (m_caderneta.ArquivoGSI2)
        return;

    // Erasures, from the last line back: an erasure line goes, and with it
    // the lines before it up to and including the latest reading of the
    // code it names (every line before it when none has that code). Erasure
    // lines inside that range go with it, unhandled.
    QStringList ficam;
    ficam.reserve(re3.size());
    bool apagando = false;
    QString codigoApagado;
    for (qsizetype i = re3.size() - 1; i >= 0; --i) {
        const QString &linha = re3[i];
        if (apagando) {
            if (CodigoLeitura(linha) == codigoApagado)
                apagando = false;
            continue;
        }
        if (ehApagamento(linha)) {
            codigoApagado = linha.mid(12, 3);
            apagando = true;
            continue;
        }
        ficam.append(linha);
    }
    std::reverse(ficam.begin(), ficam.end());

    // Repeats: from the second line on, a back or fore reading followed by
    // one of the same code gives way to it. Nothing after the line being
    // compared has been removed yet, so its successor is always the next
    // line as it stood.
    re3.clear();
    re3.reserve(ficam.size());
    for (qsizetype i = 0; i < ficam.size(); ++i) {
        const QString &linha = ficam[i];
        if (i >= 1 && i + 1 < ficam.size() && !linha.isEmpty()) {
            const QString codigo = CodigoLeitura(linha);
            if (codigoMesclavel(codigo) && CodigoLeitura(ficam[i + 1]) == codigo)
                continue;
        }
        re3.append(linha);
    }
}

void TForm2::RearranjaBruto()
{
    // Walking back from the last line, each second back sight ("335") is
    // kept as a fore sight and each second fore sight ("336") becomes a back
    // sight appended, with the kept fore sight, after the forward run: the
    // stations' second pairs make a return run, the last station first.
    QStringList ficam;
    QStringList anexadas;
    QString guardada;
    for (qsizetype i = re3.size() - 1; i >= 0; --i) {
        const QString &linha = re3[i];
        const QString codigo = CodigoLeitura(linha);
        if (codigo == u"335") {
            guardada = trocaCodigo(linha, QStringLiteral("332"));
        } else if (codigo == u"336") {
            anexadas.append(trocaCodigo(linha, QStringLiteral("331")));
            anexadas.append(guardada);
        } else {
            ficam.append(linha);
        }
    }
    std::reverse(ficam.begin(), ficam.end());
    re3 = ficam + anexadas;
}

void TForm2::RearranjaSprinter()
{
    // A station of four lines (back on P, fore on Q referring to P, second
    // reading on Q, second reading on P referring to Q) gives its last two
    // lines to the end of the stretch. The walk keeps its line numbers while
    // lines move, so the list is held as the untouched front of the
    // original lines and a tail that every move changes at its ends only.
    const QStringList original = re3;
    qsizetype frente = original.size();
    std::deque<QString> cauda;
    auto linha = [&](qsizetype k) -> QString {
        if (k < frente)
            return original[k];
        const auto c = size_t(k - frente);
        return c < cauda.size() ? cauda[c] : QString();
    };
    for (qsizetype i = original.size(); i >= 3; --i) {
        const QString l0 = linha(i);
        const QString l1 = linha(i - 1);
        const QString l2 = linha(i - 2);
        const QString l3 = linha(i - 3);
        if (idPonto(l0) != idPonto(l3) || idPonto(l1) != idPonto(l2)
            || refPonto(l2) != idPonto(l3) || refPonto(l0) != idPonto(l1))
            continue;
        while (frente > i - 1)
            cauda.push_front(original[--frente]);
        // Lines i and i - 1 go (line i may lie past the end), then the two
        // come back at the end.
        if (cauda.size() > 1)
            cauda.erase(cauda.begin() + 1);
        cauda.pop_front();
        cauda.push_back(l1);
        cauda.push_back(l0);
    }
    re3 = original.mid(0, frente);
    for (QString &l : cauda)
        re3.append(std::move(l));
}

void TForm2::Importa(int tipo)
{
    re2 = re3;
    m_caderneta.TipoImportacao = tipo;
    m_encerrado = true;
}

void TForm2::Button3Click()
{
    if (m_encerrado)
        return;
    CopiaTrecho();
    LimpaRepeticoes();
    Importa(ReVante);
}

void TForm2::Button4Click()
{
    if (m_encerrado)
        return;
    CopiaTrecho();
    LimpaRepeticoes();
    Importa(ReVanteVanteRe);
}

void TForm2::Button5Click()
{
    if (m_encerrado)
        return;
    if (TemVanteBruto(re2))
        m_caderneta.ArquivoGSI2 = false;
    CopiaTrecho();
    LimpaRepeticoes();
    if (m_caderneta.ArquivoGSI2)
        RearranjaSprinter();
    else
        RearranjaBruto();
    // The result is a Ré-Vante run.
    Importa(ReVante);
}

void TForm2::Button6Click()
{
    if (m_encerrado)
        return;
    m_caderneta.ImportacaoCancelada = 1;
    m_encerrado = true;
}

void TForm2::FormClose()
{
    Button6Click();
}

} // namespace niv
