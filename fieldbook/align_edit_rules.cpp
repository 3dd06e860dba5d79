#include "fieldbook/align_edit_rules.h"

#include "base/number_text.h"

#include <cmath>

namespace niv {

bool CaractereAceito(Tentrada entrada, QChar caractere)
{
    if (entrada == enString)
        return true;
    const char16_t c = caractere.unicode();
    return c <= 31 || (c >= u'*' && c <= u'9');
}

std::optional<CaixaErroEntrada> TestaEntrada(Tentrada entrada, const QString &texto)
{
    if (entrada == enString)
        return std::nullopt;
    // Texts on their way to a number, or marked as not meant to be one.
    const QString aparado = Apara(texto);
    if (aparado.isEmpty() || aparado == u"-" || texto.startsWith(u'*') || texto.endsWith(u'"'))
        return std::nullopt;

    long double lido = 0;
    const bool numero = TentaLerNumero(texto, lido);
    if (entrada == enDistancia) {
        if (numero)
            return std::nullopt;
        return CaixaErroEntrada{QStringLiteral("DISTÂNCIA INVÁLIDA"),
                                QStringLiteral("Distância Inválida.")};
    }

    if (!numero)
        return CaixaErroEntrada{QStringLiteral("ÂNGULO INVÁLIDO"), QStringLiteral("Ângulo Inválido.")};
    // The angle is kept in double precision, as it is typed: DDD.MMSS.
    const double x = std::fabs(double(lido));
    if (!(x < 360.0f))
        return CaixaErroEntrada{QStringLiteral("GRAU INVÁLIDO"),
                                QStringLiteral("Grau maior ou igual a 360")};
    double inteiro = 0;
    // "0.MMSS"; a fraction that rounds up gives "1.0000", that is 00 and 00.
    const QString fracao = TextoFixo(std::modf(x, &inteiro), 4);
    if (fracao.mid(2, 2).toInt() >= 60)
        return CaixaErroEntrada{QStringLiteral("MINUTO INVÁLIDO"),
                                QStringLiteral("Minuto maior ou igual a 60")};
    if (fracao.mid(4, 2).toInt() >= 60)
        return CaixaErroEntrada{QStringLiteral("SEGUNDO INVÁLIDO"),
                                QStringLiteral("Segundo maior ou igual a 60")};
    return std::nullopt;
}

} // namespace niv
