#include "fieldbook/stadia_dialog.h"

#include "base/dictionary.h"
#include "base/number_text.h"
#include "base/text_helpers.h"
#include "fieldbook/field_book.h"
#include "fieldbook/platform.h"
#include "fieldbook/virtual_keys.h"

#include <cmath>

namespace niv {

namespace {

const QString campoFs = QStringLiteral("fs");
const QString campoFm = QStringLiteral("fm");
const QString campoFi = QStringLiteral("fi");

} // namespace

void Testadia::DefineFoco(const QString &campo)
{
    ++m_mudancasFoco;
    foco = campo;
}

void Testadia::MudaFoco(const QString &campo)
{
    if (campo == foco)
        return;
    const unsigned mudanca = ++m_mudancasFoco;
    if (foco == campoFs)
        fsExit();
    else if (foco == campoFm)
        fmExit();
    else if (foco == campoFi)
        fiExit();
    // The exit handler sent the focus elsewhere: that move stands.
    if (m_mudancasFoco != mudanca)
        return;
    foco = campo;
}

void Testadia::FormShow()
{
    DefineFoco(campoFs);
    SelStart = 1;
    SelLength = 0;
}

void Testadia::FormKeyPress(QChar &key)
{
    if (key == QChar(vk::Escape)) {
        ModalResult = reFechado;
    } else if (key == QChar(vk::Return)) {
        key = QChar(0);
        // The next field in tab order, but from the lower thread back to the
        // middle one, so that leaving the lower thread runs the test.
        MudaFoco(foco == campoFm ? campoFi : campoFm);
    }
}

void Testadia::FormKeyDown(int &key)
{
    if (key == vk::F9)
        ModalResult = reFechado;
}

void Testadia::FechaJanela()
{
    ModalResult = reFechado;
}

void Testadia::fsExit()
{
    fs.text = FormataLeitura(fs.text);
}

void Testadia::fmExit()
{
    fm.text = FormataLeitura(fm.text);
}

void Testadia::fiExit()
{
    if (fi.text.isEmpty())
        return;
    fi.text = FormataLeitura(fi.text);

    long double superior = 0, medio = 0, inferior = 0;
    if (!TentaLerNumero(fs.text, superior) || !TentaLerNumero(fm.text, medio)
        || !TentaLerNumero(fi.text, inferior)) {
        // A missing thread cannot agree.
        superior = 0;
        medio = 0;
        inferior = 1;
    }
    // The middle thread may be off the mean of the outer ones by a millimetre.
    if (std::fabs((superior + inferior) / 2 - medio) <= 0.001L) {
        ModalResult = reConfirmado;
        return;
    }
    DefineFoco(campoFs);
    m_plataforma.MensagemErro(Traduz(QStringLiteral("Erro no Fio Médio")),
                              Traduz(QStringLiteral("Fio médio não confere!!!")));
}

} // namespace niv
