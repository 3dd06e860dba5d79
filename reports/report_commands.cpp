#include "reports/report_commands.h"

#include "exchange/section_saving.h"
#include "exchange/stored_section_export.h"
#include "fieldbook/field_book.h"
#include "fieldbook/platform.h"
#include "reports/levelling_report.h"
#include "reports/report_designer.h"
#include "reports/report_memory.h"
#include "reports/sections_report.h"

#include <memory>

namespace niv {

namespace {

// One header record, and a detail record per row of sg1 counting its header
// row, so that the details end in one blank line.
void preparaRegistros(JanelaRelatorio &janela, const TCaderneta &c)
{
    janela.Cabecalho.SetRecordCount(1);
    janela.Detalhes.SetRecordCount(c.sg1.RowCount());
}

void carregaModelo(JanelaRelatorio &janela, const QString &caminho)
{
    janela.r1.Template.FileName = caminho;
    janela.r1.Template.LoadFromFile();
}

void imprime(TCaderneta &c, const QString &dispositivo)
{
    const bool secoes = c.ItemIndex() == SecoesTransversais;
    const auto relatorio = [&c, &dispositivo, secoes] {
        std::unique_ptr<JanelaRelatorio> janela;
        if (secoes)
            janela = std::make_unique<TForm8>(c);
        else
            janela = std::make_unique<Tform5>(c);
        preparaRegistros(*janela, c);
        const QString &modelo = secoes ? c.ModeloSecoes : c.ModeloNivelamento;
        if (!modelo.isEmpty())
            carregaModelo(*janela, modelo);
        janela->r1.DeviceType = dispositivo;
        janela->r1.Print();
    };
    SemMemoriaComoErro([&] {
        if (secoes)
            ComSecaoGuardada(c, [&c] { AtualizaSecoes(c); }, relatorio);
        else
            relatorio();
    });
}

void projeta(TCaderneta &c, JanelaRelatorio &janela, const QString &modelo)
{
    preparaRegistros(janela, c);
    // Without a template the designer starts from the built-in layout, and
    // its Salvar asks where the new template goes.
    if (!modelo.isEmpty())
        carregaModelo(janela, modelo);
    DesignerRelatorio designer(janela, c.plataforma());
    c.plataforma().MostraJanela(designer);
}

} // namespace

void imprimir2click(TCaderneta &c)
{
    imprime(c, QStringLiteral("Screen"));
}

void imprimir1click(TCaderneta &c)
{
    imprime(c, QStringLiteral("Printer"));
}

void nivelamento1click(TCaderneta &c)
{
    Tform5 janela(c);
    projeta(c, janela, c.ModeloNivelamento);
}

void sees1click(TCaderneta &c)
{
    TForm8 janela(c);
    projeta(c, janela, c.ModeloSecoes);
}

} // namespace niv
