/*
 * Implements the designer's placement rules and its file commands. Measures are rounded to
 * thousandths of a millimetre and clamped into the band and the printable width. New elements get
 * a default size and the first free numbered name. Abrir, Salvar and SalvarComo go through the
 * platform's file dialogs and the template-file functions, and they clear Modificado only after a
 * load or a write has succeeded. Visualizar previews the report and afterwards puts back the
 * layout's element state and the device.
 */
#include "reports/report_designer.h"

#include "base/dictionary.h"
#include "base/errors.h"
#include "base/text_helpers.h"
#include "fieldbook/platform.h"
#include "reports/report.h"
#include "reports/report_memory.h"
#include "reports/report_window.h"
#include "reports/template_file.h"
#include "reports/text_measurer.h"

#include <QScopeGuard>

#include <algorithm>
#include <cmath>

namespace niv {

namespace {

// Caps a band's height at 2000 mm, whatever room the page leaves.
constexpr double MaiorMedida = 2000;
const QString filtroModelos = QStringLiteral("Arquivos de Padrão de Relatório (*.rtm)|*.rtm");

} // namespace

double ArredondaMedida(double mm)
{
    // Adding 0.0 turns a negative zero from rounding, such as -0.0004 becoming -0.0, into 0.0.
    return std::round(mm * 1000) / 1000 + 0.0;
}

double LarguraUtil(const LayoutRelatorio &layout)
{
    // A left margin wider than the printed width gives 0 rather than a negative room.
    return std::max(0.0, layout.pagina.LarguraImpressa() - layout.pagina.margemEsquerda);
}

double AlturaMaximaBanda(const LayoutRelatorio &layout, TipoBanda banda)
{
    const ConfiguracaoPagina &p = layout.pagina;
    // The page's printable height less its top and bottom margins.
    const double util = p.AlturaImpressa() - p.margemTopo - p.margemBase;
    const double cabecalho = layout.BandaDo(TipoBanda::Cabecalho).altura;
    const double rodape = layout.BandaDo(TipoBanda::Rodape).altura;
    double maxima = 0;
    switch (banda) {
    case TipoBanda::Cabecalho:
        // The header leaves the footer and 10 mm for details. With 250 mm of room and a 20 mm
        // footer, the header may reach 220 mm.
        maxima = util - 10 - rodape;
        break;
    case TipoBanda::Rodape:
        maxima = util - 10 - cabecalho;
        break;
    case TipoBanda::Detalhe:
        maxima = util - cabecalho - rodape;
        break;
    }
    // Flooring rather than rounding keeps the limit within the room: 219.9996 becomes 219.999.
    // Margins larger than the page give a negative value, which the clamp turns into 0.
    return std::clamp(std::floor(maxima * 1000) / 1000, 0.0, MaiorMedida);
}

Elemento EnquadraElemento(const LayoutRelatorio &layout, TipoBanda banda, Elemento e)
{
    // The width is floored so that the rounded element can never be wider than the room.
    const double largura = std::floor(LarguraUtil(layout) * 1000) / 1000;
    const double altura = layout.BandaDo(banda).altura;
    e.largura = std::clamp(ArredondaMedida(e.largura), 0.0, largura);
    // Size is clamped before position because the position's bounds depend on it. With 190 mm of
    // room, an element 30 wide placed at 175 is moved back to 160.
    e.esquerda = std::clamp(ArredondaMedida(e.esquerda), 0.0, ArredondaMedida(largura - e.largura));
    e.altura = std::clamp(ArredondaMedida(e.altura), 0.0, std::max(0.0, altura));
    // The max with 0 keeps the bound valid when the band's height is negative.
    e.topo = std::clamp(ArredondaMedida(e.topo), 0.0, std::max(0.0, ArredondaMedida(altura - e.altura)));
    return e;
}

DesignerRelatorio::DesignerRelatorio(JanelaRelatorio &janela, Plataforma &plataforma)
    : m_janela(janela), m_plataforma(plataforma)
{
    od1.titulo = QStringLiteral("Abrir Modelo de Relatório");
    od1.filtro = filtroModelos;
    od1.extensaoPadrao = QStringLiteral("rtm");
    sd1.titulo = QStringLiteral("Salvar Modelo de Relatório");
    sd1.filtro = filtroModelos;
    sd1.extensaoPadrao = QStringLiteral("rtm");
}

Relatorio &DesignerRelatorio::r1()
{
    return m_janela.r1;
}

LayoutRelatorio &DesignerRelatorio::Layout()
{
    return m_janela.r1.Layout();
}

const QString &DesignerRelatorio::Arquivo() const
{
    return m_janela.r1.Template.FileName;
}

std::vector<DesignerRelatorio::CampoDisponivel> DesignerRelatorio::Campos() const
{
    std::vector<CampoDisponivel> campos;
    for (const PipelineDados *pipeline : {&m_janela.Cabecalho, &m_janela.Detalhes})
        for (const CampoPipeline &campo : pipeline->Campos())
            campos.push_back({pipeline->Nome(), campo.nome});
    return campos;
}

Elemento DesignerRelatorio::NovoElemento(TipoElemento tipo, TipoBanda banda, double esquerda,
                                         double topo, const MedidorTexto &medidor) const
{
    const LayoutRelatorio &layout = m_janela.r1.Layout();
    QString prefixo;
    Elemento e;
    e.tipo = tipo;
    e.esquerda = esquerda;
    e.topo = topo;
    e.fonte.tamanho = banda == TipoBanda::Detalhe ? 8 : 10;
    // The height is rounded up, so a one-line box is never shorter than the measured line.
    const double alturaLinha = std::ceil(medidor.AlturaLinha(e.fonte) * 1000) / 1000;
    switch (tipo) {
    case TipoElemento::Rotulo:
        prefixo = QStringLiteral("Rotulo");
        e.texto = QStringLiteral("Texto");
        e.largura = 30;
        e.altura = alturaLinha;
        break;
    case TipoElemento::Campo: {
        prefixo = QStringLiteral("Campo");
        const PipelineDados &fonte = banda == TipoBanda::Detalhe ? m_janela.Detalhes : m_janela.Cabecalho;
        e.pipeline = fonte.Nome();
        e.campo = fonte.Campos().value(0).nome;
        e.largura = 30;
        e.altura = alturaLinha;
        break;
    }
    case TipoElemento::Linha:
        prefixo = QStringLiteral("Linha");
        e.largura = 50;
        e.altura = 0;
        break;
    case TipoElemento::Retangulo:
        prefixo = QStringLiteral("Retangulo");
        e.largura = 30;
        e.altura = 10;
        break;
    case TipoElemento::DataImpressao:
        prefixo = QStringLiteral("Data");
        e.largura = 20;
        e.altura = alturaLinha;
        break;
    case TipoElemento::NumeroPagina:
        prefixo = QStringLiteral("Pagina");
        e.largura = 30;
        e.altura = alturaLinha;
        break;
    }
    // Tries Rotulo1, Rotulo2, and so on, stopping at the first name no element has. If Rotulo1 and
    // Rotulo2 exist, the new element is Rotulo3.
    for (int n = 1;; ++n) {
        e.nome = prefixo + QString::number(n);
        if (!layout.Procura(e.nome))
            break;
    }
    // The requested position and the default size are then fitted into the band.
    return EnquadraElemento(layout, banda, std::move(e));
}

bool DesignerRelatorio::Abrir()
{
    // False here means the user cancelled the save prompt or its file dialog, so nothing is
    // opened.
    if (!PodeFechar())
        return false;
    od1.filtro = Traduz(filtroModelos);
    if (!m_plataforma.AbreArquivo(od1))
        return false;
    // Read whole before anything changes: a file that is no template leaves
    // the layout and its file name as they were.
    LayoutRelatorio layout = CarregaModelo(od1.fileName);
    // The layout, its file name and Modificado change only after CarregaModelo has returned, so a
    // file that throws leaves all three untouched.
    r1().DefineLayout(std::move(layout));
    r1().Template.FileName = od1.fileName;
    Modificado = false;
    return true;
}

bool DesignerRelatorio::Salvar()
{
    // An empty name is the built-in layout that was never saved.
    if (Arquivo().isEmpty())
        return SalvarComo();
    salvaEm(Arquivo());
    return true;
}

bool DesignerRelatorio::SalvarComo()
{
    sd1.filtro = Traduz(filtroModelos);
    // The save dialog starts on the current template's name.
    sd1.fileName = Arquivo();
    if (!m_plataforma.SalvaArquivo(sd1))
        return false;
    salvaEm(sd1.fileName);
    return true;
}

void DesignerRelatorio::salvaEm(const QString &caminho)
{
    // A template never replaces the open book, as no export or PDF does;
    // the designer stays open with its changes.
    if (r1().ArquivoProtegido && r1().ArquivoProtegido(caminho))
        throw Erro(FormataMensagem(
            Traduz(QStringLiteral("O arquivo %s é o da caderneta aberta: escolha outro nome para o modelo de relatório.")),
            caminho));
    // The layout is written whole or not at all; only a written file
    // becomes the template's.
    SalvaModelo(Layout(), caminho);
    // Set only after SalvaModelo returns. If the write throws, the old name and Modificado stay as
    // they were.
    r1().Template.FileName = caminho;
    Modificado = false;
}

void DesignerRelatorio::Visualizar()
{
    SemMemoriaComoErro([this] {
        Relatorio &relatorio = r1();
        // The guard below restores this copy and the device even when Print throws. A report set
        // to "Printer" therefore keeps that setting after a preview.
        const std::vector<Elemento> estado = relatorio.Layout().Estado();
        const QString dispositivo = relatorio.DeviceType;
        const auto restaura = qScopeGuard([&] {
            relatorio.Layout().RestauraEstado(estado);
            relatorio.DeviceType = dispositivo;
        });
        relatorio.DeviceType = QStringLiteral("Screen");
        relatorio.Print();
    });
}

bool DesignerRelatorio::PodeFechar()
{
    if (!Modificado)
        return true;
    switch (m_plataforma.PerguntaSimNaoCancela(
        Caption, Traduz(QStringLiteral("Deseja salvar as alterações do modelo de relatório?")))) {
    case Plataforma::Resposta::Sim:
        // Saving returns false when its file dialog is cancelled, which also stops the close. Nao
        // discards the changes, and Cancelar falls through to false.
        return Salvar();
    case Plataforma::Resposta::Nao:
        return true;
    case Plataforma::Resposta::Cancelar:
        break;
    }
    return false;
}

} // namespace niv
