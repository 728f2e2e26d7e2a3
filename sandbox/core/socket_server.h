#pragma once

#include "sandbox/core/clock.h"
#include "sandbox/core/web_server.h"

#include <QPointer>
#include <QSet>
#include <QWebSocket>

namespace sandbox {

/// A Socket.IO server (protocol 4) on the web server's port, with the hooks that tests pull on.
/// Every event carries one text. A client is known by its session id.
class SocketServer : public QObject {
public:
    struct Message {
        QString path;
        QString event;
        QString text;
        bool operator==(const Message&) const = default;
    };
    using Deliver = std::function<void(const QString& text)>;

    /// What a namespace does when a client joins it and when a client emits.
    struct Namespace {
        std::function<void(const QString& client)> joined = [](const QString&) {};
        std::function<void(const QString& client, const Message&)> heard = [](const QString&,
                                                                              const Message&) {};
    };

    SocketServer(WebServer& web, Clock& clock);
    ~SocketServer() override;

    /// A namespace that is not served is refused.
    void serve(const QString& path, Namespace handlers) { namespaces_[path] = std::move(handlers); }
    void emitTo(const QString& client, const Message& message);
    void broadcast(const Message& message);
    int clientCount(const QString& path) const;

    /// Keeps every event that a client emits from now on, for `received`.
    void record(bool on) { recording_ = on; }
    const std::vector<Message>& received() const { return received_; }
    /// Grows with every request and packet, in or out.
    qint64 traffic() const { return traffic_; }

    /// Ends every connection with no goodbye, as a failing network does.
    void cutConnections();
    /// Sends every client an Engine.IO packet, well-formed or not: "41/roulette," throws them out of that
    /// namespace.
    void sendPacket(const QString& packet);

    bool refusesUpgrades = false;
    bool sendsPings = true;
    /// When set, every outgoing event passes through it. It may deliver any text, now, later or never.
    std::function<void(const Message&, const Deliver&)> tamper;

private:
    struct Session {
        QSet<QString> joined;
        QStringList outbox;
        /// The long poll that waits for news.
        Respond poll;
        QPointer<QWebSocket> webSocket;
        bool probed = false;
        bool upgraded = false;
        bool owesPong = false;
    };

    Session* find(const QString& client);
    QStringList clients() const;

    void handle(const Request& request, const Respond& respond);
    void openSession(const Respond& respond);
    void adopt(QWebSocket* webSocket);
    void beat(const QString& client);
    void end(const QString& client);

    void read(const QString& client, const QString& packet);
    void readMessage(const QString& client, Session& session, const QString& message);
    void send(const QString& client, const QString& packet);
    void flush(Session& session);

    Clock& clock_;
    std::map<QString, Namespace> namespaces_;
    std::map<QString, Session> sessions_;
    bool recording_ = false;
    std::vector<Message> received_;
    qint64 traffic_ = 0;
};

} // namespace sandbox
