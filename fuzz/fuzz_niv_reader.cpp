// Arbitrary bytes as a field-book file: the check that a file is a book and
// the reader must never crash, hang or read past a line, and what the
// reader makes of any input must survive the program's own handling:
// switching stations gives back the section stored, and a levelling book
// that was saved and opened once is saved the same way from then on.
#include "base/errors.h"
#include "base/number_text.h"
#include "exchange/niv_file.h"
#include "fieldbook/controls.h"
#include "fieldbook/field_book.h"
#include "fieldbook/platform.h"

#include <QList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "support/scripted_platform.h"
#include "support/station_fixture.h"

namespace {

using namespace niv;

void exige(bool condicao, const char *o_que)
{
    if (!condicao) {
        std::fprintf(stderr, "broken: %s\n", o_que);
        std::abort();
    }
}

// Each field holds at most its width of characters, trimmed.
void camposNasLarguras(const Grade &g)
{
    static const int larguras[Grade::Colunas] = {10, 15, 10, 10, 10, 10, 10, 10, 10, 10, 30, 10, 10};
    for (int r = 1; r < g.RowCount(); ++r)
        for (int k = 1; k < Grade::Colunas; ++k) {
            const QString celula = g.Cells(k, r);
            exige(celula.size() <= larguras[k], "a field longer than its window");
            exige(celula.isEmpty() || (celula.front().unicode() > 32 && celula.back().unicode() > 32),
                  "a field not trimmed");
        }
}

void estacoes(TCaderneta &c)
{
    camposNasLarguras(c.sg1);
    // Visit every station, then store and reload the current one.
    const QStringList itens = c.lista.items;
    for (const QString &item : itens) {
        c.lista.text = item;
        try {
            c.listaclick();
        } catch (const Erro &) {
            return;
        }
    }
    if (Apara(c.EstacaAtual).isEmpty())
        return;
    const QList<Grade::Linha> antes = LinhasSecao(c);
    const QString eixo = c.edit6.text;
    try {
        c.GuardaSecao();
        c.lista.text = c.EstacaAtual;
        c.CarregaSecao();
    } catch (const Erro &) {
        return;
    }
    bool temDados = false;
    for (const Grade::Linha &l : antes)
        temDados = temDados || !Apara(l[0]).isEmpty() || !Apara(l[6]).isEmpty();
    if (temDados) {
        exige(LinhasSecao(c) == antes, "a section stored and loaded came back different");
        exige(c.edit6.text == eixo, "an axis altitude came back different");
    }
}

void levelling(TCaderneta &c, PlataformaRoteirizada &plataforma)
{
    try {
        QByteArray escrito = BytesDoLivro(c);
        // Whatever a book holds, the program opens what it wrote.
        try {
            ConfereLivro(escrito, QStringLiteral("escrito.niv"));
        } catch (const Erro &) {
            exige(false, "a book the program wrote is refused when opened");
        }
        QByteArray anterior;
        for (int volta = 0; volta < 2; ++volta) {
            TCaderneta lido(plataforma);
            lido.NovoNivelamento();
            CarregaLivro(lido, escrito);
            anterior = escrito;
            escrito = BytesDoLivro(lido);
        }
        exige(escrito == anterior, "a book saved and opened again saves differently");
    } catch (const Erro &) {
        // A value the computation or the writer refuses: reported to the user.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    // Reading asks nothing: an unscripted question throws, and no message
    // may be recorded.
    static PlataformaRoteirizada plataforma;
    const QByteArray bytes(reinterpret_cast<const char *>(dados), qsizetype(tamanho));
    // The check that opening makes first must stand any bytes too; what it
    // takes for a book holds no NUL. The reader below must stand any bytes
    // whatever the check says.
    try {
        ConfereLivro(bytes, QStringLiteral("fuzz.niv"));
        exige(!bytes.contains('\0'), "a file holding a NUL passed for a book");
    } catch (const Erro &) {
    }
    TCaderneta c(plataforma);
    c.NovoNivelamento();
    try {
        CarregaLivro(c, bytes);
    } catch (const Erro &) {
        return 0;
    }
    exige(c.Salvo && !c.rg1.enabled, "a book read is not in its opened state");
    if (c.ItemIndex() == SecoesTransversais)
        estacoes(c);
    else
        levelling(c, plataforma);
    exige(plataforma.registros.isEmpty(), "reading a book showed a message");
    return 0;
}
