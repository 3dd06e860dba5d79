#pragma once

#include <QString>
#include <stdexcept>

namespace niv {

// Every error that the program reports through its one application-wide
// handler derives from this; the text is what the user reads.
class Erro : public std::runtime_error
{
public:
    explicit Erro(const QString &mensagem)
        : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}
    const QString &mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

// A text that is not a number where one is needed.
class ErroConversao : public Erro
{
public:
    explicit ErroConversao(const QString &texto)
        : Erro(QStringLiteral("'%1' is not a valid floating point value").arg(texto)) {}
};

// A file that cannot be opened, read or written.
class ErroEntradaSaida : public Erro
{
public:
    using Erro::Erro;
};

// An index outside a list, as the station list reports it.
class ErroIndice : public Erro
{
public:
    explicit ErroIndice(int indice)
        : Erro(QStringLiteral("List index out of bounds (%1)").arg(indice)) {}
};

} // namespace niv
