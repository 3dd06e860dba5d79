/*
 * Merges the station blocks of a cross-section book read from a file, before it is opened, so that
 * each station has one block and no row sits above the first header, and words the warnings about
 * what was merged. UneBlocosLidos finds the headers, chains the blocks of each name, builds a
 * target order of row indices and moves the rows into it with permuta; AvisosBlocosUnidos turns
 * the resulting BlocosUnidos into messages.
 */
#include "fieldbook/station_blocks_read.h"

#include "base/dictionary.h"
#include "base/number_text.h"
#include "fieldbook/field_book.h"
#include "fieldbook/station_blocks.h"

#include <QHash>

#include <algorithm>

namespace niv {

namespace {

// A cell holding only blanks is not empty, so it makes the row count as holding something.
bool temAlgo(const Grade::Linha &linha)
{
    return std::any_of(linha.cbegin(), linha.cend(), [](const QString &celula) { return !celula.isEmpty(); });
}

// Moves the rows so that row i takes the row that stood at origem[i]; origem
// is a permutation of the indices. Each row moves once, along the cycles.
void permuta(std::vector<Grade::Linha> &linhas, const std::vector<int> &origem)
{
    std::vector<bool> feito(linhas.size());
    for (size_t i = 0; i < linhas.size(); ++i) {
        if (feito[i] || origem[i] == int(i))
            continue;
        // With origem 0, 2, 3, 1, the cycle starting at row 1 keeps old row 1 aside, moves row 2
        // to 1 and row 3 to 2, then puts the kept row at 3, giving 0, old 2, old 3, old 1.
        Grade::Linha guardada = std::move(linhas[i]);
        size_t j = i;
        while (true) {
            feito[j] = true;
            const size_t k = size_t(origem[j]);
            if (k == i) {
                linhas[j] = std::move(guardada);
                break;
            }
            linhas[j] = std::move(linhas[k]);
            j = k;
        }
    }
}

} // namespace

BlocosUnidos UneBlocosLidos(std::vector<Grade::Linha> &linhas)
{
    BlocosUnidos unidos;
    const int ultima = int(linhas.size()) - 1;

    // The headers, and for each the next block of its station.
    const QString palavra = PalavraEstaca();
    std::vector<int> cabecalhos;
    for (int r = 1; r <= ultima; ++r)
        if (linhas[size_t(r)][col::Visada] == palavra)
            cabecalhos.push_back(r);
    const int blocos = int(cabecalhos.size());
    QHash<QString, int> primeiroDe;
    primeiroDe.reserve(blocos);
    // seguinte links each block to the next one of its station; ultimoDoGrupo, read at the
    // station's first block, is the chain's tail, so each later block joins in file order.
    std::vector<int> seguinte(size_t(blocos), -1);
    std::vector<int> ultimoDoGrupo(size_t(blocos), -1);
    std::vector<bool> ehPrimeiro(size_t(blocos), false);
    for (int b = 0; b < blocos; ++b) {
        const QString nome = Apara(linhas[size_t(cabecalhos[size_t(b)])][col::NomeMira]);
        const auto achado = primeiroDe.constFind(nome);
        if (achado == primeiroDe.cend()) {
            primeiroDe.insert(nome, b);
            ehPrimeiro[size_t(b)] = true;
            ultimoDoGrupo[size_t(b)] = b;
            continue;
        }
        int &ultimoBloco = ultimoDoGrupo[size_t(achado.value())];
        // A station is listed once, when its second block is found: at that point the tail is
        // still the first block.
        if (ultimoBloco == achado.value())
            unidos.repetidas.append(nome);
        seguinte[size_t(ultimoBloco)] = b;
        ultimoBloco = b;
    }

    // With no header, every row from 1 on counts as loose.
    const int primeiroCabecalho = blocos > 0 ? cabecalhos.front() : ultima + 1;
    const bool soltasComAlgo =
        std::any_of(linhas.cbegin() + 1, linhas.cbegin() + primeiroCabecalho, temAlgo);
    if (unidos.repetidas.isEmpty() && !soltasComAlgo)
        return unidos;

    // The order of the rows: the loose ones under a header of their own,
    // then each station's first block followed by the rows of its later
    // blocks; the later headers last, to go.
    std::vector<int> origem;
    origem.reserve(linhas.size() + (soltasComAlgo ? 1 : 0));
    origem.push_back(0);
    if (soltasComAlgo) {
        const QString base = Traduz(QStringLiteral("SEM ESTACA"));
        QString nome = base;
        // The loose rows' station name is checked against every name read, with 2, 3 and so on
        // added until it is free.
        for (int n = 2; primeiroDe.contains(nome); ++n)
            nome = base + u' ' + QString::number(n);
        unidos.linhasSoltas = primeiroCabecalho - 1;
        unidos.estacaDasSoltas = nome;
        Grade::Linha cabecalho{};
        cabecalho[col::Visada] = PalavraEstaca();
        cabecalho[col::NomeMira] = nome;
        cabecalho[col::MiraInterm] = QString::number(unidos.linhasSoltas);
        linhas.push_back(std::move(cabecalho));
        // The new header is appended past the last row, and its index ultima + 1 placed here in
        // origem brings it to row 1.
        origem.push_back(ultima + 1);
    }
    for (int r = 1; r < primeiroCabecalho; ++r)
        origem.push_back(r);
    const auto fimDoBloco = [&](int b) { return b + 1 < blocos ? cabecalhos[size_t(b) + 1] : ultima + 1; };
    std::vector<int> descartadas;
    for (int b = 0; b < blocos; ++b) {
        if (!ehPrimeiro[size_t(b)]) {
            descartadas.push_back(cabecalhos[size_t(b)]);
            continue;
        }
        origem.push_back(cabecalhos[size_t(b)]);
        // Headers A at 1, B at 4 and A again at 6, over rows up to 7, give origem 0, 1, 2, 3, 7,
        // 4, 5, then 6: A's row 7 follows rows 2 and 3, and the second A header goes last.
        for (int parte = b; parte != -1; parte = seguinte[size_t(parte)])
            for (int r = cabecalhos[size_t(parte)] + 1; r < fimDoBloco(parte); ++r)
                origem.push_back(r);
    }
    // origem now names every row once, the appended header included, as permuta needs; the
    // discarded headers lie past ficam, and the resize cuts them off.
    const size_t ficam = origem.size();
    origem.insert(origem.end(), descartadas.cbegin(), descartadas.cend());
    permuta(linhas, origem);
    linhas.resize(ficam);
    return unidos;
}

QStringList AvisosBlocosUnidos(const BlocosUnidos &unidos, const QString &arquivo)
{
    QStringList avisos;
    if (!unidos.repetidas.isEmpty()) {
        // A book edited by hand may repeat many stations: the first ones
        // tell what happened.
        constexpr int mostradas = 10;
        QString nomes = unidos.repetidas.mid(0, mostradas).join(QStringLiteral(", "));
        if (unidos.repetidas.size() > mostradas)
            nomes += QStringLiteral(", …");
        avisos.append(Traduz(QStringLiteral("No arquivo %1, as linhas de cada uma destas estacas estavam em mais "
                                            "de um bloco e foram reunidas no primeiro, na ordem do arquivo, com a "
                                            "altitude no eixo do primeiro bloco: %2."))
                          .arg(arquivo, nomes));
    }
    // This message is added only when a header was made for loose rows.
    if (unidos.linhasSoltas > 0)
        avisos.append(Traduz(QStringLiteral("No arquivo %1, as linhas antes da primeira linha ESTACA (%2) não "
                                            "pertenciam a nenhuma estaca: agora elas são a estaca %3, que pode "
                                            "ser renomeada ou apagada."))
                          .arg(arquivo, QString::number(unidos.linhasSoltas), unidos.estacaDasSoltas));
    return avisos;
}

} // namespace niv
