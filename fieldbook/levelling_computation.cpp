#include "base/dictionary.h"
#include "base/errors.h"
#include "base/number_text.h"
#include "base/row_kinds.h"
#include "base/text_helpers.h"
#include "fieldbook/field_book.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace niv {

namespace {

bool leituraEmBranco(const QString &celula)
{
    return Apara(celula).isEmpty();
}

// A distance that is empty or not a number counts as 0 in the Ré-Vante pass.
long double distanciaOuZero(const QString &celula)
{
    long double d = 0;
    return TentaLerNumero(celula, d) ? d : 0;
}

} // namespace

void TCaderneta::Calcula()
{
    if (ItemIndex() != SecoesTransversais)
        CalculaNivelamento();
}

void TCaderneta::CalculaNivelamento()
{
    const RotulosVisada rotulos;
    Grade &g = sg1;
    const int ultima = g.RowCount() - 1;
    auto tipo = [&](int r) { return rotulos.Tipo(g.Cells(col::Visada, r)); };
    using enum TipoVisada;

    // 1. Status and labels.
    sb1.panels[0] = Traduz(QStringLiteral("Calculando ..."));
    label6.caption = Traduz(QStringLiteral("Comprimento:"));
    label7.caption = Traduz(QStringLiteral("Erro:"));
    label8.caption = Traduz(QStringLiteral("Precisão:"));

    // 2. Clearing and counting.
    NumInicios = 0;
    for (int r = 1; r <= ultima; ++r) {
        if (tipo(r) == Inicio) {
            ++NumInicios;
        } else {
            g.SetCells(col::Progressiva, r, QString());
            g.SetCells(col::Altitude, r, QString());
        }
        g.SetCells(col::Correcao, r, QString());
        g.SetCells(col::AltCorrigida, r, QString());
    }

    // 3. A book of several stretches has no single closing.
    if (NumInicios <= 1) {
        cb1.enabled = true;
        gb4.visible = true;
    } else {
        cb1.checked = false;
        cb1.enabled = false;
        gb4.visible = false;
    }

    long double H = 0, S = 0, D = 0;
    auto inicio = [&](int r) {
        const QString altitude = g.Cells(col::Altitude, r);
        if (!altitude.isEmpty())
            H = LeNumero(altitude);
        const QString progressiva = g.Cells(col::Progressiva, r);
        if (!progressiva.isEmpty())
            S = LeNumero(progressiva);
    };

    if (ItemIndex() == ReVante) {
        // 4. Ré-Vante: H is the height of the instrument after a back sight.
        for (int r = 1; r <= ultima; ++r) {
            const TipoVisada t = tipo(r);
            if (t == Inicio) {
                inicio(r);
            } else if (t == Re && !leituraEmBranco(g.Cells(col::MiraRe, r))) {
                H += LeNumero(g.Cells(col::MiraRe, r));
                D = distanciaOuZero(g.Cells(col::DistParcial, r));
                S += D;
            } else if (t == Vante && !leituraEmBranco(g.Cells(col::MiraVante, r))) {
                H -= LeNumero(g.Cells(col::MiraVante, r));
                D = distanciaOuZero(g.Cells(col::DistParcial, r));
                S += D;
                g.SetCells(col::Altitude, r, LeituraDoValor(H));
                if (D != 0)
                    g.SetCells(col::Progressiva, r, DistanciaDoValor(S));
            } else if (t == Interm && !leituraEmBranco(g.Cells(col::MiraInterm, r))) {
                g.SetCells(col::Altitude, r, LeituraDoValor(H - LeNumero(g.Cells(col::MiraInterm, r))));
                if (cb2.checked) {
                    try {
                        g.SetCells(col::Progressiva, r,
                                   DistanciaDoValor(LeNumero(g.Cells(col::DistParcial, r)) + S));
                    } catch (const Erro &) {
                        g.SetCells(col::Progressiva, r, QString());
                    }
                }
            }
            if (cb3.checked && (t == Vante || t == Interm)) {
                const QString progressiva =
                    EstacaParaProgressiva(g.Cells(col::NomeMira, r), LeNumero(edit10.text));
                g.SetCells(col::Progressiva, r, FormataCampo(progressiva, 12, 0, 3));
            }
        }
    } else if (ItemIndex() == ReVanteVanteRe) {
        // 5. Ré-Vante-Vante-Ré: H is always the altitude of the last point.
        long double R1 = 0, dh = 0;
        for (int q = 1; q <= ultima; ++q) {
            const TipoVisada t = tipo(q);
            if (t == Inicio) {
                inicio(q);
            } else if (t == Re) {
                for (int c = q + 1; c <= ultima; ++c) {
                    if (tipo(c) == Re)
                        break;
                    if (tipo(c) == Vante && tipo(c + 1) == Vante2 && tipo(c + 2) == Re2) {
                        // A set-up is typed a cell at a time: while one of
                        // its readings is blank it counts for nothing, as a
                        // blank reading does in the Ré-Vante pass, and while
                        // a distance is blank the set-up gets its altitude
                        // but no progressive yet. Text that is not a number
                        // still stops the computation.
                        const QString leituras[] = {g.Cells(col::MiraRe, q), g.Cells(col::MiraVante, c),
                                                    g.Cells(col::MiraVante, c + 1),
                                                    g.Cells(col::MiraRe, c + 2)};
                        if (std::any_of(std::begin(leituras), std::end(leituras), leituraEmBranco))
                            break;
                        R1 = LeNumero(leituras[0]);
                        const long double V1 = LeNumero(leituras[1]);
                        const long double V2 = LeNumero(leituras[2]);
                        const long double R2 = LeNumero(leituras[3]);
                        dh = ((V1 - R1) + V2 - R2) / 2;
                        H = H - dh;
                        bool faltaDistancia = false;
                        auto distancia = [&](int r) -> long double {
                            const QString celula = g.Cells(col::DistParcial, r);
                            if (leituraEmBranco(celula)) {
                                faltaDistancia = true;
                                return 0;
                            }
                            return LeNumero(celula);
                        };
                        const long double re1 = distancia(q);
                        const long double re2 = distancia(c + 2);
                        const long double vante1 = distancia(c);
                        const long double vante2 = distancia(c + 1);
                        D = (re1 + re2) / 2 + (vante1 + vante2) / 2;
                        S += D;
                        g.SetCells(col::Altitude, c + 2, LeituraDoValor(H));
                        if (!faltaDistancia)
                            g.SetCells(col::Progressiva, c + 2, DistanciaDoValor(S));
                        break;
                    }
                }
            } else if (t == Interm) {
                g.SetCells(col::Altitude, q,
                           LeituraDoValor(H + R1 + dh - LeNumero(g.Cells(col::MiraInterm, q))));
            }
        }
    }

    // 6. Length: the final progressive, the start's included.
    label6.caption = FormataMensagem(Traduz(QStringLiteral("Comprimento:   %s m.")), DistanciaDoValor(S));

    // 7. Closing.
    if (!cb1.checked) {
        edit4.text.clear();
        edit4.enabled = false;
        sb1.panels[0].clear();
        return;
    }
    edit4.enabled = true;
    if (edit4.text.isEmpty())
        edit4.text = g.Cells(col::Altitude, 1);
    const long double E = LeNumero(edit4.text) - H;
    label7.caption = FormataMensagem(Traduz(QStringLiteral("Erro:   %s mm.")), FormataValor(E * 1000, 10, 2));
    // A run with no length yet (nothing typed past the start, or no
    // distances recorded) has no precision and nothing to spread the error
    // over: the error is shown alone, and the book stays editable.
    if (!(S > 0)) {
        // The start's altitude must be a number all the same.
        LeNumero(g.Cells(col::Altitude, 1));
        sb1.panels[0].clear();
        return;
    }
    const long double P = std::fabs(E / std::sqrt(S / 1000));
    label8.caption =
        FormataMensagem(Traduz(QStringLiteral("Precisão:   %s mm raiz de k")), FormataValor(P * 1000, 10, 2));

    // 8. Distribution in proportion to the progressive.
    g.SetCells(col::Correcao, 1, QStringLiteral("0.00000"));
    const QString altitudeInicial = g.Cells(col::Altitude, 1);
    LeNumero(altitudeInicial);
    g.SetCells(col::AltCorrigida, 1, altitudeInicial);
    long double Pprev = 0, A = 0;
    for (int q = 2; q <= ultima; ++q) {
        const QString progressiva = g.Cells(col::Progressiva, q);
        if (!progressiva.isEmpty() && progressiva[0] != u' ') {
            const long double p = LeNumero(progressiva);
            const long double seg = p - Pprev;
            Pprev = p;
            const long double c = E / S * seg;
            A += c;
            g.SetCells(col::Correcao, q, LeituraDoValor(c));
            g.SetCells(col::AltCorrigida, q, LeituraDoValor(LeNumero(g.Cells(col::Altitude, q)) + A));
        }
        if (tipo(q) == Interm)
            g.SetCells(col::AltCorrigida, q, LeituraDoValor(LeNumero(g.Cells(col::Altitude, q)) + A));
    }

    // 9.
    sb1.panels[0].clear();
}

} // namespace niv
