#pragma once

#include "engine/net/http_client.h"
#include "engine/net/socket_packet.h"

#include <QByteArrayList>

#include <deque>

class QWebSocket;

/// One Engine.IO session: it opens by long-polling, moves to a WebSocket if it can, and answers pings.
/// It never calls its owner, who takes what has arrived; so the owner may destroy it at any moment.
class SocketTransport {
public:
    /// Begins the handshake with the server at `rootUrl`.
    explicit SocketTransport(const QString& rootUrl);
    /// Sends what is still queued and says goodbye, waiting for no answer.
    ~SocketTransport();
    SocketTransport(const SocketTransport&) = delete;
    SocketTransport& operator=(const SocketTransport&) = delete;

    /// Packets go out in order, each at most once, as soon as the session can carry them.
    void send(const QByteArray& packet);
    /// The oldest Socket.IO packet that has not been taken yet.
    std::optional<SocketPacket> take();

    /// Ends a session whose heartbeat is overdue, and gives up an upgrade that is.
    void checkDeadlines();
    /// Nothing more will arrive.
    bool isOver() const { return over_; }
    bool isUpgraded() const { return upgrade_ == Upgrade::Done; }
    bool isProbing() const { return upgrade_ == Upgrade::Probing; }

private:
    enum class Upgrade {
        None,
        Probing,
        /// The WebSocket works. The last poll and post must come back before it takes over, or packets
        /// could overtake each other.
        Draining,
        Done,
    };

    QString url(const QString& transport) const;
    void receive(const SocketPacket& packet);
    void open(const SocketPacket& terms);
    void end(const QString& reason);
    /// Starts whatever can start now: a poll, a write, the switch to the WebSocket.
    void proceed();

    void startPoll();
    HttpRequest takePost();
    void finishRequest(HttpClient::RequestId& request, const HttpResponse& response);

    void probe();
    void readWebSocket(const QString& message);
    void loseWebSocket();
    void write(const QByteArray& packet);

    QString endpoint_;
    QString sessionId_;
    bool over_ = false;
    Seconds heartbeat_{};
    Seconds deadline_ = Seconds::max();

    std::deque<SocketPacket> inbox_;
    QByteArrayList outbox_;
    /// 0 while there is none under way.
    HttpClient::RequestId poll_ = 0;
    HttpClient::RequestId post_ = 0;

    Upgrade upgrade_ = Upgrade::None;
    Seconds probeDeadline_{};
    std::unique_ptr<QWebSocket> webSocket_;
};
