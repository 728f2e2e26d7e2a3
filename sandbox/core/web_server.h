#pragma once

#include "sandbox/core/http.h"

#include <QAbstractHttpServer>

#include <deque>
#include <map>

namespace sandbox {

/// The one loopback port that stands in for both servers, with the hooks that tests pull on.
/// Paths are written as the app sends them, "//api/…" included.
class WebServer : public QAbstractHttpServer {
public:
    using Handler = std::function<void(const Request&, const Respond&)>;

    /// Port 0 takes any free one.
    bool start(quint16 port);
    /// With no "/" at the end.
    QString address() const { return address_; }

    /// A path that ends in "*" takes everything that begins so.
    void route(const QString& path, Handler handler);

    /// Keeps every request from now on, for `received`.
    void record(bool on) { recording_ = on; }
    std::vector<Request> received(const QString& path) const;
    int receivedPostCount() const {
        return static_cast<int>(std::ranges::count(received_, true, &Request::isPost));
    }

    /// Answers the next request on a path with `response`, in place of its handler.
    void script(const QString& path, Response response);
    /// Handles requests on a path as usual, but keeps their answers until `release`.
    void hold(const QString& path);
    void release(const QString& path);
    int heldCount() const;
    /// When set, every answer passes through it on its way out.
    std::function<void(const Request&, const Response&, const Respond&)> tamper;

private:
    bool handleRequest(const QHttpServerRequest& source, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest&, QTcpSocket* socket) override;

    Respond responder(const Request& request, QTcpSocket* socket);
    const Handler* handlerFor(const QString& path) const;

    QString address_;
    std::map<QString, Handler> routes_;
    bool recording_ = false;
    std::vector<Request> received_;
    std::map<QString, std::deque<Response>> scripts_;
    std::map<QString, std::vector<std::function<void()>>> held_;
};

} // namespace sandbox
