/*
 * Keeps values as text in an INI file; numbers pass through text() and setText(), so they share
 * the check that skips unchanged writes.
 */
#include "engine/store/key_value_store.h"

#include "engine/core/log.h"

#include <QLocale>

#include <cmath>

KeyValueStore::KeyValueStore(const QString& path) : settings_(path, QSettings::IniFormat) {
    if (settings_.status() != QSettings::NoError)
        Log::warning("The stored settings could not all be read");
}

QString KeyValueStore::text(const QString& key, const QString& fallback) const {
    return settings_.value(key, fallback).toString();
}

qint64 KeyValueStore::whole(const QString& key, qint64 fallback) const {
    bool isNumber = false;
    // A missing key reads as empty text, which is no number and so gives the fallback, as does a
    // stored "1.5".
    const qint64 value = text(key).toLongLong(&isNumber);
    return isNumber ? value : fallback;
}

double KeyValueStore::real(const QString& key, double fallback) const {
    bool isNumber = false;
    const double value = text(key).toDouble(&isNumber);
    return isNumber && std::isfinite(value) ? value : fallback;
}

void KeyValueStore::setText(const QString& key, const QString& value) {
    // Every write makes QSettings save the file soon after, changed or not.
    if (!has(key) || text(key) != value)
        settings_.setValue(key, value);
}

void KeyValueStore::setWhole(const QString& key, qint64 value) {
    setText(key, QString::number(value));
}

void KeyValueStore::setReal(const QString& key, double value) {
    // The shortest text that reads back as the same double: 0.1 is stored as "0.1", and storing it
    // again compares equal.
    setText(key, QString::number(value, 'g', QLocale::FloatingPointShortest));
}

void KeyValueStore::flush() {
    settings_.sync();
    if (settings_.status() == QSettings::AccessError)
        Log::warning("The settings could not be saved");
}
