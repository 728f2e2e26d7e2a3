#pragma once

#include "sandbox/core/clock.h"

#include <QJsonArray>
#include <QJsonObject>

#include <deque>
#include <map>

namespace sandbox {

/// A row as the servers send it: every column is text. A long game keeps thousands of them, so they are kept
/// lean: a short list of columns whose names all rows share.
class Row {
public:
    Row() = default;
    Row(std::initializer_list<std::pair<QString, QString>> columns);

    QString operator[](const QString& column) const;
    qint64 number(const QString& column) const { return (*this)[column].toLongLong(); }
    QString id() const { return (*this)["id"]; }

    void set(const QString& column, const QString& value);
    void set(const QString& column, qint64 value) { set(column, QString::number(value)); }
    void update(const Row& changes);
    /// Whether it has every column of `pattern`, with the same value.
    bool matches(const Row& pattern) const;

    QJsonObject toJson() const;

private:
    std::vector<std::pair<QString, QString>> columns_;
};

using Rows = std::vector<Row*>;

/// Named tables of rows, kept in one JSON file. A row stays where it is for as long as the database lives.
class Database {
public:
    /// With no file it keeps nothing.
    Database(Clock& clock, QString file);
    ~Database() { save(); }

    /// Gives the row the next "id" of its table and an "added_date".
    Row& add(const QString& table, Row row);
    /// The rows that match, newest first.
    Rows where(const QString& table, const Row& pattern = {});
    /// The newest row that matches, or none.
    Row* find(const QString& table, const Row& pattern);

    /// Counts on from 1, and on across runs.
    qint64 nextNumber(const QString& counter);

private:
    void save();
    void saveSoon();

    Clock& clock_;
    QString file_;
    std::map<QString, std::deque<Row>> tables_;
    bool saveIsDue_ = false;
};

QJsonArray toJson(const Rows& rows);

} // namespace sandbox
