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

    // The threads in hundredths of a millimetre, so that a middle thread
    // exactly one millimetre off passes whatever binary fractions the
    // decimals would make.
    qint64 superior = 0, medio = 0, inferior = 0;
    if (!CentesimosDeMilimetro(fs.text, superior) || !CentesimosDeMilimetro(fm.text, medio)
        || !CentesimosDeMilimetro(fi.text, inferior)) {
        // A missing thread cannot agree.
        superior = 0;
        medio = 0;
        inferior = 100000;
    }
    // The middle thread may be off the mean of the outer ones by a
    // millimetre: twice that against the sum, which keeps a half hundredth
    // of the mean whole. Extended precision holds these sums exactly for
    // any reading a staff can show, and cannot overflow on absurd ones.
    const long double desvio =
        std::fabs(static_cast<long double>(superior) + static_cast<long double>(inferior)
                  - 2.0L * static_cast<long double>(medio));
    if (desvio <= 200) {
        ModalResult = reConfirmado;
        return;
    }
    DefineFoco(campoFs);
    m_plataforma.MensagemErro(Traduz(QStringLiteral("Erro no Fio Médio")),
                              Traduz(QStringLiteral("Fio médio não confere!!!")));
}

} // namespace niv
