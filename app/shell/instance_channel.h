// One running Korvel per user: a second start with file names hands them to the running
// instance through a local socket and ends; when no instance answers it starts normally.
//
// The socket lives in the user's runtime folder (mode 0700) and is itself open to its owner only.
// Message: the absolute paths, UTF-8, one a line, ended by an empty line; answer "OK\n". The
// running instance treats every line as a path to open and never as an option.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

class CInstanceChannel : public QObject {
    Q_OBJECT

public:
    // The per-user socket of Korvel.
    static QString DefaultName();

    // `name`: a socket name or path (empty: DefaultName()).
    explicit CInstanceChannel(const QString& name, QObject* parent = nullptr);
    ~CInstanceChannel() override;

    // Sends `files` (made absolute) to the running instance; true when it took them.
    bool HandOff(const QStringList& files, int timeoutMs = 3000) const;
    // Starts answering other starts; false when another instance answers already.
    bool Listen();

signals:
    // Files handed over by another start, in the order named there.
    void filesReceived(const QStringList& files);

private:
    void onConnection();
    void readFrom(QLocalSocket* socket);

    QString m_strName;
    QLocalServer* m_pServer = nullptr;
};
