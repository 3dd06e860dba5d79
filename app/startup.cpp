#include "app/startup.h"

#include "app/settings_files.h"
#include "base/dictionary.h"
#include "exchange/last_folder.h"
#include "exchange/niv_file.h"
#include "fieldbook/book_texts.h"
#include "fieldbook/field_book.h"
#include "fieldbook/guarded_call.h"
#include "fieldbook/platform.h"
#include "fieldbook/view.h"

#include <QLocale>

namespace niv {

namespace {

// Numbers are read and written with "." whatever the system's settings; the
// program's own conversions never look at the locale, and this keeps the
// toolkit's number widgets in step with them.
void ForcaSeparadorDecimal()
{
    QLocale c(QLocale::C);
    c.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(c);
}

// The company name as its settings line keeps it: one written by another
// program may hold a tab, which a save would turn into a blank.
void ajustaEmpresa(TCaderneta &c)
{
    AjustesTexto ajustes;
    ajustes.Ajusta(c.Empresa, CampoTexto::Configuracao, [] { return Traduz(QStringLiteral("Nome da Empresa")); });
    InformaAjustes(c.plataforma(), ajustes);
}

QString cabecalhoEmpresa(const QString &empresa)
{
    return Traduz(QStringLiteral("CÁLCULO DE NIVELAMENTO GEOMÉTRICO")) + u'\r'
           + Traduz(QStringLiteral("PARA NÍVEIS DIGITAIS WILD NA2002/RM4718")) + u'\r' + empresa;
}

} // namespace

void formcreate(TCaderneta &c, const QStringList &argumentos)
{
    // A settings file that cannot be read or written is reported, and
    // start-up goes on with its next step: the company name, the header and
    // the book named on the command line do not depend on the others.
    ExecutaEvento(c.plataforma(), [&] { LeDiretorio(c); });
    c.Escala = static_cast<long double>(c.vista().AlturaTela()) / 600;
    ExecutaEvento(c.plataforma(), [&] {
        if (ExisteConfiguracaoPrograma()) {
            QString aviso;
            const ConfiguracaoPrograma configuracao = LeConfiguracaoPrograma(&aviso);
            c.Empresa = configuracao.empresa;
            ajustaEmpresa(c);
            if (!configuracao.modeloNivelamento.isEmpty())
                c.ModeloNivelamento = configuracao.modeloNivelamento;
            if (!configuracao.modeloSecoes.isEmpty())
                c.ModeloSecoes = configuracao.modeloSecoes;
            if (!aviso.isEmpty())
                c.plataforma().MostraErro(aviso);
        } else {
            PerguntaEmpresa(c);
        }
    });
    c.label1.caption = cabecalhoEmpresa(c.Empresa);
    c.Salvo = true;
    ForcaSeparadorDecimal();
    if (!argumentos.isEmpty()) {
        c.od1.fileName = argumentos.first();
        c.LivroNotado = true;
    }
}

void formshow(TCaderneta &c)
{
    c.NovoNivelamento();
    // The book named on the command line replaces the new one.
    if (c.LivroNotado)
        LeArquivo(c);
}

void formactivate(TCaderneta &)
{
    ForcaSeparadorDecimal();
}

void dictionary1localechange(TCaderneta &)
{
    ForcaSeparadorDecimal();
}

void cabealho1click(TCaderneta &c)
{
    PerguntaEmpresa(c);
}

void PerguntaEmpresa(TCaderneta &c)
{
    c.Empresa = c.plataforma().InputBox(
        Traduz(QStringLiteral("Nome da Empresa")),
        Traduz(QStringLiteral("Entre com o nome que aparecerá nos Relatórios")), c.Empresa,
        CampoTexto::Configuracao);
    ajustaEmpresa(c);
    if (c.Empresa.isEmpty())
        return;
    c.label1.caption = cabecalhoEmpresa(c.Empresa);
    GravaConfiguracaoPrograma(c, {c.Empresa, c.ModeloNivelamento, c.ModeloSecoes});
}

} // namespace niv
