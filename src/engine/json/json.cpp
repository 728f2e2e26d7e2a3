/*
 * Reads and writes JSON through nlohmann's ordered_json, held behind an untyped shared pointer
 * that JsonAccess alone turns into a value and back. Parsing or building makes a new immutable
 * tree, while reading a member or an element gives a view into the same tree. The conversions lean
 * on each other: toBool falls back to toWhole, that to toReal, and both numeric ones start from
 * toText.
 */
#include "engine/json/json.h"

#include "engine/core/failure.h"

#include <nlohmann/json.hpp>

#include <cmath>

using Value = nlohmann::ordered_json;

struct JsonAccess {
    static const Value& of(const Json& json) {
        static const Value null;
        return json.value_ ? *static_cast<const Value*>(json.value_.get()) : null;
    }
    static Json own(Value value) { return Json(std::make_shared<const Value>(std::move(value))); }
    // Shares the owner of `whole` but points at `member`, so a part keeps its entire tree alive
    // and nothing is copied. `member` must lie inside that tree.
    static Json within(const Json& whole, const Value& member) {
        return Json(std::shared_ptr<const void>(whole.value_, &member));
    }
};

namespace {

// Values are copied and written by recursion, so a hostile text must not nest without limit.
constexpr int maxDepth = 64;
// Just below 2^63, about 9.22e18, so a double within it fits a qint64; casting a larger one would
// be undefined.
constexpr double largestWhole = 9e18;

} // namespace

Json::Json(const QString& text) : Json(JsonAccess::own(text.toStdString())) {}

Json Json::parse(const QByteArray& utf8) {
    const auto limitDepth = [](int depth, Value::parse_event_t, Value&) {
        if (depth > maxDepth)
            throw Failure("The JSON text is nested too deeply");
        return true;
    };
    try {
        return JsonAccess::own(Value::parse(utf8.cbegin(), utf8.cend(), limitDepth));
    } catch (const Value::exception&) {
        throw Failure("The text is not JSON");
    }
}

Json Json::object(const std::vector<std::pair<QString, Json>>& members) {
    Value object = Value::object();
    // A repeated key keeps its first place but takes the last value.
    for (const auto& [key, member] : members)
        object[key.toStdString()] = JsonAccess::of(member);
    return JsonAccess::own(std::move(object));
}

Json Json::array(const std::vector<Json>& elements) {
    Value array = Value::array();
    for (const Json& element : elements)
        array.push_back(JsonAccess::of(element));
    return JsonAccess::own(std::move(array));
}

// Stays a floating-point value: number(5) is written as 5.0, whole(5) as 5.
Json Json::number(double value) {
    return JsonAccess::own(value);
}

Json Json::whole(qint64 value) {
    return JsonAccess::own(value);
}

bool Json::isNull() const {
    return JsonAccess::of(*this).is_null();
}

bool Json::isText() const {
    return JsonAccess::of(*this).is_string();
}

bool Json::isObject() const {
    return JsonAccess::of(*this).is_object();
}

bool Json::isArray() const {
    return JsonAccess::of(*this).is_array();
}

Json Json::operator[](const char* key) const {
    const Value& value = JsonAccess::of(*this);
    const auto member = value.find(key);
    return member == value.end() ? Json() : JsonAccess::within(*this, *member);
}

std::vector<Json> Json::elements() const {
    if (!isArray())
        throw Failure("A JSON array was expected");
    std::vector<Json> elements;
    for (const Value& element : JsonAccess::of(*this))
        elements.push_back(JsonAccess::within(*this, element));
    return elements;
}

QString Json::toText() const {
    const Value& value = JsonAccess::of(*this);
    if (value.is_string())
        return QString::fromStdString(value.get_ref<const std::string&>());
    if (value.is_number() || value.is_boolean())
        return QString::fromStdString(value.dump());
    throw Failure("A JSON text was expected");
}

double Json::toReal() const {
    bool isNumber = false;
    const double number = toText().toDouble(&isNumber);
    if (!isNumber || !std::isfinite(number))
        throw Failure("A JSON number was expected");
    return number;
}

qint64 Json::toWhole() const {
    bool isWhole = false;
    // Tried first because a double cannot hold every qint64: 9007199254740993 would turn into
    // 9007199254740992. Texts such as 1e3 or 5.0 fail here and go through toReal, giving 1000 and
    // 5.
    if (const qint64 exact = toText().toLongLong(&isWhole); isWhole)
        return exact;
    const double number = toReal();
    if (number != std::trunc(number) || std::abs(number) > largestWhole)
        throw Failure("A whole JSON number was expected");
    return static_cast<qint64>(number);
}

bool Json::toBool() const {
    const Value& value = JsonAccess::of(*this);
    // The text "1" is true and "0" is false, but the text "true" is a failure: only a JSON boolean
    // skips the number path.
    return value.is_boolean() ? value.get<bool>() : toWhole() != 0;
}

QByteArray Json::serialize(int indent) const {
    return QByteArray::fromStdString(JsonAccess::of(*this).dump(indent));
}
