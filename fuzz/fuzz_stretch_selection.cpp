// The stretch scan, the copy, the cleaning and both rearrangements, checked
// against a plain line-by-line rendering of the same rules.

#include "exchange/download_file.h"
#include "exchange/gsi_words.h"
#include "exchange/stretch_selection.h"
#include "fuzz_support.h"

#include <algorithm>

using namespace niv;
using namespace niv::fuzz;

namespace {

// The three characters at offsets 32 to 34; a line shorter than 33 characters gives a shorter or
// empty code.
QString codigo(const QString &l) { return l.mid(32, 3); }

// Codes whose runs of consecutive equal lines the cleaning collapses to one.
bool mesclavel(const QString &c)
{
    return c == u"331" || c == u"332" || c == u"335" || c == u"336";
}

// Puts c in place of the code at offsets 32 to 34; on a line shorter than 32 characters the code
// lands right after the whole line.
QString troca(const QString &l, const char *c)
{
    return l.left(32) + QString::fromLatin1(c) + l.mid(35);
}

// The cleaning, removing lines from the list one at a time as the rules say.
void limpaLinhaALinha(QStringList &l)
{
    // Scans from the end. A line with '!' at index 7 is removed, then lines above it are removed
    // one by one up to and including the first whose code equals its characters 12 to 14. Example:
    // A(331), B(332), C(! 331) removes C, B and A. With no match, everything above goes, j ends at
    // -1 and the scan stops.
    qsizetype i = l.size() - 1;
    while (i >= 0) {
        if (l[i].size() >= 8 && l[i][7] == u'!') {
            const QString apagado = l[i].mid(12, 3);
            l.removeAt(i);
            qsizetype j = i - 1;
            while (j >= 0) {
                const QString removida = l[j];
                l.removeAt(j);
                if (codigo(removida) == apagado)
                    break;
                --j;
            }
            i = j - 1;
        } else {
            --i;
        }
    }
    // Starts at 1, so the first line is never collapsed. Removing l[k] keeps the last line of each
    // run: 331, 331, 331 leaves one 331.
    for (qsizetype k = 1; k < l.size(); ++k)
        while (k + 1 < l.size() && !l[k].isEmpty() && mesclavel(codigo(l[k]))
               && codigo(l[k]) == codigo(l[k + 1]))
            l.removeAt(k);
}

// Walks from the end. A 335 line is held, recoded 332. Each 336 line moves to the end as 331,
// followed by the last held line. If no 335 has been seen below it, the held text is empty.
// Appended lines lie past i, so the backward walk never meets them again.
void rearranjaBrutoLinhaALinha(QStringList &l)
{
    QString guardada;
    for (qsizetype i = l.size() - 1; i >= 0; --i) {
        if (codigo(l[i]) == u"335") {
            guardada = troca(l[i], "332");
            l.removeAt(i);
        } else if (codigo(l[i]) == u"336") {
            const QString re = troca(l[i], "331");
            l.removeAt(i);
            l.append(re);
            l.append(guardada);
        }
    }
}

// Fields 7 to 15 identify a line and 72 to 80 refer to one. The four-line window ending at i
// starts one past the end, where em reads an empty line. A match moves the window's last two lines
// to the end, in their order.
void rearranjaSprinterLinhaALinha(QStringList &l)
{
    auto id = [](const QString &s) { return s.mid(7, 9); };
    auto ref = [](const QString &s) { return s.mid(72, 9); };
    const qsizetype n = l.size();
    for (qsizetype i = n; i >= 3; --i) {
        auto em = [&](qsizetype k) { return k < l.size() ? l[k] : QString(); };
        const QString l0 = em(i), l1 = em(i - 1), l2 = em(i - 2), l3 = em(i - 3);
        if (id(l0) == id(l3) && id(l1) == id(l2) && ref(l2) == id(l3) && ref(l0) == id(l1)) {
            if (i < l.size())
                l.removeAt(i);
            l.removeAt(i - 1);
            l.append(l1);
            l.append(l0);
        }
    }
}

} // namespace

// Byte 0: bit 0 sets the GSI2 flag, the other bits pick button 3, 4 or 5. Example: 0x05 gives GSI2
// and button 5. Byte 1 drives eight navigation steps; the remaining bytes are the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    if (tamanho < 3)
        return 0;
    // Static, so the platform is built once for the whole fuzzing process.
    static PlataformaRoteirizada plataforma;
    TCaderneta c(plataforma);
    c.NovoNivelamento();
    c.ArquivoGSI2 = dados[0] & 1;
    const int botao = 3 + (dados[0] >> 1) % 3;
    const int passos = dados[1];
    TForm2 d(c);
    d.re2 = LinhasWindows1252(bytes(dados + 2, tamanho - 2));
    // A copy taken before the dialog replaces re2.
    const QStringList arquivo = d.re2;

    d.FormActivate();
    // The table holds NumTrechos + 2 offsets, so the check below may read index NumTrechos + 1.
    confere(d.NumTrechos >= 0 && d.InicioTrecho.size() == size_t(d.NumTrechos) + 2,
            "stretch table size");
    int inicios = 0;
    for (const QString &l : arquivo)
        inicios += InicioDeTrecho(l);
    confere(inicios == d.NumTrechos, "stretch count");
    for (int k = 1; k <= d.NumTrechos; ++k)
        confere(d.InicioTrecho[size_t(k)] < d.InicioTrecho[size_t(k) + 1], "offsets ascend");

    // Forward and back through the stretches, by the bits of the second byte.
    for (int k = 0; k < 8; ++k) {
        // A set bit moves forward. Otherwise only steps 0, 3 and 6 move back: passos 0 gives three
        // back moves.
        if (passos & (1 << k))
            d.Button2Click();
        else if (k % 3 == 0)
            d.Button1Click();
        // A file without stretches still reports stretch 1.
        confere(d.TrechoAtual >= 1 && d.TrechoAtual <= std::max(d.NumTrechos, 1), "stretch number");
    }

    // The stretch as the rules would copy, clean and rearrange it.
    d.CopiaTrecho();
    QStringList esperado = d.re3;
    if (!arquivo.isEmpty()) {
        confere(!esperado.isEmpty(), "empty copy");
        const qsizetype primeira = d.LinhaDoCaractere(d.SelStart());
        confere(esperado.first() == arquivo[primeira], "copy start");
        // A stretch is one levelling line: its own start line and no other.
        if (d.NumTrechos >= 1) {
            confere(InicioDeTrecho(esperado.first()), "stretch opens with a start line");
            confere(std::count_if(esperado.cbegin(), esperado.cend(),
                                  [](const QString &l) { return InicioDeTrecho(l); }) == 1,
                    "one start line a stretch");
        }
    }
    // Button 5 on a file where TemVanteBruto holds is expected to clear the GSI2 flag and take the
    // non-GSI2 rules.
    bool gsi2 = c.ArquivoGSI2;
    if (botao == 5 && TemVanteBruto(arquivo))
        gsi2 = false;
    if (!gsi2)
        limpaLinhaALinha(esperado);
    if (botao == 5) {
        if (gsi2)
            rearranjaSprinterLinhaALinha(esperado);
        else
            rearranjaBrutoLinhaALinha(esperado);
    }

    // Pressed only after the expectation is built from re3, since the button hands its result over
    // in re2.
    if (botao == 3)
        d.Button3Click();
    else if (botao == 4)
        d.Button4Click();
    else
        d.Button5Click();
    confere(d.Encerrado(), "dialog ended");
    confere(c.ArquivoGSI2 == gsi2, "layout flag");
    confere(c.TipoImportacao == (botao == 4 ? 1 : 0), "levelling kind");
    if (d.re2 != esperado)
        falha("handed-over stretch differs from the line-by-line rules");
    return 0;
}
