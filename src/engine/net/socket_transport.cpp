/*
 * Runs one Engine.IO session over HTTP polling and, where the server offers it, moves it to a
 * QWebSocket. What arrives goes through receive(), which deals with handshake, heartbeat and pings
 * and leaves Socket.IO packets in inbox_ for take(). What goes out waits in outbox_ until
 * proceed() can post or write it. proceed() decides the next step from the state alone, so it may
 * be called after any change. Once over_ is set, it starts nothing more.
 */
#include "engine/net/socket_transport.h"

#include "engine/core/log.h"
#include "engine/time/frame_clock.h"

#include <QWebSocket>

namespace {

using Kind = SocketPacket::Kind;

constexpr Seconds probeTimeout = 10s;
constexpr qsizetype maxMessageBytes = qsizetype{8} * 1024 * 1024;

constexpr auto closePacket = "1";
constexpr auto probePacket = "2probe";
constexpr auto pongPacket = "3";
constexpr auto upgradePacket = "5";

Seconds now() {
    return FrameClock::instance().now();
}

} // namespace

SocketTransport::SocketTransport(const QString& rootUrl) : endpoint_(rootUrl + "/socket.io/?EIO=4") {
    startPoll();
}

SocketTransport::~SocketTransport() {
    HttpClient& http = HttpClient::instance();
    http.cancel(poll_);
    http.cancel(post_);
    // This is QObject's disconnect: it cuts the signals, whose handlers use this object, but
    // leaves the connection open for the goodbye below.
    if (webSocket_)
        webSocket_->disconnect();
    if (over_ || sessionId_.isEmpty())
        return;

    // The close packet joins the end of the queue, so that everything still waiting goes out
    // before it. The post's handler captures nothing, since the reply comes after this object is
    // gone.
    outbox_ << closePacket;
    if (isUpgraded())
        proceed();
    else
        http.send(takePost(), [](const HttpResponse&) {});
}

void SocketTransport::send(const QByteArray& packet) {
    outbox_ << packet;
    proceed();
}

std::optional<SocketPacket> SocketTransport::take() {
    if (inbox_.empty())
        return std::nullopt;
    SocketPacket packet = std::move(inbox_.front());
    inbox_.pop_front();
    return packet;
}

void SocketTransport::checkDeadlines() {
    // deadline_ is Seconds::max() until the handshake, so the wait for that is not judged here.
    if (now() > deadline_)
        end("the server is silent");
    else if (isProbing() && now() > probeDeadline_)
        loseWebSocket();
    // A WebSocket given up during the upgrade is only cut off by loseWebSocket(), and destroyed
    // here. One lost after the upgrade stays until the destructor, as upgrade_ is still Done.
    if (upgrade_ == Upgrade::None)
        webSocket_.reset();
}

QString SocketTransport::url(const QString& transport) const {
    return endpoint_ + "&transport=" + transport +
           (sessionId_.isEmpty() ? "" : "&sid=" + escapeUrl(sessionId_));
}

void SocketTransport::receive(const SocketPacket& packet) {
    // One poll can bring several packets; those behind the one that ended the session are dropped.
    if (over_)
        return;
    if (sessionId_.isEmpty()) {
        packet.kind == Kind::Open ? open(packet) : end("there was no handshake");
        return;
    }

    // Any packet proves the server alive, even an Ignored one: with a heartbeat of 45 s, one read
    // at 100 s moves the deadline to 145 s.
    deadline_ = now() + heartbeat_;
    // A pong is only queued here. Both callers go on to proceed(), which sends it.
    if (packet.kind == Kind::Close)
        end("the server closed it");
    else if (packet.kind == Kind::Ping)
        outbox_ << pongPacket;
    else if (!packet.path.isEmpty())
        inbox_.push_back(packet);
}

void SocketTransport::open(const SocketPacket& terms) {
    sessionId_ = terms.text;
    heartbeat_ = terms.heartbeat;
    deadline_ = now() + heartbeat_;
    if (terms.offersWebSocket)
        probe();
}

void SocketTransport::end(const QString& reason) {
    // Only the first reason is logged; later calls change nothing.
    if (!std::exchange(over_, true))
        Log::info("The socket connection ended: " + reason);
}

void SocketTransport::proceed() {
    if (over_ || sessionId_.isEmpty())
        return;
    // While draining, no new poll or post starts, and packets wait in outbox_. When both ids are
    // 0, the upgrade packet is written first and the waiting ones follow it.
    if (upgrade_ == Upgrade::Draining) {
        if (poll_ || post_)
            return;
        upgrade_ = Upgrade::Done;
        write(upgradePacket);
    }

    if (isUpgraded()) {
        for (const QByteArray& packet : std::exchange(outbox_, {}))
            write(packet);
        return;
    }
    if (!poll_)
        startPoll();
    // One post at a time keeps the packets in order. Those queued meanwhile leave together in the
    // next one.
    if (!post_ && !outbox_.isEmpty()) {
        post_ = HttpClient::instance().send(
            takePost(), [this](const HttpResponse& response) { finishRequest(post_, response); });
    }
}

void SocketTransport::startPoll() {
    const HttpRequest request{.url = url("polling"),
                              .headers = {{"Cache-Control", "no-cache"}},
                              .maxReplyBytes = maxMessageBytes,
                              .isLongPoll = !sessionId_.isEmpty()};
    poll_ = HttpClient::instance().send(request, [this](const HttpResponse& response) {
        // The packets are read before finishRequest() calls proceed(), which needs the session id
        // that the first reply brings.
        if (response.succeeded()) {
            for (const SocketPacket& packet : SocketPacket::readPayload(response.body))
                receive(packet);
        }
        finishRequest(poll_, response);
    });
}

HttpRequest SocketTransport::takePost() {
    const QByteArray payload = std::exchange(outbox_, {}).join(SocketPacket::payloadSeparator);
    return {.url = url("polling"), .body = HttpBody{"text/plain;charset=UTF-8", payload}};
}

void SocketTransport::finishRequest(HttpClient::RequestId& request, const HttpResponse& response) {
    // This is poll_ or post_ itself. It must be 0 before proceed() looks, or that would take the
    // finished request for one still under way.
    request = 0;
    response.succeeded() ? proceed() : end(response.error);
}

void SocketTransport::probe() {
    upgrade_ = Upgrade::Probing;
    probeDeadline_ = now() + probeTimeout;
    webSocket_ = std::make_unique<QWebSocket>();
    webSocket_->setMaxAllowedIncomingMessageSize(maxMessageBytes);

    QWebSocket* socket = webSocket_.get();
    QObject::connect(socket, &QWebSocket::connected, [this] { write(probePacket); });
    QObject::connect(socket, &QWebSocket::textMessageReceived,
                     [this](const QString& message) { readWebSocket(message); });
    QObject::connect(socket, &QWebSocket::disconnected, [this] { loseWebSocket(); });
    QObject::connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error),
                     [this] { loseWebSocket(); });

    QUrl address(url("websocket"));
    address.setScheme(address.scheme() == "https" ? "wss" : "ws");
    socket->open(address);
}

void SocketTransport::readWebSocket(const QString& message) {
    const SocketPacket packet = SocketPacket::read(message.toUtf8());
    // The answer `3probe` reads as a Pong with the text "probe". Until the switch is done, other
    // messages on the WebSocket are passed over.
    if (isUpgraded())
        receive(packet);
    else if (isProbing() && packet.kind == Kind::Pong && packet.text == "probe")
        upgrade_ = Upgrade::Draining;
    proceed();
}

void SocketTransport::loseWebSocket() {
    // This may be running inside one of its signals, so the socket itself goes later.
    webSocket_->disconnect();
    if (isUpgraded()) {
        end("the WebSocket was lost");
    } else {
        // Polling still carries the session, so only the upgrade is lost. Draining may have let
        // the poll lapse; proceed() starts it again.
        upgrade_ = Upgrade::None;
        proceed();
    }
}

void SocketTransport::write(const QByteArray& packet) {
    webSocket_->sendTextMessage(QString::fromUtf8(packet));
    // Pushes out what it can at once, as the destructor writes its last packets just before the
    // socket is destroyed.
    webSocket_->flush();
}
