/*
 * Implements the report and its template file. Loading and saving pass the template's file name to
 * the template-file functions. Pipelines and window handlers are kept in hashes keyed by name, as
 * pointers the report does not own. Print checks the device and the platform, then hands the
 * platform a modal print request.
 */
#include "reports/report.h"

#include "base/dictionary.h"
#include "base/errors.h"
#include "base/text_helpers.h"
#include "fieldbook/platform.h"
#include "reports/print_request.h"
#include "reports/template_file.h"

#include <utility>

namespace niv {

void ArquivoModelo::LoadFromFile()
{
    m_relatorio.DefineLayout(CarregaModelo(FileName));
}

void ArquivoModelo::SaveToFile() const
{
    SalvaModelo(m_relatorio.Layout(), FileName);
}

Relatorio::Relatorio(QString nome) : m_nome(std::move(nome)) {}

void Relatorio::AdicionaPipeline(PipelineDados &pipeline)
{
    // QHash::insert replaces an entry with the same key, so a second pipeline with an already-used
    // name takes the first one's place.
    m_pipelines.insert(pipeline.Nome(), &pipeline);
}

PipelineDados *Relatorio::Pipeline(const QString &nome) const
{
    return m_pipelines.value(nome, nullptr);
}

QString Relatorio::SeparadorMilhar() const
{
    const QString separador = Localidade.groupSeparator();
    // A locale that groups with "." would clash with the program's "." decimal point, so it gets
    // no separator. A "," or a space is kept.
    return separador == u"." ? QString() : separador;
}

void Relatorio::RegistraManipulador(const QString &nome, ManipuladorJanela manipulador)
{
    m_manipuladores.insert(nome, std::move(manipulador));
}

void Relatorio::PreviewFormCreate(JanelaVisualizacao &janela)
{
    const auto manipulador = m_manipuladores.constFind(m_layout.aoCriarVisualizacao);
    // Nothing runs when the layout's name is not registered, or when it was registered with an
    // empty function.
    if (manipulador != m_manipuladores.cend() && *manipulador)
        (*manipulador)(janela);
}

void Relatorio::ConfirmaArquivoSaida(const QString &caminho) const
{
    // When no ArquivoProtegido test has been given, every path passes.
    if (ArquivoProtegido && ArquivoProtegido(caminho))
        throw Erro(FormataMensagem(
            Traduz(QStringLiteral("O arquivo %s é o da caderneta aberta: escolha outro nome para o PDF.")), caminho));
}

void Relatorio::Print()
{
    if (DeviceType != u"Screen" && DeviceType != u"Printer")
        throw Erro(QStringLiteral("Unknown report device \"%1\"").arg(DeviceType));
    if (!m_plataforma)
        throw Erro(QStringLiteral("The report %1 has no platform to print through").arg(m_nome));
    // The request lives on the stack for the whole call, because MostraJanela returns only once
    // the preview or the printing has ended.
    ImpressaoRelatorio pedido(*this);
    m_plataforma->MostraJanela(pedido);
}

} // namespace niv
