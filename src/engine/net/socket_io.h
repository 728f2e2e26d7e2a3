#pragma once

#include "engine/core/ambient.h"
#include "engine/core/event.h"
#include "engine/net/socket_transport.h"

#include <QObject>

#include <map>

class SocketManager;

/// One namespace of a Socket.IO connection. A handler lasts as long as its owner, is a failure boundary of
/// its own, and may close or even destroy the manager.
class Socket {
public:
    Socket(SocketManager& manager, QString path) : manager_(manager), path_(std::move(path)) {}

    /// Raised again after every reconnection.
    Event<> connected;
    /// Follows each `connected`, whichever side ends the connection and why; but not a manager's destruction.
    Event<> disconnected;
    void on(const QString& event, QObject* owner, std::function<void(const QString&)> handler);

    /// What is emitted while the socket is not connected is dropped.
    void emitEvent(const QString& event, const QString& text);
    /// Leaves the namespace for good, and closes the manager when it was the last one.
    void disconnect();

    bool isConnected() const { return !id_.isNull(); }
    /// The server's name for this connection.
    QString id() const { return id_; }

private:
    friend class SocketManager;

    void receive(const SocketPacket& packet);
    void leave();

    SocketManager& manager_;
    QString path_;
    QString id_;
    bool wanted_ = true;
    std::map<QString, Event<const QString&>> events_;
};

/// One Socket.IO connection (protocol 4). A connection that is lost comes back by itself, after a pause that
/// grows from 1 s to 5 s; one that either side chose to close, or whose namespaces were refused, does not.
class SocketManager : public QObject {
public:
    /// `rootUrl` has no "/" at its end.
    explicit SocketManager(QString rootUrl);

    /// The socket of a namespace such as "/chat". Ask for each before `open`.
    Socket& socket(const QString& path);

    void open();
    void close();

    bool isOpen() const { return open_; }
    bool isUpgraded() const { return transport_ && transport_->isUpgraded(); }

private:
    friend class Socket;
    friend class SocketClient;

    void poll();
    void connectNow();
    void retryLater();
    void dropConnection();

    QString rootUrl_;
    std::map<QString, Socket> sockets_;
    std::unique_ptr<SocketTransport> transport_;
    bool open_ = false;
    int failedAttempts_ = 0;
    Seconds nextAttempt_{};
    /// By when the server must have let a namespace in; none once it has.
    std::optional<Seconds> connectDeadline_;
};

/// Hands the events of every Socket.IO connection over inside the frame.
class SocketClient : public Ambient<SocketClient> {
public:
    void poll();
    /// Whether a WebSocket is being set up.
    bool isProbing() const;

private:
    friend class SocketManager;
    std::vector<QPointer<SocketManager>> managers_;
};
