/*
 * Keeps tables of text rows in memory and mirrors them to one JSON file. `add` and `where` hand
 * out live rows that callers change in place, so both schedule a save up front, and `find` and
 * `nextNumber` do so through them. The save itself runs later from the clock, and the constructor
 * reads back what it wrote.
 */
#include "sandbox/core/database.h"

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <QSet>

namespace sandbox {

namespace {

/// The one copy of a column's name.
const QString& shared(const QString& name) {
    static QSet<QString> names;
    // `insert` gives the element already in the set when the name is known, so all rows share its
    // text.
    return *names.insert(name);
}

} // namespace

Row::Row(std::initializer_list<std::pair<QString, QString>> columns) {
    for (const auto& [column, value] : columns)
        set(column, value);
}

QString Row::operator[](const QString& column) const {
    const auto found = std::ranges::find(columns_, column, &std::pair<QString, QString>::first);
    return found == columns_.end() ? QString("") : found->second;
}

void Row::set(const QString& column, const QString& value) {
    const auto found = std::ranges::find(columns_, column, &std::pair<QString, QString>::first);
    if (found == columns_.end())
        columns_.emplace_back(shared(column), value);
    else
        found->second = value;
}

void Row::update(const Row& changes) {
    for (const auto& [column, value] : changes.columns_)
        set(column, value);
}

// A missing column reads as "", so a pattern value of "" also matches rows without that column. An
// empty pattern matches every row.
bool Row::matches(const Row& pattern) const {
    return std::ranges::all_of(pattern.columns_,
                               [this](const auto& column) { return (*this)[column.first] == column.second; });
}

QJsonObject Row::toJson() const {
    QJsonObject object;
    for (const auto& [column, value] : columns_)
        object.insert(column, value);
    return object;
}

Database::Database(Clock& clock, QString file) : clock_(clock), file_(std::move(file)) {
    QFile saved(file_);
    if (file_.isEmpty() || !saved.open(QIODevice::ReadOnly))
        return;
    const QJsonObject tables = QJsonDocument::fromJson(saved.readAll()).object();
    for (const QString& table : tables.keys()) {
        for (const QJsonValue entry : tables[table].toArray()) {
            Row& row = tables_[table].emplace_back();
            for (const QString& column : entry.toObject().keys())
                row.set(column, entry[column].toString());
        }
    }
}

Row& Database::add(const QString& table, Row row) {
    saveSoon();
    std::deque<Row>& rows = tables_[table];
    // Rows are only ever appended, so the size gives the next id: the third row of a table gets
    // "3".
    row.set("id", std::ssize(rows) + 1);
    row.set("added_date", clock_.stamp());
    // A deque that grows at its end keeps references to its elements valid, and rows handed out
    // earlier rely on that.
    return rows.emplace_back(std::move(row));
}

Rows Database::where(const QString& table, const Row& pattern) {
    // Whoever is handed a row may change it.
    saveSoon();
    Rows found;
    for (Row& row : tables_[table]) {
        if (row.matches(pattern))
            found.push_back(&row);
    }
    std::ranges::reverse(found);
    return found;
}

Row* Database::find(const QString& table, const Row& pattern) {
    const Rows found = where(table, pattern);
    return found.empty() ? nullptr : found.front();
}

qint64 Database::nextNumber(const QString& counter) {
    Row* row = find("counters", {{"name", counter}});
    if (!row)
        row = &add("counters", {{"name", counter}});
    // A new counter has no "last", which reads as 0, so the first call gives 1.
    row->set("last", row->number("last") + 1);
    return row->number("last");
}

void Database::saveSoon() {
    // Only the first change of a burst sets a timer. `save` reads the tables when it runs, so
    // changes made within that second are written too.
    if (!file_.isEmpty() && !std::exchange(saveIsDue_, true))
        clock_.after(1s, [this] { save(); });
}

void Database::save() {
    saveIsDue_ = false;
    QSaveFile file(file_);
    if (file_.isEmpty() || !file.open(QIODevice::WriteOnly))
        return;
    QJsonObject tables;
    for (const auto& [name, rows] : tables_) {
        QJsonArray array;
        for (const Row& row : rows)
            array.append(row.toJson());
        tables.insert(name, array);
    }
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    file.write(QJsonDocument(tables).toJson(QJsonDocument::Compact));
    // The data went to a temporary file, which replaces the old one only here, so a failed write
    // leaves the last save intact.
    file.commit();
}

QJsonArray toJson(const Rows& rows) {
    QJsonArray array;
    for (const Row* row : rows)
        array.append(row->toJson());
    return array;
}

} // namespace sandbox
