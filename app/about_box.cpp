#include "app/about_box.h"

#include "app/program_version.h"
#include "fieldbook/field_book.h"
#include "fieldbook/platform.h"

#include <QUrl>

namespace niv {

void TForm4::FormShow()
{
    // Where the system gives no figure the label stays empty rather than
    // show a number it did not give.
    const std::optional<quint64> memoria = ss.MemoriaDisponivel();
    Label5.caption = memoria ? TextoMemoria(*memoria) : QString();
    Label7.caption = VersaoPrograma();
}

void TForm4::Button1Click()
{
    ModalResult = 1;
}

void TForm4::LMDSimpleLabel2Click(const QString &endereco)
{
    // The label shows the address as people write it ("www..."); the
    // browser needs it as a web address.
    const QUrl url = QUrl::fromUserInput(endereco.trimmed());
    if (url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https"))
        m_plataforma.AbreDocumento(url.toString());
}

void sobre1click(TCaderneta &c)
{
    TForm4 form4(c.plataforma());
    c.plataforma().MostraJanela(form4);
}

} // namespace niv
