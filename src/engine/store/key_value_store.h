#pragma once

#include "engine/core/ambient.h"

#include <QSettings>

/// The values that are kept between runs, in one INI file that is replaced whole at each save.
class KeyValueStore : public Ambient<KeyValueStore> {
public:
    /// A file that cannot be read counts as empty.
    explicit KeyValueStore(const QString& path);

    bool has(const QString& key) const { return settings_.contains(key); }

    QString text(const QString& key, const QString& fallback = {}) const;
    qint64 whole(const QString& key, qint64 fallback = 0) const;
    double real(const QString& key, double fallback = 0) const;

    void setText(const QString& key, const QString& value);
    void setWhole(const QString& key, qint64 value);
    void setReal(const QString& key, double value);

    void remove(const QString& key) { settings_.remove(key); }
    void clear() { settings_.clear(); }
    void flush();

private:
    QSettings settings_;
};

inline KeyValueStore& store() {
    return KeyValueStore::instance();
}
