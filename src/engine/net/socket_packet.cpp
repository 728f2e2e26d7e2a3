/*
 * Turns received bytes into SocketPacket values and builds the messages that the client sends. The
 * first character picks the Engine.IO kind; after a '4' the next one picks the Socket.IO kind.
 * Whatever cannot be read, a Failure thrown while parsing included, comes out as an Ignored
 * packet. Only Socket.IO packets get a path, and the transport tells them from its own by that.
 */
#include "engine/net/socket_packet.h"

#include "engine/core/failure.h"
#include "engine/json/json.h"

#include <QList>

#include <algorithm>

namespace {

using Kind = SocketPacket::Kind;
using Milliseconds = std::chrono::duration<double, std::milli>;

SocketPacket readOpen(const Json& terms) {
    const auto isWebSocket = [](const Json& name) { return name.isText() && name.toText() == "websocket"; };
    const Json upgrades = terms["upgrades"];
    // The terms count in milliseconds: a ping interval of 25000 and a time-out of 20000 give a
    // heartbeat of 45 s.
    const SocketPacket open{
        .kind = Kind::Open,
        .text = terms["sid"].toText(),
        .offersWebSocket = upgrades.isArray() && std::ranges::any_of(upgrades.elements(), isWebSocket),
        .heartbeat = Milliseconds(terms["pingInterval"].toReal() + terms["pingTimeout"].toReal())};
    // Without an id or a positive heartbeat no session can be kept, and the transport ends when
    // its first packet is no Open.
    return open.text.isEmpty() || open.heartbeat <= Seconds::zero() ? SocketPacket() : open;
}

SocketPacket readEvent(const QString& path, const QByteArray& data) {
    // Digits before the list ask for an acknowledgement, which this client never gives.
    const auto list = std::ranges::find_if(data, [](char c) { return c < '0' || c > '9'; });
    // From `12["chat","hi",5]` the 12 is skipped, the event is "chat" and the text "hi"; the 5 is
    // dropped.
    const std::vector<Json> parts = Json::parse(data.sliced(list - data.begin())).elements();
    if (parts.empty() || !parts[0].isText())
        return {};

    SocketPacket event{.kind = Kind::Event, .path = path, .event = parts[0].toText()};
    if (parts.size() > 1 && !parts[1].isNull())
        event.text = parts[1].isText() ? parts[1].toText() : QString::fromUtf8(parts[1].serialize());
    return event;
}

SocketPacket readMessage(const QByteArray& message) {
    QString path = "/";
    QByteArray data = message.mid(1);
    if (data.startsWith('/')) {
        // `/chat,["hi"]` gives the path "/chat" and leaves the list. With no comma, all of it is
        // the path and the data becomes empty.
        const qsizetype end = std::ranges::find(std::as_const(data), ',') - data.cbegin();
        path = QString::fromUtf8(data.first(end));
        data = data.mid(end + 1);
    }

    switch (message.isEmpty() ? '\0' : message.front()) {
    case '0': return {.kind = Kind::Connect, .path = path, .text = Json::parse(data)["sid"].toText()};
    case '1': return {.kind = Kind::Disconnect, .path = path};
    case '2': return readEvent(path, data);
    case '4': return {.kind = Kind::Refusal, .path = path};
    default: return {};
    }
}

QByteArray message(char type, const QString& path) {
    // The default namespace goes unnamed: type '2' gives `42` for "/", but `42/chat,` for "/chat".
    return QByteArray("4") + type + (path == "/" ? QByteArray() : path.toUtf8() + ',');
}

} // namespace

SocketPacket SocketPacket::read(const QByteArray& bytes) {
    const QByteArray data = bytes.mid(1);
    try {
        switch (bytes.isEmpty() ? '\0' : bytes.front()) {
        case '0': return readOpen(Json::parse(data));
        case '1': return {.kind = data.isEmpty() ? Kind::Close : Kind::Ignored};
        case '2': return {.kind = Kind::Ping, .text = QString::fromUtf8(data)};
        case '3': return {.kind = Kind::Pong, .text = QString::fromUtf8(data)};
        case '4': return readMessage(data);
        default: return {};
        }
    } catch (const Failure&) {
        return {};
    }
}

std::vector<SocketPacket> SocketPacket::readPayload(const QByteArray& body) {
    std::vector<SocketPacket> packets;
    // An empty body still gives one packet, an Ignored one.
    std::ranges::transform(body.split(payloadSeparator), std::back_inserter(packets), read);
    return packets;
}

QByteArray SocketPacket::connect(const QString& path) {
    return message('0', path);
}

QByteArray SocketPacket::disconnect(const QString& path) {
    return message('1', path);
}

QByteArray SocketPacket::emitted(const QString& path, const QString& event, const QString& text) {
    return message('2', path) + Json::array({event, text}).serialize();
}
