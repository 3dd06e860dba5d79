#include "app/download_programs.h"

#include "base/dictionary.h"
#include "base/suite_folder.h"
#include "base/text_helpers.h"
#include "fieldbook/field_book.h"
#include "fieldbook/platform.h"

#include <QDir>
#include <QFileInfo>

namespace niv {

namespace {

// Starts the first candidate, with no shell and no arguments, and leaves it
// running on its own. The message for none found is Portuguese in every
// language, as the suite has always shown it.
void IniciaDescarga(Plataforma &plataforma, const QStringList &candidatos,
                    const QString &naoEncontrado)
{
    const QString programa = PrimeiroCandidato(candidatos);
    if (programa.isEmpty()) {
        plataforma.MostraInformacao(QStringLiteral("Informação"), naoEncontrado);
        return;
    }
    if (const std::optional<QString> erro = plataforma.IniciaPrograma(programa, {}))
        plataforma.MostraErro(
            FormataMensagem(Traduz(QStringLiteral("Não foi possível iniciar o programa %s.")),
                            QDir::toNativeSeparators(programa))
            + u'\n' + *erro);
}

} // namespace

QStringList CandidatosGif12()
{
#ifdef Q_OS_WIN
    return {QStringLiteral("c:\\tervo\\gif12.exe"), QStringLiteral("c:\\gif12\\gif12.exe")};
#else
    return {ArquivoSuite(QStringLiteral("gif12"))};
#endif
}

QStringList CandidatosSprinter()
{
#ifdef Q_OS_WIN
    return {QStringLiteral(
        "c:\\Arquivos de Programas\\Leica-Geosystems\\Sprinter_DataLoader\\Data_Loader.exe")};
#else
    return {ArquivoSuite(QStringLiteral("Data_Loader"))};
#endif
}

QString PrimeiroCandidato(const QStringList &candidatos)
{
    for (const QString &candidato : candidatos) {
        // A relative path (a suite folder set as one) would be looked up in
        // the current folder.
        if (QDir::isAbsolutePath(candidato) && QFileInfo(candidato).isFile())
            return candidato;
    }
    return QString();
}

void gif121click(TCaderneta &c)
{
    IniciaDescarga(c.plataforma(), CandidatosGif12(),
                   QStringLiteral("Arquivo GIF12.EXE não encontrado."));
}

void ComunicaoSprinter1Click(TCaderneta &c)
{
    IniciaDescarga(c.plataforma(), CandidatosSprinter(),
                   QStringLiteral("Arquivo Data_Loader.EXE para descarregar o Sprinter não encontrado."));
}

} // namespace niv
