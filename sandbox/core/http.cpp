/*
 * Copies Qt's request into a plain `Request` that handlers can keep, and builds the common kinds
 * of `Response`. The content type decides how the body becomes the ordered list of form fields.
 * For other types, such as JSON, the form stays empty and the body is there to read.
 */
#include "sandbox/core/http.h"

#include <QHttpServerRequest>
#include <QJsonDocument>

namespace sandbox {
namespace {

using Fields = QList<QPair<QString, QString>>;

Fields readUrlEncoded(QByteArray body) {
    // A "+" means a space and must be replaced before the percent decoding, so that an encoded
    // plus survives: "1+2%2B3" becomes "1 2+3".
    return QUrlQuery(QString::fromLatin1(body.replace('+', "%20"))).queryItems(QUrl::FullyDecoded);
}

Fields readMultipart(const QByteArray& body, const QByteArray& boundary) {
    Fields fields;
    for (const QString& section : QString::fromUtf8(body).split("--" + boundary)) {
        const qsizetype headEnd = section.indexOf("\r\n\r\n");
        // The name is the first quoted text of the head. The value starts after the 4 characters
        // of the blank line and loses the line break before the next boundary. An empty value
        // makes the size exactly headEnd + 6. The pieces around the outer boundaries have no blank
        // line and are skipped.
        if (headEnd >= 0 && section.size() >= headEnd + 6)
            fields.append({section.left(headEnd).section('"', 1, 1), section.mid(headEnd + 4).chopped(2)});
    }
    return fields;
}

} // namespace

Request Request::read(const QHttpServerRequest& source) {
    Request request{.isPost = source.method() == QHttpServerRequest::Method::Post,
                    .path = source.url().path(),
                    .query = source.query(),
                    .headers = source.headers(),
                    .body = source.body(),
                    .form = {}};
    const QByteArray type = request.header("Content-Type");
    // The boundary is all that follows the first "=" of the header.
    if (type.startsWith("multipart/form-data"))
        request.form = readMultipart(request.body, type.mid(type.indexOf('=') + 1));
    else if (type.startsWith("application/x-www-form-urlencoded"))
        request.form = readUrlEncoded(request.body);
    return request;
}

QString Request::field(const QString& name) const {
    const auto found = std::ranges::find(form, name, &QPair<QString, QString>::first);
    return found == form.end() ? QString("") : found->second;
}

QStringList Request::fieldNames() const {
    QStringList names;
    for (const auto& [name, value] : form)
        names << name;
    return names;
}

QByteArray Request::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

Response Response::json(const QJsonObject& object) {
    return {.body = QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

Response Response::html(const QString& title, const QString& body) {
    const QString page = R"(<!doctype html><meta charset="utf-8"><title>%1</title>
<body style="font:20px sans-serif;background:#0f1b3a;color:#f7f1e1;max-width:36em;margin:3em auto">
<h1 style="color:#e9b949">%1</h1>%2<p><em>This is the Parlour sandbox. All money here is play money.</em>)";
    // Both texts go in with one call, so a "%2" inside the title is not taken for a placeholder.
    return {.contentType = "text/html; charset=utf-8", .body = page.arg(title, body).toUtf8()};
}

} // namespace sandbox
