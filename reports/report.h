#pragma once

#include "reports/data_pipeline.h"
#include "reports/report_layout.h"

#include <QDate>
#include <QHash>
#include <QLocale>
#include <QString>

#include <functional>

namespace niv {

class Plataforma;

// The preview window as the layout's handlers see it.
class JanelaVisualizacao
{
public:
    enum class Estado { Normal, Maximizada };
    virtual ~JanelaVisualizacao() = default;
    virtual void DefineEstado(Estado estado) = 0;
};

class Relatorio;

// The report's template: the file it is loaded from and saved to.
class ArquivoModelo
{
public:
    explicit ArquivoModelo(Relatorio &relatorio) : m_relatorio(relatorio) {}
    QString FileName;
    // Replaces the report's layout with the file's; throws ErroEntradaSaida
    // naming the file when it cannot be read, ErroModelo when it is no
    // template of this program. On failure the layout stays as it was.
    void LoadFromFile();
    // Writes the report's layout, replacing the file only once it is whole.
    void SaveToFile() const;

private:
    Relatorio &m_relatorio;
};

// A banded report: its layout, the pipelines its fields name, the device it
// goes to, and the handlers a layout may name for its events.
class Relatorio
{
public:
    explicit Relatorio(QString nome = QStringLiteral("r1"));
    Relatorio(const Relatorio &) = delete;
    Relatorio &operator=(const Relatorio &) = delete;

    const QString &Nome() const { return m_nome; }

    LayoutRelatorio &Layout() { return m_layout; }
    const LayoutRelatorio &Layout() const { return m_layout; }
    void DefineLayout(LayoutRelatorio layout) { m_layout = std::move(layout); }

    // The pipelines the report may read, by name; the report does not own them.
    void AdicionaPipeline(PipelineDados &pipeline);
    PipelineDados *Pipeline(const QString &nome) const;
    // The pipeline whose records make the detail lines, or null.
    PipelineDados *DataPipeline() const { return Pipeline(m_layout.pipelineDados); }

    // "Screen": the preview; "Printer": the print dialog, then the printer.
    QString DeviceType = QStringLiteral("Screen");
    ArquivoModelo Template{*this};

    // The date the report shows as printed; a null date is the day it prints.
    QDate DataImpressao;
    // The system's conventions for the printed date and the thousands
    // separator of numbers; the decimal separator is always the program's ".".
    QLocale Localidade = QLocale::system();
    // The thousands separator display formats group with: the locale's, but
    // none where it is "." and would read as the decimal point.
    QString SeparadorMilhar() const;

    using ManipuladorJanela = std::function<void(JanelaVisualizacao &)>;
    // A handler a layout can name; registering a name again replaces it.
    void RegistraManipulador(const QString &nome, ManipuladorJanela manipulador);
    // The preview window was created: runs the handler that the layout names
    // for it, when that name is registered.
    void PreviewFormCreate(JanelaVisualizacao &janela);

    // Whether a file is one the report must never be written into: the
    // report window gives the open book's own file, however it is spelled.
    std::function<bool(const QString &caminho)> ArquivoProtegido;
    // Raises Erro, with a message for the user, when the report would be
    // written into a protected file.
    void ConfirmaArquivoSaida(const QString &caminho) const;

    // The platform the report reaches its device through: the report window
    // gives it the one of the field book it reports on.
    void DefinePlataforma(Plataforma &plataforma) { m_plataforma = &plataforma; }

    // Sends the report to its device: a print request shown as a modal
    // window of the platform (ImpressaoRelatorio), which returns once the
    // preview is closed or the printing has ended. Throws Erro when the
    // device is unknown or the report has no platform.
    void Print();

private:
    QString m_nome;
    Plataforma *m_plataforma = nullptr;
    LayoutRelatorio m_layout;
    QHash<QString, PipelineDados *> m_pipelines;
    QHash<QString, ManipuladorJanela> m_manipuladores;
};

} // namespace niv
