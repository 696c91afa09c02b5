// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Files handed over by a second start: one channel per user and display in a private folder,
// only sound paths taken, and the files opened from the event loop, one at a time, never while a
// question is open, so that nothing the question's caller walks changes under it.
#include "shell_fixture.h"

#include "platform/doc_manager.h"
#include "platform/document.h"
#include "shell/instance_channel.h"
#include "shell/main_frame.h"

#include <QApplication>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>
#include <atomic>
#include <chrono>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace shell_test {
namespace {

// Runs `send` on a thread of its own (a second start blocks until the first answers) while this
// thread's event loop runs, as under an open dialog.
void WhileSending(const std::function<void()>& send) {
    std::atomic<bool> done{false};
    std::thread second([&] {
        send();
        done = true;
    });
    while (!done)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    second.join();
}

// Sends raw `message` bytes to the instance at `name`, `pauseMs` after connecting (so that the
// message reaches the instance through its socket's own read handler); its answer.
QByteArray SendRaw(const QString& name, const QByteArray& message, int pauseMs = 0) {
    QByteArray answer;
    WhileSending([&] {
        QLocalSocket socket;
        socket.connectToServer(name);
        if (!socket.waitForConnected(3000)) return;
        if (pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        socket.write(message);
        socket.waitForBytesWritten(3000);
        while (socket.bytesAvailable() < 3 && socket.waitForReadyRead(3000)) {
        }
        answer = socket.readAll();
    });
    return answer;
}

class HandOverTest : public ShellTest {
protected:
    QString ChannelName() const {
        return m_dir.filePath(
            QStringLiteral("instance-%1").arg(QUuid::createUuid().toString(QUuid::Id128)));
    }
    // The application, answering later starts on a channel of its own, with an empty frame.
    void StartListening() {
        CKorvelApp::Options options = AppOptions();
        options.singleInstance = true;
        options.instanceName = m_strChannel = ChannelName();
        m_pApp = std::make_unique<RecordingApp>(options);
        m_seam.ExpectModalCancel();
        ASSERT_EQ(Start({}), 1);
    }
    bool HandOff(const QStringList& files) {
        bool taken = false;
        WhileSending([&] { taken = InstanceChannel(m_strChannel).HandOff(files); });
        return taken;
    }
    QStringList OpenPaths() {
        QStringList paths;
        for (CDocument* doc : App().GetDocManager().Documents())
            paths.append(doc->GetPathName());
        return paths;
    }
    QString Damaged(const QString& name) {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a tree");
        return path;
    }

    QString m_strChannel;
};

TEST_F(HandOverTest, EachDisplayHasAChannelOfItsOwn) {
    QProcessEnvironment env;
    auto key = [&env](const char* platform, const char* variable, const char* value) {
        env.clear();
        env.insert(QStringLiteral("XDG_SESSION_ID"), QStringLiteral("7"));
        env.insert(QString::fromUtf8(variable), QString::fromUtf8(value));
        return InstanceChannel::DisplayKey(QString::fromUtf8(platform), env);
    };
    EXPECT_NE(key("xcb", "DISPLAY", ":0"), key("xcb", "DISPLAY", ":1"));
    EXPECT_EQ(key("xcb", "DISPLAY", ":1"), key("xcb", "DISPLAY", ":1.0")); // one desk, any screen
    EXPECT_NE(key("xcb", "DISPLAY", "remote:10.0"), key("xcb", "DISPLAY", ":10"));
    EXPECT_NE(key("wayland", "WAYLAND_DISPLAY", "wayland-0"),
              key("wayland", "WAYLAND_DISPLAY", "wayland-1"));
    EXPECT_NE(key("xcb", "DISPLAY", ":0"), key("wayland", "WAYLAND_DISPLAY", ":0"));
    EXPECT_NE(key("offscreen", "XDG_SESSION_ID", "3"), key("offscreen", "XDG_SESSION_ID", "4"));
    // A key is part of a file name.
    EXPECT_FALSE(key("xcb", "DISPLAY", "../../x:0/y").contains(u'/'));
}

TEST_F(HandOverTest, TheChannelLivesInAFolderOnlyItsUserCanEnter) {
    const QString base = m_dir.path();
    const QString good = base + QStringLiteral("/runtime");
    const QString open = base + QStringLiteral("/open");
    const QString link = base + QStringLiteral("/link");
    ASSERT_EQ(::mkdir(QFile::encodeName(good).constData(), 0700), 0);
    ASSERT_EQ(::mkdir(QFile::encodeName(open).constData(), 0755), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(good).constData(), QFile::encodeName(link).constData()),
              0);
    const QString temp = base + QStringLiteral("/tmp");
    ASSERT_EQ(::mkdir(QFile::encodeName(temp).constData(), 0777), 0);
    const QString own = temp + QStringLiteral("/korvel-runtime-%1").arg(::geteuid());

    EXPECT_EQ(InstanceChannel::PrivateRuntimeFolder(good, temp), good);
    // A folder others may enter, a link, or none at all: a folder of its own is made instead.
    for (const QString& runtime : {open, link, QString()}) {
        SCOPED_TRACE(runtime.toStdString());
        EXPECT_EQ(InstanceChannel::PrivateRuntimeFolder(runtime, temp), own);
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(own).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
    }
    // That folder taken over by someone (here: opened to all): no channel at all.
    ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0777), 0);
    EXPECT_EQ(InstanceChannel::PrivateRuntimeFolder(open, temp), QString());
    EXPECT_EQ(InstanceChannel::PrivateRuntimeFolder(QString(), QString()), QString());
}

TEST_F(HandOverTest, OnlyAbsolutePathsOfRegularFilesAreTaken) {
    const QString name = ChannelName();
    InstanceChannel channel(name);
    ASSERT_TRUE(channel.Listen());
    QSignalSpy received(&channel, &InstanceChannel::filesReceived);
    const QString tree = WriteTree(QStringLiteral("good.btr"), 0, {"1"});
    const QByteArray fifo = QFile::encodeName(m_dir.filePath(QStringLiteral("pipe.btr")));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    const QByteArray message = "relative.btr\n" + QFile::encodeName(m_dir.path()) + "\n" + fifo +
                               "\n" + QFile::encodeName(tree) + QByteArray("\0x\n", 3) +
                               "/no/such/file.btr\n" + QFile::encodeName(tree) + "\n\n";
    EXPECT_EQ(SendRaw(name, message), "OK\n");
    if (received.isEmpty()) {
        ASSERT_TRUE(received.wait(3000));
    }
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received.takeFirst().at(0).toStringList(), QStringList({tree}));
}

TEST_F(HandOverTest, FilesAreAnnouncedOutsideTheSocketsHandler) {
    // Opening a file runs a dialog with an event loop of its own, in which the second start
    // goes away and its socket is deleted: the files are announced only once the socket's read
    // handler has returned, never from inside it.
    const QString name = ChannelName();
    InstanceChannel channel(name);
    ASSERT_TRUE(channel.Listen());
    auto* server = channel.findChild<QLocalServer*>();
    ASSERT_TRUE(server);
    bool handlerReturned = false; // set by a reader connected after the channel's own
    QObject::connect(server, &QLocalServer::newConnection, &channel, [&] {
        for (QLocalSocket* socket : server->findChildren<QLocalSocket*>())
            QObject::connect(socket, &QLocalSocket::readyRead, &channel,
                             [&] { handlerReturned = true; });
    });
    const QString tree = WriteTree(QStringLiteral("good.btr"), 0, {"1"});
    int announced = 0;
    QObject::connect(&channel, &InstanceChannel::filesReceived, &channel, [&] {
        ++announced;
        EXPECT_TRUE(handlerReturned);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return channel.findChildren<QLocalSocket*>().isEmpty(); }, 3000));
    });
    EXPECT_EQ(SendRaw(name, QFile::encodeName(tree) + "\n\n", 300), "OK\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return announced > 0; }, 3000));
    EXPECT_EQ(announced, 1);
}

TEST_F(HandOverTest, FilesHandedOverDuringAQuestionOpenAfterIt) {
    StartListening();
    const QString a = WriteTree(QStringLiteral("a.btr"), 0, {"1"});
    const QString b = WriteTree(QStringLiteral("b.btr"), 0, {"2"});
    const QString handed = WriteTree(QStringLiteral("handed.btr"), 0, {"3"});
    for (const QString& path : {a, b})
        App().OpenDocumentFile(path)->SetModifiedFlag();
    // "Save changes to a.btr?" stays open while the second start hands its file over.
    auto scripted = platform::Hooks().messageBox;
    int questions = 0;
    platform::Hooks().messageBox = [&](const QString& text, const QString& caption, unsigned type) {
        if (++questions == 1) {
            EXPECT_TRUE(HandOff({handed}));
            QTest::qWait(50);
            EXPECT_EQ(OpenPaths(), QStringList({a, b})); // not while the question is open
        }
        return scripted(text, caption, type);
    };
    m_seam.AnswerMessage(platform::IDNO);
    m_seam.AnswerMessage(platform::IDNO);
    EXPECT_TRUE(App().GetDocManager().SaveAllModified());
    platform::Hooks().messageBox = scripted;
    EXPECT_EQ(questions, 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return OpenPaths().size() == 3; }, 5000));
    EXPECT_EQ(OpenPaths(), QStringList({a, b, handed}));
}

TEST_F(HandOverTest, FilesHandedOverWhileTheProgramClosesAreNotTaken) {
    // Taken then, they would go with the program: the second start opens them itself.
    StartListening();
    const QString a = WriteTree(QStringLiteral("a.btr"), 0, {"1"});
    const QString handed = WriteTree(QStringLiteral("handed.btr"), 0, {"3"});
    App().OpenDocumentFile(a)->SetModifiedFlag();
    auto scripted = platform::Hooks().messageBox;
    int asked = 0;
    bool taken = true;
    platform::Hooks().messageBox = [&](const QString& text, const QString& caption, unsigned type) {
        ++asked;
        taken = HandOff({handed}); // while "Save changes to a.btr?" is open
        return scripted(text, caption, type);
    };
    m_seam.AnswerMessage(platform::IDCANCEL);
    EXPECT_FALSE(Frame().close());
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(taken);
    // The program stays: files are taken again.
    platform::Hooks().messageBox = scripted;
    EXPECT_TRUE(HandOff({handed}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return OpenPaths().size() == 2; }, 5000));
    platform::Hooks().messageBox = [&](const QString& text, const QString& caption, unsigned type) {
        ++asked;
        taken = HandOff({handed});
        return scripted(text, caption, type);
    };
    m_seam.AnswerMessage(platform::IDNO);
    EXPECT_TRUE(Frame().close());
    platform::Hooks().messageBox = scripted;
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(taken);
}

TEST_F(HandOverTest, MessagesOfHandedOverFilesComeOneAtATime) {
    StartListening();
    QStringList damaged;
    for (int i = 0; i < 6; ++i)
        damaged.append(Damaged(QStringLiteral("bad%1.btr").arg(i)));
    auto scripted = platform::Hooks().messageBox;
    int open = 0;
    int deepest = 0;
    int shown = 0;
    platform::Hooks().messageBox = [&](const QString& text, const QString& caption, unsigned type) {
        deepest = std::max(deepest, ++open);
        // Each message stays open a while, and more files arrive meanwhile.
        if (++shown <= 3) {
            EXPECT_TRUE(HandOff({damaged[shown + 2]}));
        }
        QTest::qWait(20);
        const int answer = scripted(text, caption, type);
        --open;
        return answer;
    };
    EXPECT_TRUE(HandOff(damaged.mid(0, 3)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown == 6; }, 10000));
    platform::Hooks().messageBox = scripted;
    EXPECT_EQ(shown, 6);
    EXPECT_EQ(deepest, 1);
    EXPECT_TRUE(OpenPaths().isEmpty());
}

} // namespace
} // namespace shell_test
