/*
 * Builds the field books the export tests write out. Each function fills a TCaderneta's header
 * fields and grids through the test row builders, and the levelling books end with Calcula so the
 * book is left computed. The cross-section book instead makes stations current one after another
 * through the station box. Each call to estaca first runs listaexit, which stores the station
 * being left, and then writes the new one's rows into sg2. So the order of the calls fixes the
 * stored order and leaves the last station in sg2.
 */
#include "support/export_books.h"

#include "support/book_builder.h"

namespace niv {

void LivroReVante(TCaderneta &c, bool distribui)
{
    c.edit1.text = QStringLiteral("Prefeitura de Itajubá");
    c.edit2.text = QStringLiteral("Rua das Acácias");
    c.edit3.text = QStringLiteral("Trecho 1");
    EscreveExemploReVante(c);
    c.cb1.checked = distribui;
    // The rows reach 500 + 1.50 − 1.20 + 1.30 − 1.10 = 500.50000 at C, so this known closing
    // altitude leaves a 0.01 m difference against the computed end.
    c.edit4.text = QStringLiteral("500.51");
    c.Calcula();
}

void LivroMetodoDuplo(TCaderneta &c)
{
    // Selects the double-method kind of book, the one whose rows include the second fore and
    // second back sights (VANTE2, RÉ2).
    c.SetItemIndex(ReVanteVanteRe);
    c.edit1.text = QStringLiteral("DER");
    // BORDO-DO-BUEIRO has 15 characters, past the spreadsheet's 10.
    EscreveLinhas(c, {
                         {"INÍCIO", "RN-01", "", "", "", "", "0.00", "500.00000"},
                         {"RÉ", "RN-01", "1.50000", "", "", "30.00"},
                         {"INTERM", "BORDO-DO-BUEIRO", "", "1.00000", "", ""},
                         {"VANTE", "B", "", "", "1.20000", "30.00"},
                         {"VANTE2", "B", "", "", "1.21000", "31.00"},
                         {"RÉ2", "RN-01", "1.51000", "", "", "31.00"},
                     });
    c.Calcula();
}

void LivroEstacas(TCaderneta &c)
{
    // Each progressive adds the back and fore distances: 50 + 50 puts station 5 at 100, 5 + 5 puts
    // 5+10 at 110, and 10 + 10 puts E1 at 130.
    EscreveLinhas(c, {
                         {"INÍCIO", "0", "", "", "", "", "0.00", "500.00000"},
                         {"RÉ", "0", "1.50000", "", "", "50.00"},
                         {"VANTE", "5", "", "", "1.20000", "50.00"},
                         {"RÉ", "5", "1.30000", "", "", "5.00"},
                         {"VANTE", "5+10", "", "", "1.10000", "5.00"},
                         {"RÉ", "5+10", "1.00000", "", "", "10.00"},
                         {"VANTE", "E1", "", "", "1.40000", "10.00"},
                     });
    c.Calcula();
}

namespace {

// Makes station `nome` current through the station box and writes one of three sections into sg2,
// chosen by `pontos`: 0 gives no section point, 2 gives two, and any other value gives three
// points with a closing fore sight. edit6 then gets the same altitude as that case's INÍCIO row:
// 101.00000 for 0, 100.00000 for 3 and 102.00000 for 2.
void estaca(TCaderneta &c, const QString &nome, int pontos)
{
    c.lista.text = nome;
    c.listaexit();
    switch (pontos) {
    case 0:
        EscreveSecao(c, {
                            {"INÍCIO", "eixo", "", "", "", "", "", "101.00000"},
                            {"RÉ", "eixo", "1.40000"},
                        });
        break;
    case 2:
        EscreveSecao(c, {
                            {"INÍCIO", "eixo", "", "", "", "", "", "102.00000"},
                            {"RÉ", "eixo", "1.50000"},
                            {"SEÇÃO", "LE", "", "1.70000", "", "-4.00", "", "101.80000"},
                            {"SEÇÃO", "LD", "", "1.30000", "", "6.50", "", "102.20000"},
                        });
        break;
    default:
        EscreveSecao(c, {
                            {"INÍCIO", "eixo", "", "", "", "", "", "100.00000"},
                            {"RÉ", "eixo", "1.50000"},
                            {"SEÇÃO", "LE1", "", "1.20000", "", "-5.00", "", "100.30000"},
                            {"SEÇÃO", "LE2", "", "1.40000", "", "-2.50", "", "100.10000"},
                            {"SEÇÃO", "LD1", "", "1.60000", "", "3.00", "", "99.90000"},
                            {"VANTE", "muro", "", "", "1.10000", "", "", "100.40000"},
                        });
        break;
    }
    // Each station's axis altitude is its own, so a header put under the
    // wrong station shows.
    c.edit6.text = QStringLiteral("10%1.00000").arg(pontos == 3 ? 0 : pontos == 0 ? 1 : 2);
}

} // namespace

void LivroSecoes(TCaderneta &c)
{
    c.SetItemIndex(SecoesTransversais);
    c.edit1.text = QStringLiteral("DNIT");
    // The stations go in as A, 0, 12+5.3, out of station order; 12+5.3 comes last, so it stays in
    // sg2 unstored.
    estaca(c, QStringLiteral("A"), 0);
    estaca(c, QStringLiteral("0"), 3);
    estaca(c, QStringLiteral("12+5.3"), 2);
}

} // namespace niv
