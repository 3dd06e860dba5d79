#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QLocalServer;
class QLocalSocket;
class QTimer;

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

// The name the running window listens on: per user, in a folder that only
// the user may enter. That is the user's runtime folder when the system
// gives one that is the user's alone; otherwise the folder
// "nivelamento-<uid>" in the temporary folder, made for it (see
// PastaSoDoUsuario). Empty, and the reason logged, when neither is usable:
// the window then takes no requests.
QString NomeServidorAbertura();

// Makes sure `pasta` is a folder that belongs to the user and that no one
// else may enter. With `cria` a missing one is made (mode 700), one of the
// user's open to others is closed to them, and a socket of the user left
// under that name by an earlier run is replaced by the folder; without it
// the folder is only looked at. False, with the reason in `motivo`, when
// the name is another user's, a link or some other file. Unix only;
// elsewhere always true.
bool PastaSoDoUsuario(const QString &pasta, bool cria, QString *motivo = nullptr);

class ServidorAbertura : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype TamanhoMaximo = 4096;
    // Connections held at once; further ones are closed as they come, so
    // that a flood cannot use up the program's file descriptors.
    static constexpr int ConexoesMaximas = 32;
    using Atendimento = std::function<void(const PedidoAbertura &)>;

    // Each well-formed request goes to `atendimento`, from the event loop
    // after its connection has been closed (it may show dialogs). Requests
    // are served one at a time, and never while the window is busy: inside
    // a modal dialog, a menu, or another request. Until it is free the
    // latest request waits, and one it replaces is dropped (and logged).
    explicit ServidorAbertura(Atendimento atendimento, QObject *parent = nullptr);
    ~ServidorAbertura() override;

    // Starts listening. A name left behind by a program that ended is taken
    // over; a name on which another server answers is not: false then. If
    // the socket closes later (the system refused a connection for want of
    // file descriptors), it listens again under the same name.
    bool Escuta(const QString &nome = NomeServidorAbertura());
    QString nome() const;
    bool escutando() const;
    // Connections open now, each waiting for its request line.
    int conexoesAbertas() const { return m_conexoes; }

    // Whether the window is busy; by default, while a modal dialog or a
    // popup of the application is open.
    std::function<bool()> ocupado;

signals:
    void pedidoAtendido(quint32 wParam, const QString &caminho);
    void pedidoRecusado(const QString &motivo);
    // A request that waited for the window was replaced by a newer one.
    void pedidoDescartado(const QString &caminho);
    // A connection beyond ConexoesMaximas was closed at once.
    void conexaoRecusada();
    // The socket had closed and listens again.
    void escutaRetomada();

private:
    void novaConexao();
    void recusa(QLocalSocket *conexao, const QString &motivo);
    void guarda(const PedidoAbertura &pedido);
    void atendePendente();
    void vigia();
    bool escutaEm(const QString &nome);

    QLocalServer *m_servidor;
    Atendimento m_atendimento;
    QString m_nome;
    std::optional<PedidoAbertura> m_pendente;
    bool m_atendendo = false;
    int m_conexoes = 0;
    int m_recusadas = 0;
    QTimer *m_espera;
    QTimer *m_vigia;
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
