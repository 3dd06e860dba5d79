/*
 * Opens the template dialog TForm3 for the book; its callback saves the company name and both
 * template paths to the program settings file.
 */
#include "app/template_choice_command.h"

#include "app/settings_files.h"
#include "fieldbook/field_book.h"
#include "fieldbook/platform.h"
#include "reports/template_choice.h"

namespace niv {

void identificarrelatrios1click(TCaderneta &c)
{
    TForm3 form3(c, [&c](const QString &empresa, const QString &nivelamento, const QString &secoes) {
        GravaConfiguracaoPrograma(c, {empresa, nivelamento, secoes});
    });
    c.plataforma().MostraJanela(form3);
}

} // namespace niv
