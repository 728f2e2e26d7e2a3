#pragma once

#include "engine/time/seconds.h"

#include <QString>

#include <vector>

/// One packet of Engine.IO 4, or the Socket.IO packet that it carries. Reading and writing only: no state.
struct SocketPacket {
    enum class Kind {
        /// Malformed, or of no use to a client whose events carry one text.
        Ignored,
        // Engine.IO
        Open,
        Close,
        Ping,
        Pong,
        // Socket.IO
        Connect,
        Disconnect,
        Event,
        Refusal,
    };

    Kind kind = Kind::Ignored;
    /// The namespace of a Socket.IO packet.
    QString path = {};
    QString event = {};
    /// An event's first argument (its JSON text, when it is no text), the id that an `Open` or a `Connect`
    /// gives, or what follows a `Ping` or a `Pong`.
    QString text = {};

    // What an `Open` says of the session
    bool offersWebSocket = false;
    /// The longest that the server stays silent: its ping interval and its ping time-out together.
    Seconds heartbeat = {};

    /// Takes any bytes, and never fails.
    static SocketPacket read(const QByteArray& bytes);
    /// Reads the packets of a long poll's body.
    static std::vector<SocketPacket> readPayload(const QByteArray& body);

    static QByteArray connect(const QString& path);
    static QByteArray disconnect(const QString& path);
    static QByteArray emitted(const QString& path, const QString& event, const QString& text);

    static constexpr char payloadSeparator = '\x1e';
};
