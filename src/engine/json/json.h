#pragma once

#include <QString>

#include <memory>
#include <utility>
#include <vector>

/// An immutable JSON value, cheap to copy. Reading it as something that it is not is a `Failure`,
/// whose text never quotes the value. Objects keep their keys in order.
class Json {
public:
    Json() = default;
    Json(const QString& text);

    static Json parse(const QByteArray& utf8);
    static Json object(const std::vector<std::pair<QString, Json>>& members);
    static Json array(const std::vector<Json>& elements);
    static Json number(double value);
    static Json whole(qint64 value);

    bool isNull() const;
    bool isText() const;
    bool isObject() const;
    bool isArray() const;

    /// Null when the key is missing or this is no object.
    Json operator[](const char* key) const;
    std::vector<Json> elements() const;

    /// A number or a truth value reads as its text.
    QString toText() const;
    /// A numeric text reads as its number.
    double toReal() const;
    qint64 toWhole() const;
    bool toBool() const;

    /// Compact unless `indent` gives the blanks to a level.
    QByteArray serialize(int indent = -1) const;

private:
    explicit Json(std::shared_ptr<const void> value) : value_(std::move(value)) {}
    friend struct JsonAccess;

    std::shared_ptr<const void> value_;
};
