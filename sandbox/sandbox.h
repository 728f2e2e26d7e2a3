#pragma once

#include "sandbox/core/books.h"
#include "sandbox/core/socket_server.h"

#include <memory>

namespace sandbox {

/// One area of the servers' work. Its constructor takes the `Sandbox` and adds its paths.
class Service {
public:
    virtual ~Service() = default;
};

/// A reply with code 200.
QJsonObject accepted(QJsonObject fields = {}, const QString& message = "Success");
QJsonObject refused(const QString& message, int code = 406);

/// Stands in for the admin API server and the game socket server, with play money.
class Sandbox {
public:
    struct Options {
        QByteArray applicationKey;
        /// With none, nothing is kept.
        QString stateFile = {};
        /// Takes what a real server would send by SMS.
        std::function<void(const QString&)> console = [](const QString&) {};
    };

    explicit Sandbox(Options options);

    /// A form post that needs the application key.
    void post(const QString& path, std::function<QJsonObject(const Request&)> handler);
    /// A form post that also needs the login token of the user whom it names.
    void postSignedIn(const QString& path, std::function<QJsonObject(Row& user, const Request&)> handler);
    void get(const QString& path, std::function<Response(const Request&)> handler);

    template <class T>
    T& service() {
        for (const auto& candidate : services_) {
            if (auto* match = dynamic_cast<T*>(candidate.get()))
                return *match;
        }
        qFatal("%s: there is no such service", Q_FUNC_INFO);
    }

    const Options options;
    Clock clock;
    Database db{clock, options.stateFile};
    Books books{db};
    WebServer web;
    SocketServer sockets{web, clock};

private:
    template <class T>
    void add() {
        services_.push_back(std::make_unique<T>(*this));
    }

    std::vector<std::unique_ptr<Service>> services_;
};

} // namespace sandbox
