/*
 * Ties each modal request type to the Qt window that shows it: a print request goes to the preview
 * or to the printer according to its device type, while the designer and the template dialog each
 * run their own window with exec and hand back its result.
 */
#include "reports/ui/report_windows.h"

#include "base/ui/modal_windows.h"
#include "reports/output/report_devices.h"
#include "reports/print_request.h"
#include "reports/report.h"
#include "reports/report_designer.h"
#include "reports/template_choice.h"
#include "reports/ui/designer_window.h"
#include "reports/ui/report_preview.h"
#include "reports/ui/template_dialog.h"

#include <QDialog>

namespace niv {

void RegistraJanelasRelatorios(JanelasModais &janelas, Plataforma &plataforma)
{
    janelas.Registra<ImpressaoRelatorio>([](ImpressaoRelatorio &pedido, QWidget *pai) {
        // `pai` is the window that asked for it: the designer, when it previews.
        if (pedido.relatorio.DeviceType == u"Screen")
            VisualizaRelatorio(pedido.relatorio, pai);
        else
            ImprimeRelatorio(pedido.relatorio, pai);
        // Whenever the chosen call returns, the print request answers Accepted.
        return int(QDialog::Accepted);
    });
    janelas.Registra<DesignerRelatorio>([&plataforma](DesignerRelatorio &designer, QWidget *pai) {
        JanelaDesigner janela(designer, plataforma, pai);
        return janela.exec();
    });
    janelas.Registra<TForm3>([&plataforma](TForm3 &form3, QWidget *pai) {
        JanelaModelos janela(form3, plataforma, pai);
        return janela.exec();
    });
}

} // namespace niv
