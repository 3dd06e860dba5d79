/*
 * Builds the message for report work that ran out of memory. It is translated, and when a file was
 * being written it names that file by its absolute path in double quotes.
 */
#include "reports/report_memory.h"

#include "base/dictionary.h"
#include "base/text_helpers.h"

#include <QFileInfo>

namespace niv {

Erro ErroSemMemoria(const QString &arquivo)
{
    // An empty name means no file was being written.
    if (arquivo.isEmpty())
        return Erro(Traduz(QStringLiteral("Não há memória para gerar o relatório: ele foi interrompido, e o livro "
                                          "continua como estava.")));
    return Erro(FormataMensagem(Traduz(QStringLiteral("Não há memória para gravar o relatório no arquivo %s: nada "
                                                      "foi gravado nele, e o livro continua como estava.")),
                                u'"' + QFileInfo(arquivo).absoluteFilePath() + u'"'));
}

} // namespace niv
