#include "app/dictionary.h"
#include "fieldbook/field_book.h"
#include "fieldbook/number_text.h"
#include "fieldbook/platform.h"
#include "fieldbook/text_helpers.h"

// The cross-section grid: its cell-leave rules, the section computation and
// the axis altitude.
namespace niv {

namespace {

QString fixo5(long double valor)
{
    return FormataValor(valor, 10, 5);
}

} // namespace

void TCaderneta::CalculaSecao()
{
    Grade &g = sg2;
    const int ultima = g.RowCount() - 1;
    const QString inicio = Traduz(QStringLiteral("INÍCIO"));
    const QString re = Traduz(QStringLiteral("RÉ"));
    const QString vante = Traduz(QStringLiteral("VANTE"));
    const QString secao = Traduz(QStringLiteral("SEÇÃO"));

    sb1.panels[3] = Traduz(QStringLiteral("Calculando ..."));
    for (int r = 1; r <= ultima; ++r)
        if (g.Cells(col::Visada, r) != inicio)
            g.SetCells(col::AltitudeSecao, r, QString());

    long double H = 0;
    for (int r = 1; r <= ultima; ++r) {
        const QString tipo = g.Cells(col::Visada, r);
        if (tipo == inicio && !g.Cells(col::AltitudeSecao, r).isEmpty()) {
            H = LeNumero(g.Cells(col::AltitudeSecao, r));
            g.SetCells(col::AltitudeSecao, r, fixo5(H));
        } else if (tipo == re && !Apara(g.Cells(col::MiraRe, r)).isEmpty()) {
            H += LeNumero(g.Cells(col::MiraRe, r));
        } else if (tipo == vante && !Apara(g.Cells(col::MiraVante, r)).isEmpty()) {
            H -= LeNumero(g.Cells(col::MiraVante, r));
            g.SetCells(col::AltitudeSecao, r, fixo5(H));
        } else if (tipo == secao && !Apara(g.Cells(col::MiraSecao, r)).isEmpty()) {
            g.SetCells(col::AltitudeSecao, r, fixo5(H - LeNumero(g.Cells(col::MiraSecao, r))));
        }
    }
    sb1.panels[3].clear();
}

void TCaderneta::sg2selectcell(int /*coluna*/, int linha)
{
    Grade &g = sg2;
    const int c = g.Col();
    const int r = g.Row();

    Salvo = false;
    sb1.panels[0] = FormataMensagem(Traduz(QStringLiteral("Linha: %s")), QString::number(linha));
    sb1.panels[1] = Traduz(QStringLiteral("F12 - Novo Início"));

    if (c == col::AltitudeSecao) {
        g.SetCells(c, r, FormataCampo(g.Cells(c, r), 10, 0, 5));
        if (g.Cells(col::Visada, r) == Traduz(QStringLiteral("INÍCIO")))
            CalculaSecao();
        return;
    }
    if (c == col::DistEixo) {
        g.SetCells(c, r, FormataCampo(g.Cells(c, r), 10, 0, 2));
        CalculaSecao();
        return;
    }
    if (c < col::MiraRe || c > col::MiraVante)
        return;

    const QString leitura = FormataCampo(g.Cells(c, r), 10, 0, 5);
    g.SetCells(c, r, leitura);
    if (leitura.isEmpty())
        return;
    static const char16_t *const tipos[] = {u"RÉ", u"SEÇÃO", u"VANTE"};
    g.SetCells(col::Visada, r, Traduz(QString::fromUtf16(tipos[c - col::MiraRe])));
    for (int outra = col::MiraRe; outra <= col::MiraVante; ++outra)
        if (outra != c)
            g.SetCells(outra, r, QString());
    CalculaSecao();
}

void TCaderneta::edit6exit()
{
    edit6.text = FormataCampo(edit6.text, 10, 0, 5);
    m_plataforma.Foca(ItemIndex() == SecoesTransversais ? QStringLiteral("sg2")
                                                        : QStringLiteral("sg1"));
}

} // namespace niv
