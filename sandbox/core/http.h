#pragma once

#include <QJsonObject>
#include <QUrlQuery>

#include <functional>

class QHttpServerRequest;

namespace sandbox {

struct Request {
    static Request read(const QHttpServerRequest& request);

    /// "" when the form has no such field.
    QString field(const QString& name) const;
    QStringList fieldNames() const;
    /// The name is matched in any letter case.
    QByteArray header(const QByteArray& name) const;

    bool isPost = false;
    QString path;
    QUrlQuery query;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    /// The fields of a multipart or URL-encoded body, in their order.
    QList<QPair<QString, QString>> form;
};

struct Response {
    static Response json(const QJsonObject& object);
    static Response html(const QString& title, const QString& body);
    static Response error(int status) {
        return {.status = status, .contentType = "text/plain", .body = "Error"};
    }
    /// Closes the connection with no answer.
    static Response drop() { return {.status = 0}; }

    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body = {};
};

/// Sends the answer, now or later. It does nothing once the client has gone.
using Respond = std::function<void(const Response&)>;

} // namespace sandbox
