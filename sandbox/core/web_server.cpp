/*
 * Answers each request from the path's script if one is queued, else from its handler, else with a
 * 404. Scripts and handlers answer through the `Respond` that `responder` builds, where holding
 * and tampering happen, while the 404 goes straight to the socket. Requests carry the path as Qt
 * reads it, so every path given to the hooks is converted the same way before it is stored or
 * compared.
 */
#include "sandbox/core/web_server.h"

#include <QPointer>
#include <QTcpSocket>

namespace sandbox {
namespace {

/// The path as Qt hands it over: it reads the "api" of "//api/X" as a host.
QString asQtReadsIt(const QString& path) {
    // "//api/X" becomes "/X", so both spellings share one route, script or hold.
    return QUrl(path).path();
}

void send(QTcpSocket* socket, const Response& response) {
    static const QHash<int, QByteArray> reasons{
        {200, "OK"}, {400, "Bad Request"}, {404, "Not Found"}, {500, "Internal Server Error"}};
    if (!socket)
        return;
    // Status 0 is what `Response::drop` gives: the connection closes with nothing written.
    if (response.status == 0) {
        socket->disconnectFromHost();
        return;
    }
    // The connection stays open, so the client needs the length, counted in bytes, to know where
    // the body ends.
    socket->write("HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasons.value(response.status) +
                  "\r\nContent-Type: " + response.contentType + "\r\nContent-Length: " +
                  QByteArray::number(response.body.size()) + "\r\n\r\n" + response.body);
}

} // namespace

bool WebServer::start(quint16 port) {
    // Gives the port really bound, which matters when 0 was asked for, or 0 on failure.
    const quint16 taken = listen(QHostAddress::LocalHost, port);
    address_ = "http://127.0.0.1:" + QString::number(taken);
    return taken != 0;
}

void WebServer::route(const QString& path, Handler handler) {
    routes_[asQtReadsIt(path)] = std::move(handler);
}

std::vector<Request> WebServer::received(const QString& path) const {
    std::vector<Request> found;
    std::ranges::copy_if(
        received_, std::back_inserter(found),
        [wanted = asQtReadsIt(path)](const Request& request) { return request.path == wanted; });
    return found;
}

void WebServer::script(const QString& path, Response response) {
    scripts_[asQtReadsIt(path)].push_back(std::move(response));
}

void WebServer::hold(const QString& path) {
    // Holding a path twice keeps the answers already collected.
    held_.try_emplace(asQtReadsIt(path));
}

void WebServer::release(const QString& path) {
    // The hold is lifted before the answers go out, in the order they were made. They skip
    // `tamper`.
    if (const auto answers = held_.extract(asQtReadsIt(path))) {
        for (const auto& answer : answers.mapped())
            answer();
    }
}

int WebServer::heldCount() const {
    std::size_t count = 0;
    for (const auto& [path, answers] : held_)
        count += answers.size();
    return static_cast<int>(count);
}

bool WebServer::handleRequest(const QHttpServerRequest& source, QTcpSocket* socket) {
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    const Request request = Request::read(source);
    if (recording_)
        received_.push_back(request);

    const Respond respond = responder(request, socket);
    if (const auto script = scripts_.find(request.path);
        script != scripts_.end() && !script->second.empty()) {
        // Scripts are used up one per request, oldest first, and then the handler takes over
        // again.
        respond(script->second.front());
        script->second.pop_front();
    } else if (const Handler* handler = handlerFor(request.path)) {
        (*handler)(request, respond);
    } else {
        // Makes Qt call `missingHandler`.
        return false;
    }
    return true;
}

void WebServer::missingHandler(const QHttpServerRequest&, QTcpSocket* socket) {
    send(socket, Response::error(404));
}

Respond WebServer::responder(const Request& request, QTcpSocket* socket) {
    // An answer may come long after the request, and the guarded pointer turns null if the socket
    // is deleted meanwhile.
    const Respond direct = [socket = QPointer(socket)](const Response& response) { send(socket, response); };
    return [=, this](const Response& response) {
        // Looked up when the answer is made, not when the request came in, so a hold set in
        // between still catches it.
        if (const auto held = held_.find(request.path); held != held_.end())
            held->second.emplace_back([=] { direct(response); });
        else if (tamper)
            tamper(request, response, direct);
        else
            direct(response);
    };
}

const WebServer::Handler* WebServer::handlerFor(const QString& path) const {
    for (const auto& [pattern, handler] : routes_) {
        // The first match in sorted order wins, not the longest. With "/pay*" and "/pay/done" both
        // routed, "/pay/done" goes to "/pay*", as "*" sorts before "/".
        if (pattern.endsWith('*') ? path.startsWith(pattern.chopped(1)) : path == pattern)
            return &handler;
    }
    return nullptr;
}

} // namespace sandbox
