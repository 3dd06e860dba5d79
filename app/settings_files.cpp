#include "app/settings_files.h"

#include "base/text_file.h"
#include "exchange/export_file.h"

#include <QFileInfo>

namespace niv {

bool ExisteConfiguracaoPrograma()
{
    return QFileInfo::exists(ArquivoSuite(QStringLiteral("rm4718.ini")));
}

namespace {

// The lines the program uses of a settings file, and a word to the user
// when one of them was too long.
QStringList linhasUsadas(const QString &arquivo, int quantas, QString *aviso)
{
    const LinhasIniciais lidas = LeLinhasIniciais(arquivo, quantas, LinhaMaximaConfiguracao);
    if (aviso)
        *aviso = lidas.linhaLonga != 0 ? AvisoLinhaLonga(arquivo, lidas.linhaLonga) : QString();
    return lidas.linhas;
}

} // namespace

ConfiguracaoPrograma LeConfiguracaoPrograma(QString *aviso)
{
    const QStringList linhas = linhasUsadas(ArquivoSuite(QStringLiteral("rm4718.ini")), 3, aviso);
    ConfiguracaoPrograma c;
    c.empresa = linhas.value(0);
    c.modeloNivelamento = linhas.value(1);
    c.modeloSecoes = linhas.value(2);
    return c;
}

void GravaConfiguracaoPrograma(TCaderneta &caderneta, const ConfiguracaoPrograma &c)
{
    const QString arquivo = ArquivoSuite(QStringLiteral("rm4718.ini"));
    RecusaArquivoDoLivro(caderneta, arquivo);
    GravaArquivoTexto(arquivo, {c.empresa, c.modeloNivelamento, c.modeloSecoes});
}

QString LeLinhaIdioma(QString *aviso)
{
    if (aviso)
        aviso->clear();
    try {
        return linhasUsadas(ArquivoSuite(QStringLiteral("dorvik.ini")), 17, aviso).value(16);
    } catch (const std::exception &) {
        // Without the suite settings the program speaks its native language.
        return QString();
    }
}

int IdiomaDaLinha(const QString &linha)
{
    if (linha.isEmpty())
        return 0;
    const QChar c = linha[0];
    if (c == u'1')
        return 1;
    if (c == u'2')
        return 2;
    return 0;
}

} // namespace niv
