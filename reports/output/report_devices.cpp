#include "reports/output/report_devices.h"

#include "base/errors.h"
#include "base/write_target.h"
#include "reports/output/pdf_output.h"
#include "reports/output/qt_text_measurer.h"
#include "reports/output/report_pages.h"
#include "reports/output/report_progress.h"
#include "reports/paginated_report.h"
#include "reports/report.h"
#include "reports/report_memory.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include <utility>

namespace niv {

namespace {

ExibicaoModal &exibicao()
{
    static ExibicaoModal atual = [](QDialog &dialogo) { return dialogo.exec(); };
    return atual;
}

// Printed into a file (from the print dialog or the preview): written as a
// PDF through the whole-or-nothing writer, never into the open book, never
// onto anything but a regular file.
void gravaArquivo(Relatorio &relatorio, const RelatorioPaginado &paginado, const QPrinter &impressora, int de, int ate)
{
    const QString arquivo = impressora.outputFileName();
    relatorio.ConfirmaArquivoSaida(arquivo);
    SemMemoriaComoErro(
        [&] {
            GravaPaginasPdf(paginado, relatorio.Layout().pagina.nomeDocumento, impressora.pageLayout(), arquivo, de,
                            ate);
        },
        arquivo);
}

// Qt's print dialog opens the output file to see that it may be written
// before it asks whether to replace it: it would wait for good on a pipe
// with no reader, and ask about a pipe, another user's link or the book's
// own file, all of which the program refuses anyway. Those are refused
// first, in a box over the dialog, which stays open for another name. Where
// Qt's dialog is not built as expected, the writer still refuses them after.
void recusaAntesDoDialogo(QPrintDialog &dialogo, const Relatorio &relatorio)
{
    auto *botoes = dialogo.findChild<QDialogButtonBox *>();
    auto *arquivo = dialogo.findChild<QLineEdit *>(QStringLiteral("filename"));
    if (!botoes || !arquivo || dialogo.metaObject()->indexOfMethod("_q_checkFields()") < 0)
        return;
    QObject::disconnect(botoes, &QDialogButtonBox::accepted, &dialogo, nullptr);
    QObject::connect(botoes, &QDialogButtonBox::accepted, &dialogo, [&dialogo, &relatorio, arquivo] {
        if (arquivo->isEnabled() && !arquivo->text().isEmpty()) {
            // A relative name is taken from the home folder, as Qt takes it.
            QString caminho = arquivo->text();
            if (QDir::isRelativePath(caminho))
                caminho = QDir::homePath() + u'/' + caminho;
            try {
                ConfereDestino(caminho);
                relatorio.ConfirmaArquivoSaida(caminho);
            } catch (const Erro &e) {
                QMessageBox::critical(&dialogo, dialogo.windowTitle(), e.mensagem());
                return;
            }
        }
        QMetaObject::invokeMethod(&dialogo, "_q_checkFields");
    });
}

} // namespace

ExibicaoModal DefineExibicaoModal(ExibicaoModal nova)
{
    return std::exchange(exibicao(), std::move(nova));
}

int ExibeModal(QDialog &dialogo)
{
    return exibicao()(dialogo);
}

bool ImprimePaginas(Relatorio &relatorio, const RelatorioPaginado &paginado, CaixaAndamento &andamento, QWidget *pai)
{
    QPrinter impressora(QPrinter::HighResolution);
    ConfiguraImpressora(impressora, relatorio.Layout());
    QPrintDialog dialogo(&impressora, pai);
    dialogo.setObjectName(QStringLiteral("DialogoImpressao"));
    recusaAntesDoDialogo(dialogo, relatorio);
    dialogo.setOption(QAbstractPrintDialog::PrintToFile, relatorio.Layout().permiteArquivo);
    dialogo.setMinMax(1, paginado.NumeroPaginas());
    if (ExibeModal(dialogo) != QDialog::Accepted)
        return false;
    int de = 1;
    int ate = paginado.NumeroPaginas();
    if (impressora.printRange() == QPrinter::PageRange && impressora.fromPage() > 0) {
        de = impressora.fromPage();
        ate = std::max(de, impressora.toPage());
    }
    andamento.Inicia();
    if (!impressora.outputFileName().isEmpty()) {
        gravaArquivo(relatorio, paginado, impressora, de, ate);
        return true;
    }
    bool impresso = false;
    SemMemoriaComoErro([&] { impresso = DesenhaPaginas(paginado, impressora, de, ate); });
    if (!impresso)
        throw ErroEntradaSaida(QStringLiteral("Cannot print \"%1\" on \"%2\"")
                                   .arg(relatorio.Layout().pagina.nomeDocumento, impressora.printerName()));
    return true;
}

void ComRelatorioPaginado(Relatorio &relatorio, QWidget *pai,
                          const std::function<void(const RelatorioPaginado &, CaixaAndamento &)> &trabalho)
{
    try {
        SemMemoriaComoErro([&] {
            const MedidorQt medidor;
            CaixaAndamento andamento(pai, relatorio.Layout().pagina.nomeDocumento);
            const RelatorioPaginado paginado(relatorio, medidor, &andamento);
            andamento.Termina();
            trabalho(paginado, andamento);
        });
    } catch (const RelatorioCancelado &) {
        // Stopped by the user, who has nothing more to hear of it.
    }
}

void ImprimeRelatorio(Relatorio &relatorio, QWidget *pai)
{
    if (relatorio.DeviceType != u"Printer")
        throw Erro(QStringLiteral("Unknown report device \"%1\"").arg(relatorio.DeviceType));
    ComRelatorioPaginado(relatorio, pai, [&](const RelatorioPaginado &paginado, CaixaAndamento &andamento) {
        ImprimePaginas(relatorio, paginado, andamento, pai);
    });
}

} // namespace niv
