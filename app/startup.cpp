#include "app/dictionary.h"
#include "app/settings_files.h"
#include "fieldbook/field_book.h"
#include "fieldbook/platform.h"

#include <QLocale>

#include <cmath>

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

QString cabecalhoEmpresa(const QString &empresa)
{
    return Traduz(QStringLiteral("CÁLCULO DE NIVELAMENTO GEOMÉTRICO")) + u'\r'
           + Traduz(QStringLiteral("PARA NÍVEIS DIGITAIS WILD NA2002/RM4718")) + u'\r' + empresa;
}

} // namespace

int AjustaEscala(const TCaderneta &caderneta, int tamanho)
{
    // rint rounds halves to the even integer in the default rounding mode.
    return int(std::rint(static_cast<long double>(tamanho) * caderneta.Escala));
}

void TCaderneta::formcreate(const QStringList &argumentos)
{
    LeDiretorio();
    Escala = static_cast<long double>(m_plataforma.AlturaTela()) / 600;
    if (ExisteConfiguracaoPrograma()) {
        const ConfiguracaoPrograma c = LeConfiguracaoPrograma();
        Empresa = c.empresa;
        if (!c.modeloNivelamento.isEmpty())
            ModeloNivelamento = c.modeloNivelamento;
        if (!c.modeloSecoes.isEmpty())
            ModeloSecoes = c.modeloSecoes;
    } else {
        PerguntaEmpresa();
    }
    label1.caption = cabecalhoEmpresa(Empresa);
    Salvo = true;
    ForcaSeparadorDecimal();
    if (!argumentos.isEmpty()) {
        od1.fileName = argumentos.first();
        LivroNotado = true;
    }
}

void TCaderneta::formshow()
{
    NovoNivelamento();
    // The book named on the command line replaces the new one.
    if (LivroNotado)
        LeArquivo();
}

void TCaderneta::formactivate()
{
    ForcaSeparadorDecimal();
}

void TCaderneta::dictionary1localechange()
{
    ForcaSeparadorDecimal();
}

void TCaderneta::cabealho1click()
{
    PerguntaEmpresa();
}

void TCaderneta::PerguntaEmpresa()
{
    Empresa = m_plataforma.InputBox(Traduz(QStringLiteral("Nome da Empresa")),
                                    Traduz(QStringLiteral("Entre com o nome que aparecerá nos Relatórios")),
                                    Empresa);
    if (Empresa.isEmpty())
        return;
    label1.caption = cabecalhoEmpresa(Empresa);
    GravaConfiguracaoPrograma({Empresa, ModeloNivelamento, ModeloSecoes});
}

} // namespace niv
