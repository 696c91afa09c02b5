// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/instance_channel.h"

#include "platform/file_io.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QTimer>

#include <cstdio>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Passes file paths from a newly started program to the instance already running, over a local
// socket. The sender's HandOff() writes one absolute path per line, ends with an empty line and
// waits for a three-byte answer. The receiver, once Listen() has succeeded, checks each peer's
// user, gathers bytes until the message is complete, answers and then announces the acceptable
// files by a signal. Both sides find each other by a name made from a private folder and the
// display, so each display has its own instance.
constexpr qint64 kMaxMessage = 64 * 1024; // bytes; longer messages are dropped
const QByteArray kAnswer = QByteArrayLiteral("OK\n");
// HandOff() waits for exactly that many bytes; a shorter refusal would keep it waiting until the
// timeout.
const QByteArray kNotTaken = QByteArrayLiteral("NO\n"); // as long as kAnswer

// A folder only this user can enter: a real folder (no link), owned by the user, mode 0700.
bool isPrivateFolder(const QString& path) {
    // lstat() does not follow a link, so a link to a folder fails the S_ISDIR test. The mask
    // refuses any right for group or others: 0700 passes, 0750 does not.
    struct stat st {};
    if (path.isEmpty() || ::lstat(platform::EncodeFileName(path).constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

// Only a process of this user may talk to the instance.
bool peerIsThisUser(const QLocalSocket& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    const auto fd = static_cast<int>(socket.socketDescriptor());
    return fd >= 0 && ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::geteuid();
}

void ignoreLine(const QString& path, const QString& why) {
    QByteArray shown = platform::EncodeFileName(path);
    // fputs() stops at a NUL, which would cut off the rest of the line.
    shown.replace('\0', "\\0");
    const QByteArray line =
        "korvel: handed-over file ignored: " + shown + ": " + why.toUtf8() + '\n';
    std::fputs(line.constData(), stderr);
}

} // namespace

QString InstanceChannel::PrivateRuntimeFolder(const QString& xdgRuntimeDir,
                                               const QString& tempFolder) {
    if (isPrivateFolder(xdgRuntimeDir)) return xdgRuntimeDir;
    if (tempFolder.isEmpty()) return QString();
    // The user id keeps the users of a shared temporary folder apart: user 1000 gets
    // korvel-runtime-1000.
    const QString own = tempFolder + QStringLiteral("/korvel-runtime-%1").arg(::geteuid());
    ::mkdir(platform::EncodeFileName(own).constData(), 0700); // may exist: checked next
    // The result of mkdir() is not needed: whoever made the folder, it has to pass the same test
    // as the first choice.
    return isPrivateFolder(own) ? own : QString();
}

// Example: xcb with DISPLAY ":0.1" loses the screen, giving "xcb-:0" and finally "xcb-_0".
QString InstanceChannel::DisplayKey(const QString& platform, const QProcessEnvironment& env) {
    QString display;
    if (platform == u"xcb") {
        // host:display.screen; the screens of one display are one desk.
        display = env.value(QStringLiteral("DISPLAY"));
        display.remove(QRegularExpression(QStringLiteral("\\.\\d+$")));
    } else if (platform.startsWith(u"wayland")) {
        display = env.value(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0"));
    }
    if (display.isEmpty())
        display = QStringLiteral("session-") + env.value(QStringLiteral("XDG_SESSION_ID"));
    QString key = platform + u'-' + display;
    // The key becomes part of a file name. WAYLAND_DISPLAY may be an absolute path, and its
    // slashes would point into other folders.
    key.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    return key;
}

// Needs the QGuiApplication to exist, as the platform name is part of the result. Empty when there
// is no private folder.
QString InstanceChannel::DefaultName() {
    const QString folder =
        PrivateRuntimeFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath());
    if (folder.isEmpty()) return QString();
    return folder + QStringLiteral("/korvel-") +
           DisplayKey(QGuiApplication::platformName(), QProcessEnvironment::systemEnvironment()) +
           QStringLiteral(".socket");
}

// `why` is written only on refusal and must not be null. The NUL test comes first because stat()
// would see just the part before it. A relative path would be resolved against this process's
// folder, not the sender's. Links are followed, so a link to a regular file is accepted.
bool InstanceChannel::AcceptablePath(const QString& path, QString* why) {
    if (path.contains(QChar(u'\0'))) {
        *why = QStringLiteral("it holds a NUL");
        return false;
    }
    if (!path.startsWith(u'/')) {
        *why = QStringLiteral("not an absolute path");
        return false;
    }
    struct stat st {};
    if (::stat(platform::EncodeFileName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
        *why = QStringLiteral("not a regular file");
        return false;
    }
    return true;
}

InstanceChannel::InstanceChannel(const QString& name, QObject* parent)
    : QObject(parent), m_strName(name.isEmpty() ? DefaultName() : name) {}

InstanceChannel::~InstanceChannel() = default;

// True only when the other instance answered OK. The timeout applies to each wait separately, so
// the whole call can take several times as long.
bool InstanceChannel::HandOff(const QStringList& files, int timeoutMs) const {
    if (!IsAvailable()) return false;
    QByteArray message;
    for (const QString& file : files) {
        // The other instance may run in another folder, so the path is made absolute here:
        // "x/../b" in /home/u is sent as /home/u/b.
        const QByteArray path =
            platform::EncodeFileName(QDir::cleanPath(QFileInfo(file).absoluteFilePath()));
        if (path.contains('\n')) return false; // no line can carry it: this start opens it
        message += path + '\n';
    }
    message += '\n';
    QLocalSocket socket;
    socket.connectToServer(m_strName);
    if (!socket.waitForConnected(timeoutMs)) return false;
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMs)) return false;
    // The answer may arrive in pieces.
    while (socket.bytesAvailable() < kAnswer.size())
        if (!socket.waitForReadyRead(timeoutMs)) return false;
    return socket.read(kAnswer.size()) == kAnswer;
}

bool InstanceChannel::Listen() {
    if (!IsAvailable()) return false;
    m_pServer = new QLocalServer(this);
    // Has to be set before listen(), which applies it to the socket it creates.
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_pServer->listen(m_strName)) {
        // A socket left by an instance that ended abnormally answers nobody: take its place.
        QLocalSocket probe;
        probe.connectToServer(m_strName);
        // Somebody answers, so a live instance holds the name and this one gives way.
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
    connect(m_pServer, &QLocalServer::newConnection, this, &InstanceChannel::onConnection);
    return true;
}

void InstanceChannel::onConnection() {
    // One signal may stand for several waiting connections.
    while (QLocalSocket* socket = m_pServer->nextPendingConnection()) {
        // Connected before the user check, so that a refused socket is deleted too.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsThisUser(*socket)) {
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        // Data may have arrived before readyRead was connected; no further signal would come for
        // it.
        readFrom(socket);
    }
}

void InstanceChannel::readFrom(QLocalSocket* socket) {
    if (socket->bytesAvailable() > kMaxMessage) {
        socket->abort();
        return;
    }
    // Peeking leaves an incomplete message in the socket, to be looked at again with the next
    // bytes. A lone newline is the message for no files; it can't be the beginning of a longer
    // one, since HandOff() starts each path with a slash.
    const QByteArray pending = socket->peek(socket->bytesAvailable());
    if (!pending.endsWith("\n\n") && pending != "\n") return; // not complete yet
    socket->readAll();
    if (!m_bTaking) {
        socket->write(kNotTaken);
        socket->flush();
        return;
    }
    QStringList files;
    // "/a\n/b\n\n" splits into "/a", "/b" and two empty parts, which are skipped.
    for (const QByteArray& line : pending.split('\n')) {
        if (line.isEmpty()) continue;
        const QString path = platform::DecodeFileName(line);
        QString why;
        if (AcceptablePath(path, &why))
            files.append(path);
        else
            ignoreLine(path, why);
    }
    // OK means the message was taken, even if some of its paths were ignored. It goes out before
    // any file is opened, so the sender need not wait for that.
    socket->write(kAnswer);
    socket->flush();
    // Opening a file runs dialogs with event loops of their own, in which this socket may be
    // deleted: the files are announced once this handler has returned.
    if (!files.isEmpty()) QTimer::singleShot(0, this, [this, files] { emit filesReceived(files); });
}
