#pragma once

#include "reports/data_pipeline.h"
#include "reports/report.h"

#include <QString>

namespace niv {

class TCaderneta;

// What the two report windows share: the header pipeline `Cabecalho` and the
// detail pipeline `Detalhes` over the field book, the report `r1` with the
// window's built-in layout, the shading rectangle `ppShape1` and the handler
// that maximises the preview. A window reads the field book and changes
// nothing in it; it is made for one report and dropped after it. The report
// reaches its device through the field book's platform.
class JanelaRelatorio
{
public:
    JanelaRelatorio(const JanelaRelatorio &) = delete;
    JanelaRelatorio &operator=(const JanelaRelatorio &) = delete;
    virtual ~JanelaRelatorio() = default;

    PipelineDados Cabecalho;
    PipelineDados Detalhes;
    Relatorio r1;

    // Header values are always texts; a name the header does not know gets
    // no value.
    ValorCampo CabecalhoGetFieldValue(const QString &campo) const;
    void r1PreviewFormCreate(JanelaVisualizacao &sender);

    // The shading rectangle of the layout in force; null when a template has none.
    Elemento *ppShape1() { return componente(QStringLiteral("ppShape1"), m_ppShape1); }

protected:
    // `layoutEmbutido` names the built-in template in the resources.
    JanelaRelatorio(TCaderneta &caderneta, const QString &layoutEmbutido);

    const TCaderneta &m_caderneta;

    // Brush and pen colour together: silver, or white.
    void Sombreia(bool prata);

    // An element of the layout in force, looked up again only after the
    // layout changed.
    struct Guardado
    {
        quint64 revisao = 0;
        Elemento *elemento = nullptr;
    };
    Elemento *componente(const QString &nome, Guardado &guardado);

private:
    Guardado m_ppShape1;
};

// A built-in layout from the resources, by file name (":/reports/<name>").
LayoutRelatorio LayoutEmbutido(const QString &nome);

} // namespace niv
