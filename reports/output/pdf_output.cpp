#include "reports/output/pdf_output.h"

#include "base/errors.h"
#include "reports/output/qt_text_measurer.h"
#include "reports/output/report_pages.h"
#include "reports/paginated_report.h"
#include "reports/report.h"

#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>

namespace niv {

void GravaPdf(Relatorio &relatorio, const QString &caminho)
{
    const MedidorQt medidor;
    const RelatorioPaginado paginado(relatorio, medidor);
    const ConfiguracaoPagina &p = relatorio.Layout().pagina;
    const QString nome = QFileInfo(caminho).absoluteFilePath();

    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        throw ErroEntradaSaida(QStringLiteral("Cannot create file \"%1\". %2").arg(nome, arquivo.errorString()));
    QPdfWriter pdf(&arquivo);
    pdf.setTitle(p.nomeDocumento);
    pdf.setCreator(QStringLiteral("QUELVAR"));
    pdf.setResolution(1200);
    pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(p.largura, p.altura), QPageSize::Millimeter, p.papel,
                                            QPageSize::FuzzyMatch),
                                  p.paisagem ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                                  QPageLayout::Millimeter));
    if (!DesenhaPaginas(paginado, pdf, 1, paginado.NumeroPaginas()) || !arquivo.commit())
        throw ErroEntradaSaida(QStringLiteral("Cannot write file \"%1\". %2").arg(nome, arquivo.errorString()));
}

} // namespace niv
