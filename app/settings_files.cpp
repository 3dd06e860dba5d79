#include "app/settings_files.h"

#include "base/text_file.h"

#include <QFileInfo>

namespace niv {

bool ExisteConfiguracaoPrograma()
{
    return QFileInfo::exists(ArquivoSuite(QStringLiteral("rm4718.ini")));
}

ConfiguracaoPrograma LeConfiguracaoPrograma()
{
    const QStringList linhas = LeArquivoTexto(ArquivoSuite(QStringLiteral("rm4718.ini")));
    ConfiguracaoPrograma c;
    c.empresa = linhas.value(0);
    c.modeloNivelamento = linhas.value(1);
    c.modeloSecoes = linhas.value(2);
    return c;
}

void GravaConfiguracaoPrograma(const ConfiguracaoPrograma &c)
{
    GravaArquivoTexto(ArquivoSuite(QStringLiteral("rm4718.ini")),
                      {c.empresa, c.modeloNivelamento, c.modeloSecoes});
}

QString LeLinhaIdioma()
{
    try {
        return LeArquivoTexto(ArquivoSuite(QStringLiteral("dorvik.ini"))).value(16);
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
