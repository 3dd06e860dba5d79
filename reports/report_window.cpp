/*
 * Builds what both report windows share: a header and a detail pipeline with fixed field lists,
 * and the report r1 connected to the field book's platform. It also sets up a header field
 * handler, a preview handler registered by name, and the built-in layout read from the resources.
 * Layout elements are reached through componente, which caches each address and looks it up again
 * only when the layout's revision has changed.
 */
#include "reports/report_window.h"

#include "exchange/export_file.h"
#include "fieldbook/field_book.h"
#include "reports/template_file.h"

#include <QFile>

namespace niv {

namespace {

// All header fields are texts, offered in this order.
QList<CampoPipeline> camposCabecalho()
{
    QList<CampoPipeline> campos;
    for (const char *nome : {"$Empresa", "$Cliente", "$Obra", "$Trecho", "$Arquivo", "$Comprimento",
                             "$Erro", "$Altitude_de_Fechamento", "$Precisão"})
        campos.append({QString::fromUtf8(nome), TipoCampo::Texto});
    return campos;
}

// The point name and the observation are texts; the six readings, distances and altitudes in
// between are Flutuante.
QList<CampoPipeline> camposDetalhes()
{
    QList<CampoPipeline> campos;
    campos.append({QStringLiteral("$Ponto_Mira"), TipoCampo::Texto});
    for (const char *nome : {"$Fio_Re", "$Fio_Intermediario", "$Fio_Vante", "$Distancia", "$Progressiva", "$Altitude"})
        campos.append({QString::fromUtf8(nome), TipoCampo::Flutuante});
    campos.append({QStringLiteral("$Observação"), TipoCampo::Texto});
    return campos;
}

} // namespace

// A resource that cannot be opened throws ErroEntradaSaida. Otherwise the contents go through
// LeModelo with the resource path as origin, so any template error names it.
LayoutRelatorio LayoutEmbutido(const QString &nome)
{
    const QString caminho = QStringLiteral(":/reports/") + nome;
    QFile recurso(caminho);
    if (!recurso.open(QIODevice::ReadOnly))
        throw ErroEntradaSaida(QStringLiteral("Cannot open file \"%1\". %2").arg(caminho, recurso.errorString()));
    return LeModelo(recurso.readAll(), caminho);
}

JanelaRelatorio::JanelaRelatorio(TCaderneta &caderneta, const QString &layoutEmbutido)
    : Cabecalho(QStringLiteral("Cabecalho"), camposCabecalho()),
      Detalhes(QStringLiteral("Detalhes"), camposDetalhes()),
      m_caderneta(caderneta)
{
    // Pipelines and the named handler are registered before the layout is set; a template can name
    // "r1PreviewFormCreate" through its preview-created attribute.
    r1.DefinePlataforma(caderneta.plataforma());
    // A report printed into a file never replaces the book, as no export does.
    r1.ArquivoProtegido = [&caderneta](const QString &caminho) { return EhArquivoDoLivro(caderneta, caminho); };
    Cabecalho.OnGetFieldValue = [this](const QString &campo) { return CabecalhoGetFieldValue(campo); };
    r1.AdicionaPipeline(Cabecalho);
    r1.AdicionaPipeline(Detalhes);
    r1.RegistraManipulador(QStringLiteral("r1PreviewFormCreate"),
                           [this](JanelaVisualizacao &janela) { r1PreviewFormCreate(janela); });
    r1.DefineLayout(LayoutEmbutido(layoutEmbutido));
}

// Each name is compared in turn; a name matching none gets an empty ValorCampo.
ValorCampo JanelaRelatorio::CabecalhoGetFieldValue(const QString &campo) const
{
    const TCaderneta &c = m_caderneta;
    if (campo == u"$Empresa")
        return c.Empresa;
    if (campo == u"$Cliente")
        return c.edit1.text;
    if (campo == u"$Obra")
        return c.edit2.text;
    if (campo == u"$Trecho")
        return c.edit3.text;
    if (campo == u"$Arquivo")
        return c.NomeArquivo;
    // The closing results print only while the error is distributed.
    const bool fechamento = c.cb1.checked;
    if (campo == u"$Comprimento")
        return fechamento ? c.label6.caption : QString();
    if (campo == u"$Erro")
        return fechamento ? c.label7.caption : QString();
    if (campo == u"$Altitude_de_Fechamento")
        return fechamento ? QStringLiteral("Alt. Fechamento: ") + c.edit4.text : QString();
    if (campo == u"$Precisão")
        return fechamento ? c.label8.caption : QString();
    return {};
}

void JanelaRelatorio::r1PreviewFormCreate(JanelaVisualizacao &sender)
{
    sender.DefineEstado(JanelaVisualizacao::Estado::Maximizada);
}

// Brush and pen get the same colour, so the rectangle's outline matches its fill. Nothing happens
// when the layout has no ppShape1.
void JanelaRelatorio::Sombreia(bool prata)
{
    if (Elemento *forma = ppShape1()) {
        const Cor cor = prata ? Cor::Prata() : Cor::Branca();
        forma->corPincel = cor;
        forma->corCaneta = cor;
    }
}

// Procura runs again whenever the cached revision differs from the layout's. The first call always
// looks up, because Guardado starts at 0 and revisions start at 1. A null result is also cached
// until the layout changes.
Elemento *JanelaRelatorio::componente(const QString &nome, Guardado &guardado)
{
    if (guardado.revisao != r1.Layout().Revisao()) {
        guardado.elemento = r1.Layout().Procura(nome);
        guardado.revisao = r1.Layout().Revisao();
    }
    return guardado.elemento;
}

} // namespace niv
