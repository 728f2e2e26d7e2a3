/*
 * Sends each line to one Qt logging category at its own severity, with `noquote` keeping Qt from
 * quoting and escaping the text.
 */
#include "engine/core/log.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(logCategory, Log::category)
}

void Log::info(const QString& line) {
    qCInfo(logCategory).noquote() << line;
}

void Log::warning(const QString& line) {
    qCWarning(logCategory).noquote() << line;
}

void Log::error(const QString& line) {
    qCCritical(logCategory).noquote() << line;
}
