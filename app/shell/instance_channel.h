// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One running Korvel per user and display: a second start with file names hands them to the
// instance running on its display through a local socket and ends; when no instance answers it
// starts normally. An instance on another display or in another session is never handed a file,
// since the user could not see it open there.
//
// The socket lives in the user's private runtime folder: $XDG_RUNTIME_DIR, else a folder of its
// own made in the temporary folder; either is used only when it is a real folder (not a link),
// owned by the user and open to nobody else. Without one there is no hand-over. The socket is
// open to its owner only, and a peer of another user is dropped unheard.
//
// Message: the absolute paths as the system spells them (platform::EncodeFileName), one a line,
// ended by an empty line; answer "OK\n" when the instance takes the files, "NO\n" when it takes
// no more (it is closing: files taken now would be lost), so that the second start opens them
// itself. The running instance treats every line as a path to open and never as an option; a line that is not an absolute path without NUL naming a regular
// file is ignored, with a line on standard error. The files are announced from the event loop
// once the message was answered, never from inside the socket's own handlers.
#pragma once

#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

class InstanceChannel : public QObject {
    Q_OBJECT

public:
    // The socket of this user on this display; empty when no private runtime folder exists.
    static QString DefaultName();
    // The user's private runtime folder: `xdgRuntimeDir` when it passes the checks, else
    // `tempFolder`/korvel-runtime-<uid>, made when missing; empty when neither passes.
    static QString PrivateRuntimeFolder(const QString& xdgRuntimeDir, const QString& tempFolder);
    // The display a program of `platform` (QGuiApplication::platformName()) shows its windows
    // on, as part of a file name: "xcb-_1" for DISPLAY=:1 (any screen), "wayland-wayland-0";
    // other platforms are told apart by the login session.
    static QString DisplayKey(const QString& platform, const QProcessEnvironment& env);
    // Whether a handed-over `path` may be opened; `why` says what is wrong with it.
    static bool AcceptablePath(const QString& path, QString* why);

    // `name`: a socket name or path (empty: DefaultName()).
    explicit InstanceChannel(const QString& name, QObject* parent = nullptr);
    ~InstanceChannel() override;

    // Whether there is a channel at all (false without a private runtime folder).
    bool IsAvailable() const { return !m_strName.isEmpty(); }
    // Sends `files` (made absolute) to the running instance; true when it took them.
    bool HandOff(const QStringList& files, int timeoutMs = 3000) const;
    // Starts answering other starts; false when another instance answers already.
    bool Listen();
    // Whether files handed over are taken (true from Listen on); while not, every start is
    // answered "not taken".
    void SetTakingFiles(bool taking) { m_bTaking = taking; }

signals:
    // Files handed over by another start, in the order named there; emitted from the event
    // loop after the message was answered.
    void filesReceived(const QStringList& files);

private:
    void onConnection();
    void readFrom(QLocalSocket* socket);

    QString m_strName;
    QLocalServer* m_pServer = nullptr;
    bool m_bTaking = true;
};
