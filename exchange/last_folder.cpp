/*
 * Keeps the last folder in the suite's quelvar.dir file, but only while that file exists.
 * GravaDiretorio writes the current folder, ending in a separator, as the file's single line.
 * LeDiretorio makes the file's first line the current folder.
 */
#include "exchange/last_folder.h"

#include "base/suite_folder.h"
#include "base/text_file.h"
#include "exchange/export_file.h"
#include "fieldbook/field_book.h"
#include "fieldbook/guarded_call.h"
#include "fieldbook/platform.h"

#include <QDir>
#include <QFileInfo>

namespace niv {

namespace {

QString arquivoDiretorio()
{
    return ArquivoSuite(QStringLiteral("quelvar.dir"));
}

} // namespace

void GravaDiretorio(TCaderneta &c)
{
    if (!QFileInfo::exists(arquivoDiretorio()))
        return;
    // The folder as the system writes it, ending in its separator.
    QString pasta = QDir::toNativeSeparators(c.plataforma().PastaAtual());
    pasta += QDir::separator();
    ExecutaEvento(c.plataforma(), [&] {
        // The check runs before the write, so the folder line never replaces the open book's file.
        RecusaArquivoDoLivro(c, arquivoDiretorio());
        GravaArquivoTexto(arquivoDiretorio(), {pasta});
    });
}

void LeDiretorio(TCaderneta &c)
{
    if (!QFileInfo::exists(arquivoDiretorio()))
        return;
    const LinhasIniciais lidas = LeLinhasIniciais(arquivoDiretorio(), 1, LinhaMaximaConfiguracao);
    if (lidas.linhaLonga != 0)
        c.plataforma().MostraErro(AvisoLinhaLonga(arquivoDiretorio(), lidas.linhaLonga));
    // value(0) gives an empty string for a file without lines, and the current folder then stays
    // as it is.
    const QString pasta = lidas.linhas.value(0);
    // A folder that cannot be entered is ignored.
    if (!pasta.isEmpty())
        c.plataforma().DefinePastaAtual(pasta);
}

} // namespace niv
