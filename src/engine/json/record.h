#pragma once

#include "engine/core/failure.h"
#include "engine/json/json.h"

#include <concepts>
#include <limits>
#include <optional>

/// Base of a plain record that is read from a JSON object. Each field is named once:
///
///     struct Reply : Record {
///         FIELD(QString, message);
///         FIELD(std::vector<Row>, rows);      // absent reads as empty
///         FIELD(std::optional<Extra>, extra); // where absence matters
///     };
///
/// A missing key or `null` keeps the default, a number reads into a text and a numeric text into a number.
struct Record {
    /// Set only while the fields are being read.
    Json recordSource;
};

#define FIELD(Type, name) Type name = readJson<Type>(recordSource[#name])

template <class T>
T readJson(const Json& json) {
    if (json.isNull())
        return T{};

    if constexpr (std::same_as<T, QString>) {
        return json.toText();
    } else if constexpr (std::same_as<T, bool>) {
        return json.toBool();
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (json.isText() && json.toText().isEmpty())
            return T{};
        const auto number = [&] {
            if constexpr (std::integral<T>)
                return json.toWhole();
            else
                return json.toReal();
        }();
        if (number < std::numeric_limits<T>::lowest() || number > std::numeric_limits<T>::max())
            throw Failure("A JSON number is out of range");
        return static_cast<T>(number);
    } else if constexpr (std::derived_from<T, Record>) {
        if (!json.isObject())
            throw Failure("A JSON object was expected");
        T record{{json}};
        record.recordSource = {};
        return record;
    } else if constexpr (std::same_as<T, std::optional<typename T::value_type>>) {
        return readJson<typename T::value_type>(json);
    } else {
        T list;
        for (const Json& element : json.elements())
            list.push_back(readJson<typename T::value_type>(element));
        return list;
    }
}

/// Reads a whole JSON text, which must be an object of the record's shape.
template <std::derived_from<Record> T>
T parseRecord(const QByteArray& utf8) {
    const Json json = Json::parse(utf8);
    if (!json.isObject())
        throw Failure("A JSON object was expected");
    return readJson<T>(json);
}
