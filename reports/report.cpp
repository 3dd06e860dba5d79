#include "reports/report.h"

#include "base/errors.h"
#include "reports/template_file.h"

#include <utility>

namespace niv {

namespace {

Relatorio::Saida &saidaInstalada()
{
    static Relatorio::Saida saida;
    return saida;
}

} // namespace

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
    m_pipelines.insert(pipeline.Nome(), &pipeline);
}

PipelineDados *Relatorio::Pipeline(const QString &nome) const
{
    return m_pipelines.value(nome, nullptr);
}

QString Relatorio::SeparadorMilhar() const
{
    const QString separador = Localidade.groupSeparator();
    return separador == u"." ? QString() : separador;
}

void Relatorio::RegistraManipulador(const QString &nome, ManipuladorJanela manipulador)
{
    m_manipuladores.insert(nome, std::move(manipulador));
}

void Relatorio::PreviewFormCreate(JanelaVisualizacao &janela)
{
    const auto manipulador = m_manipuladores.constFind(m_layout.aoCriarVisualizacao);
    if (manipulador != m_manipuladores.cend() && *manipulador)
        (*manipulador)(janela);
}

void Relatorio::Print()
{
    if (!saidaInstalada())
        throw Erro(QStringLiteral("No report output is installed"));
    saidaInstalada()(*this);
}

Relatorio::Saida Relatorio::DefineSaida(Saida saida)
{
    return std::exchange(saidaInstalada(), std::move(saida));
}

} // namespace niv
