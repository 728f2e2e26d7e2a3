#pragma once

#include <QString>

#include <utility>
#include <vector>

/// The text fields of a form post, in the order in which they go out.
using Form = std::vector<std::pair<QString, QString>>;

struct HttpBody {
    QByteArray contentType;
    QByteArray bytes;
};

HttpBody multipartBody(const Form& form);
HttpBody urlEncodedBody(const Form& form);

/// Form-style escaping: UTF-8, a blank as a plus sign, every unsafe byte percent-encoded.
QString escapeUrl(const QString& text);
