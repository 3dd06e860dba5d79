#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QLocalServer;
class QLocalSocket;

namespace niv {

class TCaderneta;

// Requests of other programs of the suite to open a field book in the
// running window.
//
// The window listens on a local socket whose name is fixed per user
// (NomeServidorAbertura) and which only that user may connect to. A request
// is one line of UTF-8 text, at most 4096 bytes with its line end:
//
//     ABRIR <wparam> <path>\n
//
// "ABRIR" in capitals, one blank, <wparam> as decimal digits (0 to
// 4294967295; only 0 asks for the book to be opened), one blank, then the
// absolute path of the book up to the line end, without control
// characters. One request per connection; the server closes it after the
// line. Anything else (a longer or unfinished line, another word, a bad
// number, a relative path, text that is not UTF-8) is logged with qWarning
// and ignored.
struct PedidoAbertura
{
    quint32 wParam = 0;
    QString caminho;
};

// Reads one request line (without its "\n"); nothing, and the reason in
// `motivo`, when it is not a request.
std::optional<PedidoAbertura> InterpretaPedidoAbertura(const QByteArray &linha,
                                                       QString *motivo = nullptr);

// The line that asks for `caminho`, line end included.
QByteArray FormaPedidoAbertura(quint32 wParam, const QString &caminho);

// The name the running window listens on: per user, in the user's own
// runtime folder where there is one.
QString NomeServidorAbertura();

class ServidorAbertura : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype TamanhoMaximo = 4096;
    using Atendimento = std::function<void(const PedidoAbertura &)>;

    // Each well-formed request goes to `atendimento`, from the event loop
    // after its connection has been closed (it may show dialogs).
    explicit ServidorAbertura(Atendimento atendimento, QObject *parent = nullptr);
    ~ServidorAbertura() override;

    // Starts listening. A name left behind by a program that ended is taken
    // over; a name on which another server answers is not: false then.
    bool Escuta(const QString &nome = NomeServidorAbertura());
    QString nome() const;

signals:
    void pedidoAtendido(quint32 wParam, const QString &caminho);
    void pedidoRecusado(const QString &motivo);

private:
    void novaConexao();
    void recusa(QLocalSocket *conexao, const QString &motivo);

    QLocalServer *m_servidor;
    Atendimento m_atendimento;
};

// The one call that attaches a window's field book: requests run
// WMAbrirArquivo as an event of the program (errors go to the
// application-wide handler), then `depois` (the window shows the new
// state). The server belongs to `dono`; nothing when it cannot listen.
ServidorAbertura *AtendePedidosAbertura(TCaderneta &caderneta, QObject *dono,
                                        std::function<void()> depois = {},
                                        const QString &nome = NomeServidorAbertura());

// Sends one request and waits until it is handed over; false when no server
// answered in `esperaMs` milliseconds or the line could not be written.
bool EnviaPedidoAbertura(const QString &caminho, quint32 wParam = 0,
                         const QString &nome = NomeServidorAbertura(), int esperaMs = 3000);

} // namespace niv
