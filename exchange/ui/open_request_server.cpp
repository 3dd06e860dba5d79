#include "exchange/ui/open_request_server.h"

#include "exchange/file_commands.h"
#include "fieldbook/field_book.h"
#include "fieldbook/guarded_call.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>

#include <utility>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace niv {

namespace {

// A client that never ends its line is dropped after this long.
constexpr int EsperaLinhaMs = 5000;
// How often a waiting request looks whether the window is free.
constexpr int EsperaJanelaMs = 100;
// How often the socket is looked at to see whether it still listens.
constexpr int VigiaMs = 1000;

const QByteArray Palavra = QByteArrayLiteral("ABRIR ");

QString usuario()
{
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    QString nome = qEnvironmentVariable("USERNAME");
    // Only characters that every kind of socket name takes.
    for (QChar &c : nome)
        if (!c.isLetterOrNumber() && c != u'-' && c != u'_')
            c = u'_';
    return nome;
#endif
}

// A modal dialog or a popup (a menu, an open list) of the application is
// open: the window is answering the user.
bool janelaOcupada()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    return QApplication::activeModalWidget() || QApplication::activePopupWidget();
}

} // namespace

std::optional<PedidoAbertura> InterpretaPedidoAbertura(const QByteArray &linha, QString *motivo)
{
    const auto recusa = [&](const char *razao) -> std::optional<PedidoAbertura> {
        if (motivo)
            *motivo = QString::fromLatin1(razao);
        return std::nullopt;
    };
    if (linha.size() + 1 > ServidorAbertura::TamanhoMaximo)
        return recusa("line too long");
    if (!linha.startsWith(Palavra))
        return recusa("not an ABRIR request");
    const qsizetype inicioNumero = Palavra.size();
    const qsizetype blanco = linha.indexOf(' ', inicioNumero);
    if (blanco < 0)
        return recusa("no path");
    const QByteArray numero = linha.mid(inicioNumero, blanco - inicioNumero);
    if (numero.isEmpty() || numero.size() > 10)
        return recusa("bad wparam");
    for (char c : numero)
        if (c < '0' || c > '9')
            return recusa("bad wparam");
    const qulonglong valor = numero.toULongLong();
    if (valor > 0xFFFFFFFFull)
        return recusa("bad wparam");

    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString caminho = utf8(linha.mid(blanco + 1));
    if (utf8.hasError())
        return recusa("path is not UTF-8");
    if (caminho.isEmpty())
        return recusa("no path");
    for (QChar c : caminho)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control)
            return recusa("control character in path");
    if (!QDir::isAbsolutePath(caminho))
        return recusa("path is not absolute");
    return PedidoAbertura{quint32(valor), caminho};
}

QByteArray FormaPedidoAbertura(quint32 wParam, const QString &caminho)
{
    return Palavra + QByteArray::number(wParam) + ' ' + caminho.toUtf8() + '\n';
}

bool PastaSoDoUsuario(const QString &pasta, bool cria, QString *motivo)
{
#ifdef Q_OS_UNIX
    const auto recusa = [&](const QString &razao) {
        if (motivo)
            *motivo = pasta + QStringLiteral(": ") + razao;
        return false;
    };
    const auto causa = [] { return QString::fromLocal8Bit(std::strerror(errno)); };
    const QByteArray nome = QFile::encodeName(pasta);
    // A few looks: the folder may be made, or a leftover socket removed,
    // between them.
    for (int vez = 0; vez < 3; ++vez) {
        struct stat estado{};
        if (::lstat(nome.constData(), &estado) != 0) {
            if (errno != ENOENT)
                return recusa(causa());
            if (!cria)
                return recusa(QStringLiteral("missing"));
            if (::mkdir(nome.constData(), 0700) != 0 && errno != EEXIST)
                return recusa(causa());
            continue;
        }
        if (S_ISLNK(estado.st_mode))
            return recusa(QStringLiteral("a symbolic link"));
        if (estado.st_uid != ::geteuid())
            return recusa(QStringLiteral("belongs to another user"));
        if (S_ISSOCK(estado.st_mode) && cria) {
            // Earlier versions put the socket itself under this name.
            if (::unlink(nome.constData()) != 0)
                return recusa(causa());
            continue;
        }
        if (!S_ISDIR(estado.st_mode))
            return recusa(QStringLiteral("not a folder"));
        if ((estado.st_mode & 077) != 0) {
            if (!cria)
                return recusa(QStringLiteral("open to other users"));
            if (::chmod(nome.constData(), 0700) != 0)
                return recusa(causa());
        }
        return true;
    }
    return recusa(QStringLiteral("changed while it was checked"));
#else
    Q_UNUSED(pasta);
    Q_UNUSED(cria);
    Q_UNUSED(motivo);
    return true;
#endif
}

QString NomeServidorAbertura()
{
    const QString nome = QStringLiteral("nivelamento-") + usuario();
#ifdef Q_OS_UNIX
    // The socket lies in a folder of the user's alone, so that no other user
    // can take its name first or plant a file in its place.
    const QString execucao = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!execucao.isEmpty() && PastaSoDoUsuario(execucao, false))
        return execucao + u'/' + nome;
    const QString propria = QDir::tempPath() + u'/' + nome;
    QString motivo;
    if (!PastaSoDoUsuario(propria, true, &motivo)) {
        qWarning("Open requests: no folder for the socket: %s", qPrintable(motivo));
        return QString();
    }
    return propria + QStringLiteral("/abertura");
#else
    return nome;
#endif
}

ServidorAbertura::ServidorAbertura(Atendimento atendimento, QObject *parent)
    : QObject(parent), ocupado(janelaOcupada), m_servidor(new QLocalServer(this)),
      m_atendimento(std::move(atendimento)), m_espera(new QTimer(this)), m_vigia(new QTimer(this))
{
    m_servidor->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_servidor, &QLocalServer::newConnection, this, &ServidorAbertura::novaConexao);
    m_espera->setSingleShot(true);
    m_espera->setInterval(EsperaJanelaMs);
    connect(m_espera, &QTimer::timeout, this, &ServidorAbertura::atendePendente);
    m_vigia->setInterval(VigiaMs);
    connect(m_vigia, &QTimer::timeout, this, &ServidorAbertura::vigia);
}

ServidorAbertura::~ServidorAbertura() = default;

bool ServidorAbertura::escutaEm(const QString &nome)
{
    if (nome.isEmpty())
        return false;
    // Listening replaces a socket file of the same name, so a running
    // window is asked first: it answers, and the name stays its own.
    QLocalSocket teste;
    teste.connectToServer(nome);
    if (teste.waitForConnected(500)) {
        qWarning("Open requests: another program is listening on %s", qPrintable(nome));
        return false;
    }
    if (m_servidor->listen(nome))
        return true;
    if (m_servidor->serverError() == QAbstractSocket::AddressInUseError) {
        // Left behind by a program that ended without closing it.
        QLocalServer::removeServer(nome);
        if (m_servidor->listen(nome))
            return true;
    }
    qWarning("Open requests: cannot listen on %s: %s", qPrintable(nome),
             qPrintable(m_servidor->errorString()));
    return false;
}

bool ServidorAbertura::Escuta(const QString &nome)
{
    if (!escutaEm(nome))
        return false;
    m_nome = nome;
    m_vigia->start();
    return true;
}

QString ServidorAbertura::nome() const
{
    return m_servidor->fullServerName();
}

bool ServidorAbertura::escutando() const
{
    return m_servidor->isListening();
}

void ServidorAbertura::vigia()
{
    if (m_servidor->isListening())
        return;
    // The socket closes itself, its name gone with it, when the system
    // refuses it a connection, as when the program has no file descriptor
    // left. It listens again; while that fails it tries at the next look.
    qWarning("Open requests: the socket %s stopped listening (%s); listening again",
             qPrintable(m_nome), qPrintable(m_servidor->errorString()));
    if (escutaEm(m_nome)) {
        qWarning("Open requests: listening again on %s", qPrintable(m_nome));
        emit escutaRetomada();
    }
}

void ServidorAbertura::recusa(QLocalSocket *conexao, const QString &motivo)
{
    qWarning("Open request ignored: %s", qPrintable(motivo));
    conexao->abort();
    conexao->deleteLater();
    emit pedidoRecusado(motivo);
}

void ServidorAbertura::guarda(const PedidoAbertura &pedido)
{
    if (m_pendente) {
        qWarning("Open request dropped: %s (a newer one came while the window was busy)",
                 qPrintable(m_pendente->caminho));
        emit pedidoDescartado(m_pendente->caminho);
    }
    m_pendente = pedido;
    // Outside the socket's signal: the request may open dialogs.
    QTimer::singleShot(0, this, &ServidorAbertura::atendePendente);
}

void ServidorAbertura::atendePendente()
{
    if (!m_pendente)
        return;
    // Inside a dialog or another request the request would run in that
    // dialog's loop, and requests would pile up there one inside the other.
    if (m_atendendo || (ocupado && ocupado())) {
        if (!m_espera->isActive())
            m_espera->start();
        return;
    }
    const PedidoAbertura pedido = *std::exchange(m_pendente, std::nullopt);
    const QPointer<ServidorAbertura> vivo(this);
    m_atendendo = true;
    {
        const auto fim = qScopeGuard([&] {
            if (vivo)
                m_atendendo = false;
        });
        if (m_atendimento)
            m_atendimento(pedido);
    }
    if (!vivo)
        return;
    emit pedidoAtendido(pedido.wParam, pedido.caminho);
    if (m_pendente)
        QTimer::singleShot(0, this, &ServidorAbertura::atendePendente);
}

void ServidorAbertura::novaConexao()
{
    while (QLocalSocket *conexao = m_servidor->nextPendingConnection()) {
        if (m_conexoes >= ConexoesMaximas) {
            if (m_recusadas++ == 0)
                qWarning("Open requests: %d connections open at once; closing further ones as they come",
                         ConexoesMaximas);
            // Deleted at once: its descriptor is free again before the next.
            conexao->abort();
            delete conexao;
            emit conexaoRecusada();
            continue;
        }
        ++m_conexoes;
        connect(conexao, &QObject::destroyed, this, [this] {
            if (--m_conexoes < ConexoesMaximas && m_recusadas > 0) {
                qWarning("Open requests: %d connections were closed at once", m_recusadas);
                m_recusadas = 0;
            }
        });
        auto *prazo = new QTimer(conexao);
        prazo->setSingleShot(true);
        // Guards against a second report after the connection was handled.
        auto tratada = std::make_shared<bool>(false);
        const QPointer<QLocalSocket> viva(conexao);

        const auto le = [this, conexao, tratada] {
            if (*tratada)
                return;
            const QByteArray recebido = conexao->peek(TamanhoMaximo + 1);
            const qsizetype fim = recebido.indexOf('\n');
            if (fim < 0) {
                if (recebido.size() >= TamanhoMaximo) {
                    *tratada = true;
                    recusa(conexao, QStringLiteral("line too long"));
                }
                return;
            }
            *tratada = true;
            QString motivo;
            const std::optional<PedidoAbertura> pedido =
                InterpretaPedidoAbertura(recebido.left(fim), &motivo);
            if (!pedido) {
                recusa(conexao, motivo);
                return;
            }
            conexao->disconnectFromServer();
            conexao->deleteLater();
            guarda(*pedido);
        };
        connect(conexao, &QLocalSocket::readyRead, this, le);
        connect(conexao, &QLocalSocket::disconnected, this, [this, viva, tratada] {
            if (*tratada || !viva)
                return;
            *tratada = true;
            // A connection that sent nothing asked nothing: another window
            // checking whether this one is running.
            if (viva->bytesAvailable() == 0) {
                viva->deleteLater();
                return;
            }
            recusa(viva, QStringLiteral("connection closed before the line ended"));
        });
        connect(prazo, &QTimer::timeout, this, [this, viva, tratada] {
            if (*tratada || !viva)
                return;
            *tratada = true;
            recusa(viva, QStringLiteral("no complete line in time"));
        });
        prazo->start(EsperaLinhaMs);
        if (conexao->bytesAvailable() > 0)
            le();
    }
}

ServidorAbertura *AtendePedidosAbertura(TCaderneta &caderneta, QObject *dono,
                                        std::function<void()> depois, const QString &nome)
{
    auto *servidor = new ServidorAbertura(
        [&caderneta, depois = std::move(depois)](const PedidoAbertura &pedido) {
            ExecutaEvento(caderneta.plataforma(),
                          [&] { WMAbrirArquivo(caderneta, pedido.wParam, pedido.caminho); });
            if (depois)
                depois();
        },
        dono);
    if (!servidor->Escuta(nome)) {
        delete servidor;
        return nullptr;
    }
    return servidor;
}

bool EnviaPedidoAbertura(const QString &caminho, quint32 wParam, const QString &nome,
                         int esperaMs)
{
    const QByteArray linha = FormaPedidoAbertura(wParam, caminho);
    if (linha.size() > ServidorAbertura::TamanhoMaximo)
        return false;
    QLocalSocket conexao;
    conexao.connectToServer(nome);
    if (!conexao.waitForConnected(esperaMs))
        return false;
    if (conexao.write(linha) != linha.size())
        return false;
    while (conexao.bytesToWrite() > 0)
        if (!conexao.waitForBytesWritten(esperaMs))
            return false;
    conexao.disconnectFromServer();
    if (conexao.state() != QLocalSocket::UnconnectedState)
        conexao.waitForDisconnected(esperaMs);
    return true;
}

} // namespace niv
