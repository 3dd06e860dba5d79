#include "exchange/ui/open_request_server.h"

#include "exchange/file_commands.h"
#include "fieldbook/field_book.h"
#include "fieldbook/guarded_call.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace niv {

namespace {

// A client that never ends its line is dropped after this long.
constexpr int EsperaLinhaMs = 5000;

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

QString NomeServidorAbertura()
{
    const QString nome = QStringLiteral("nivelamento-") + usuario();
#ifdef Q_OS_UNIX
    // The runtime folder belongs to the user alone, so no other user can
    // take the name first.
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!pasta.isEmpty())
        return pasta + u'/' + nome;
#endif
    return nome;
}

ServidorAbertura::ServidorAbertura(Atendimento atendimento, QObject *parent)
    : QObject(parent), m_servidor(new QLocalServer(this)), m_atendimento(std::move(atendimento))
{
    m_servidor->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_servidor, &QLocalServer::newConnection, this, &ServidorAbertura::novaConexao);
}

ServidorAbertura::~ServidorAbertura() = default;

bool ServidorAbertura::Escuta(const QString &nome)
{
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

QString ServidorAbertura::nome() const
{
    return m_servidor->fullServerName();
}

void ServidorAbertura::recusa(QLocalSocket *conexao, const QString &motivo)
{
    qWarning("Open request ignored: %s", qPrintable(motivo));
    conexao->abort();
    conexao->deleteLater();
    emit pedidoRecusado(motivo);
}

void ServidorAbertura::novaConexao()
{
    while (QLocalSocket *conexao = m_servidor->nextPendingConnection()) {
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
            // Outside the socket's signal: the request may open dialogs.
            QTimer::singleShot(0, this, [this, pedido = *pedido] {
                if (m_atendimento)
                    m_atendimento(pedido);
                emit pedidoAtendido(pedido.wParam, pedido.caminho);
            });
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
