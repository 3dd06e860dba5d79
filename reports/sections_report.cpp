/*
 * Answers the detail fields of the cross-sections report from grid sg1, one record per row. While
 * it answers, it shades the ppShape1 rectangle and sets the altini caption for the row being
 * printed. A row is a station header when its canonical keyword is "ESTACA", and station rows take
 * the altitude from the back-reading column.
 */
#include "reports/sections_report.h"

#include "base/dictionary.h"
#include "fieldbook/field_book.h"
#include "base/row_kinds.h"
#include "base/text_helpers.h"
#include "reports/value_rule.h"

namespace niv {

TForm8::TForm8(TCaderneta &caderneta)
    : JanelaRelatorio(caderneta, QStringLiteral("sections_report.rtm"))
{
    Detalhes.OnGetFieldValue = [this](const QString &campo) { return DetalhesGetFieldValue(campo); };
}

void TForm8::legendaAltitude(const QString &texto)
{
    if (Elemento *legenda = altini())
        legenda->texto = texto;
}

ValorCampo TForm8::DetalhesGetFieldValue(const QString &campo)
{
    const Grade &g = m_caderneta.sg1;
    // Records count from 0 and grid rows are read one further on, so record 0 reads row 1.
    const int linha = Detalhes.RecordIndex() + 1;
    const QString tipo = VisadaCanonica(g.Cells(col::Visada, linha));
    const bool estaca = tipo == u"ESTACA";

    if (campo == u"$Ponto_Mira") {
        Sombreia(estaca);
        if (estaca)
            return Traduz(QStringLiteral("ESTACA")) + QStringLiteral(": ") + g.Cells(col::NomeMira, linha);
        return g.Cells(col::PontoDesc, linha);
    }
    if (campo == u"$Fio_Re") {
        if (estaca)
            return QString();
        const QString re = g.Cells(col::MiraRe, linha);
        // For other rows, the shading set under $Ponto_Mira is replaced here: silver when the back
        // reading is present, white when it is empty.
        Sombreia(!re.isEmpty());
        return RegraValor(re);
    }
    if (campo == u"$Fio_Intermediario")
        return estaca ? ValorCampo(QString()) : RegraValor(g.Cells(col::MiraSecao, linha));
    if (campo == u"$Fio_Vante")
        return RegraValor(g.Cells(col::MiraVante, linha));
    if (campo == u"$Distancia")
        return RegraValor(g.Cells(col::DistEixo, linha));
    if (campo == u"$Altitude") {
        // The caption is cleared first so that a previous row's caption does not carry over to a
        // row that sets none.
        legendaAltitude(QString());
        if (estaca) {
            legendaAltitude(Traduz(QStringLiteral("ALTITUDE NO EIXO:")));
            return RegraValor(g.Cells(col::MiraRe, linha));
        }
        if (tipo == u"INÍCIO")
            legendaAltitude(Traduz(QStringLiteral("ALTITUDE INICIAL")));
        return RegraValor(g.Cells(col::Altitude, linha));
    }
    // $Progressiva, $Observação and any other name: no cell.
    return QString();
}

} // namespace niv
