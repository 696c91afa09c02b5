#include "shell/instance_channel.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {

constexpr qint64 kMaxMessage = 64 * 1024; // bytes; longer messages are dropped
const QByteArray kAnswer = QByteArrayLiteral("OK\n");

} // namespace

QString CInstanceChannel::DefaultName() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty()) return runtime + QStringLiteral("/korvel.socket");
    return QStringLiteral("korvel-%1").arg(qEnvironmentVariable("USER", QStringLiteral("user")));
}

CInstanceChannel::CInstanceChannel(const QString& name, QObject* parent)
    : QObject(parent), m_strName(name.isEmpty() ? DefaultName() : name) {}

CInstanceChannel::~CInstanceChannel() = default;

bool CInstanceChannel::HandOff(const QStringList& files, int timeoutMs) const {
    QLocalSocket socket;
    socket.connectToServer(m_strName);
    if (!socket.waitForConnected(timeoutMs)) return false;
    QByteArray message;
    for (const QString& file : files)
        message += QDir::cleanPath(QFileInfo(file).absoluteFilePath()).toUtf8() + '\n';
    message += '\n';
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMs)) return false;
    while (socket.bytesAvailable() < kAnswer.size())
        if (!socket.waitForReadyRead(timeoutMs)) return false;
    return socket.read(kAnswer.size()) == kAnswer;
}

bool CInstanceChannel::Listen() {
    m_pServer = new QLocalServer(this);
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_pServer->listen(m_strName)) {
        // A socket left by an instance that ended abnormally answers nobody: take its place.
        QLocalSocket probe;
        probe.connectToServer(m_strName);
        if (probe.waitForConnected(500)) {
            delete m_pServer;
            m_pServer = nullptr;
            return false;
        }
        QLocalServer::removeServer(m_strName);
        if (!m_pServer->listen(m_strName)) {
            delete m_pServer;
            m_pServer = nullptr;
            return false;
        }
    }
    connect(m_pServer, &QLocalServer::newConnection, this, &CInstanceChannel::onConnection);
    return true;
}

void CInstanceChannel::onConnection() {
    while (QLocalSocket* socket = m_pServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        readFrom(socket);
    }
}

void CInstanceChannel::readFrom(QLocalSocket* socket) {
    if (socket->bytesAvailable() > kMaxMessage) {
        socket->abort();
        return;
    }
    const QByteArray pending = socket->peek(socket->bytesAvailable());
    if (!pending.endsWith("\n\n") && pending != "\n") return; // not complete yet
    socket->readAll();
    QStringList files;
    for (const QByteArray& line : pending.split('\n')) {
        const QString path = QString::fromUtf8(line);
        if (QDir::isAbsolutePath(path)) files.append(path);
    }
    socket->write(kAnswer);
    socket->flush();
    if (!files.isEmpty()) emit filesReceived(files);
}
