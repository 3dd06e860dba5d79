/*
 * Points QUELVAR_DIR at a temporary folder for the test's lifetime, with a trailing slash so names
 * can be appended directly, and afterwards puts back the earlier value and the dictionary's native
 * language.
 */
#include "support/test_environment.h"

#include "base/dictionary.h"
#include "base/text_file.h"

namespace niv {

AmbienteTeste::AmbienteTeste()
    : m_anterior(qgetenv("QUELVAR_DIR"))
{
    qputenv("QUELVAR_DIR", (m_pasta.path() + u'/').toUtf8());
    Dicionario::global().DefineIdioma(Dicionario::Nativo);
}

AmbienteTeste::~AmbienteTeste()
{
    // An empty saved value counts as unset, so the variable is removed instead of being set to
    // empty.
    if (m_anterior.isEmpty())
        qunsetenv("QUELVAR_DIR");
    else
        qputenv("QUELVAR_DIR", m_anterior);
    Dicionario::global().DefineIdioma(Dicionario::Nativo);
}

QString AmbienteTeste::pasta() const
{
    return m_pasta.path() + u'/';
}

QString AmbienteTeste::arquivo(const QString &nome) const
{
    return pasta() + nome;
}

void AmbienteTeste::escreve(const QString &nome, const QStringList &linhas) const
{
    GravaArquivoTexto(arquivo(nome), linhas);
}

} // namespace niv
