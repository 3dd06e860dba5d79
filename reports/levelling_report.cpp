/*
 * Reads the fields of the Detalhes pipeline from grid sg1 of the field book, one pipeline record
 * per grid row.
 */
#include "reports/levelling_report.h"

#include "fieldbook/field_book.h"
#include "reports/value_rule.h"

namespace niv {

Tform5::Tform5(TCaderneta &caderneta)
    : JanelaRelatorio(caderneta, QStringLiteral("levelling_report.rtm"))
{
    // The handler captures this, so the window must outlive any report run that calls it.
    Detalhes.OnGetFieldValue = [this](const QString &campo) { return DetalhesGetFieldValue(campo); };
}

ValorCampo Tform5::DetalhesGetFieldValue(const QString &campo)
{
    const Grade &g = m_caderneta.sg1;
    // Record 0 reads row 1.
    const int linha = Detalhes.RecordIndex() + 1;
    if (campo == u"$Ponto_Mira")
        return g.Cells(col::NomeMira, linha);
    if (campo == u"$Fio_Re") {
        const QString re = g.Cells(col::MiraRe, linha);
        // Called whenever $Fio_Re is asked, as a side effect of answering it.
        Sombreia(!re.isEmpty());
        return RegraValor(re);
    }
    if (campo == u"$Fio_Intermediario")
        return RegraValor(g.Cells(col::MiraInterm, linha));
    if (campo == u"$Fio_Vante")
        return RegraValor(g.Cells(col::MiraVante, linha));
    if (campo == u"$Distancia")
        return RegraValor(g.Cells(col::DistParcial, linha));
    if (campo == u"$Progressiva")
        return RegraValor(g.Cells(col::Progressiva, linha));
    if (campo == u"$Altitude")
        return RegraValor(g.Cells(m_caderneta.cb1.checked ? col::AltCorrigida : col::Altitude, linha));
    if (campo == u"$Observação")
        return g.Cells(col::Observacoes, linha);
    // An unknown field answers empty text, not an empty value.
    return QString();
}

} // namespace niv
