/*
 * Carries Socket.IO events over Engine.IO sessions, which open with long polling and may move to a
 * WebSocket. Packets from both transports meet in `read`, which passes messages on to the
 * namespace handlers. Outgoing packets wait in the session's outbox until `flush` can hand them to
 * a waiting poll or the upgraded socket. Timers and socket callbacks hold a session's id, not a
 * pointer, and look it up again, because the session may have ended by then.
 */
#include "sandbox/core/socket_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

namespace sandbox {
namespace {

constexpr std::chrono::milliseconds pingInterval = 25s;
// Only told to the client. The server itself looks for the pong at the next beat, one
// `pingInterval` later.
constexpr std::chrono::milliseconds pingTimeout = 20s;
// Stands between the packets that share one polling body, in both directions.
constexpr QChar separator = u'\x1e';

template <class Value>
QString compact(const Value& value) {
    return QString::fromUtf8(QJsonDocument(value).toJson(QJsonDocument::Compact));
}

Response plain(const QString& text) {
    return {.contentType = "text/plain; charset=UTF-8", .body = text.toUtf8()};
}

QString newId() {
    return QUuid::createUuid().toString(QUuid::Id128);
}

} // namespace

SocketServer::SocketServer(WebServer& web, Clock& clock) : clock_(clock) {
    web.route("/socket.io/", std::bind_front(&SocketServer::handle, this));
    connect(&web, &WebServer::newWebSocketConnection, this, [this, &web] {
        while (web.hasPendingWebSocketConnections())
            adopt(web.nextPendingWebSocketConnection().release());
    });
}

SocketServer::~SocketServer() {
    // Answering a waiting poll goes through the WebServer, so that must still be alive here.
    cutConnections();
}

void SocketServer::emitTo(const QString& client, const Message& message) {
    // Copies the client and the message, so a tamper hook may deliver long after this call. An
    // event "tick" with the text "5" on "/roulette" goes out as 42/roulette,["tick","5"].
    const Deliver deliver = [=, this](const QString& text) {
        send(client, "42" + message.path + ',' + compact(QJsonArray{message.event, text}));
    };
    tamper ? tamper(message, deliver) : deliver(message.text);
}

void SocketServer::broadcast(const Message& message) {
    // The list of ids is a copy, and each is looked up anew, so a tamper hook may end sessions
    // during the loop.
    for (const QString& client : clients()) {
        if (const Session* session = find(client); session && session->joined.contains(message.path))
            emitTo(client, message);
    }
}

int SocketServer::clientCount(const QString& path) const {
    return static_cast<int>(std::ranges::count_if(
        sessions_, [&](const auto& entry) { return entry.second.joined.contains(path); }));
}

void SocketServer::cutConnections() {
    for (const QString& client : clients())
        end(client);
}

void SocketServer::sendPacket(const QString& packet) {
    for (const QString& client : clients())
        send(client, packet);
}

SocketServer::Session* SocketServer::find(const QString& client) {
    const auto found = sessions_.find(client);
    return found == sessions_.end() ? nullptr : &found->second;
}

QStringList SocketServer::clients() const {
    QStringList ids;
    for (const auto& [client, session] : sessions_)
        ids << client;
    return ids;
}

void SocketServer::handle(const Request& request, const Respond& respond) {
    ++traffic_;
    const QString client = request.query.queryItemValue("sid");
    Session* session = find(client);
    if (request.query.queryItemValue("transport") == "websocket") {
        // With no answer from here, Qt goes on with the upgrade.
        if (refusesUpgrades)
            respond(Response::error(400));
    } else if (client.isEmpty() && request.query.queryItemValue("EIO") == "4") {
        openSession(respond);
    } else if (!session || session->upgraded) {
        // Once upgraded, a session talks through its WebSocket alone, and polls are refused like
        // those with an unknown id.
        respond(Response::error(400));
    } else if (request.isPost) {
        // A packet may end the session, so `read` gets the id and finds the session again each
        // time.
        for (const QString& packet : QString::fromUtf8(request.body).split(separator))
            read(client, packet);
        respond(plain("ok"));
    } else {
        // The request stays unanswered until there is news. `flush` answers it at once if packets
        // are already waiting.
        session->poll = respond;
        flush(*session);
    }
}

void SocketServer::openSession(const Respond& respond) {
    const QString client = newId();
    sessions_.try_emplace(client);
    clock_.after(pingInterval, [=, this] { beat(client); });
    // The upgrade is offered even while `refusesUpgrades` is set. The refusal comes when the
    // client tries it.
    respond(plain('0' + compact(QJsonObject{{"sid", client},
                                            {"upgrades", QJsonArray{"websocket"}},
                                            {"pingInterval", qint64{pingInterval.count()}},
                                            {"pingTimeout", qint64{pingTimeout.count()}}})));
}

void SocketServer::adopt(QWebSocket* webSocket) {
    const QString client = QUrlQuery(webSocket->requestUrl()).queryItemValue("sid");
    Session* session = find(client);
    // The socket came released from its owner, so it gets a parent before any check can turn it
    // away.
    webSocket->setParent(this);
    if (refusesUpgrades || !session || session->webSocket) {
        webSocket->deleteLater();
        return;
    }
    session->webSocket = webSocket;
    connect(webSocket, &QWebSocket::textMessageReceived, this,
            [=, this](const QString& packet) { read(client, packet); });
    connect(webSocket, &QWebSocket::disconnected, this, [=, this] { end(client); });
}

void SocketServer::beat(const QString& client) {
    Session* session = find(client);
    if (!session)
        return;
    // The last ping was never answered. A session opened at 0 s is pinged at 25 s and ended at 50
    // s if no pong came.
    if (session->owesPong)
        return end(client);
    if (sendsPings) {
        session->owesPong = true;
        send(client, "2");
    }
    clock_.after(pingInterval, [=, this] { beat(client); });
}

void SocketServer::end(const QString& client) {
    // Taking the session out first makes a repeated or nested call find nothing and return.
    const auto ended = sessions_.extract(client);
    if (!ended)
        return;
    ++traffic_;
    if (ended.mapped().poll)
        ended.mapped().poll(Response::drop());
    if (QWebSocket* webSocket = ended.mapped().webSocket) {
        // Without this, `abort` could report the disconnection back to this server.
        webSocket->disconnect(this);
        webSocket->abort();
        webSocket->deleteLater();
    }
}

void SocketServer::read(const QString& client, const QString& packet) {
    ++traffic_;
    Session* session = find(client);
    if (!session)
        return;
    if (packet == "1") {
        end(client);
    } else if (packet == "2probe" && session->webSocket) {
        session->probed = true;
        // Goes straight to the socket, because until the upgrade is complete `flush` sends through
        // the poll only. The flush that follows frees the waiting poll.
        session->webSocket->sendTextMessage("3probe");
        flush(*session);
    } else if (packet == "3") {
        session->owesPong = false;
    } else if (packet == "5" && session->probed) {
        // Needs the probe, which in turn needs a socket, so an upgraded session has one for
        // `flush` to write to.
        session->upgraded = true;
        flush(*session);
    } else if (packet.startsWith('4')) {
        readMessage(client, *session, packet.mid(1));
    }
}

void SocketServer::readMessage(const QString& client, Session& session, const QString& message) {
    // The path lies between the type digit and the first comma: 2/roulette,["bet","5"] gives
    // "/roulette".
    const QString path = message.mid(1).section(',', 0, 0);
    const auto served = namespaces_.find(path);
    if (served == namespaces_.end()) {
        send(client, "44" + path + R"(,{"message":"Invalid namespace"})");
    } else if (message.startsWith('0')) {
        // The client is joined and has its confirmation queued before the handler runs, so events
        // the handler emits arrive after it.
        session.joined.insert(path);
        send(client, "40" + path + ',' + compact(QJsonObject{{"sid", newId()}}));
        served->second.joined(client);
    } else if (message.startsWith('1')) {
        session.joined.remove(path);
    } else if (message.startsWith('2') && session.joined.contains(path)) {
        // Takes all that follows the first comma, so commas inside the JSON stay. A part that is
        // absent or not a string reads as "".
        const QJsonDocument parts = QJsonDocument::fromJson(message.section(',', 1).toUtf8());
        const Message heard{path, parts[0].toString(), parts[1].toString()};
        if (recording_)
            received_.push_back(heard);
        served->second.heard(client, heard);
    }
}

void SocketServer::send(const QString& client, const QString& packet) {
    if (Session* session = find(client)) {
        ++traffic_;
        session->outbox << packet;
        flush(*session);
    }
}

void SocketServer::flush(Session& session) {
    if (session.upgraded) {
        for (const QString& packet : std::exchange(session.outbox, {}))
            session.webSocket->sendTextMessage(packet);
    } else if (session.poll && (session.probed || !session.outbox.isEmpty())) {
        // A client that has probed waits for its poll to come back, so it gets a no-op if there is no news.
        const QStringList packets = std::exchange(session.outbox, {});
        // The poll is cleared before it is called, since one request takes one answer.
        std::exchange(session.poll, {})(plain(packets.isEmpty() ? "6" : packets.join(separator)));
    }
}

} // namespace sandbox
