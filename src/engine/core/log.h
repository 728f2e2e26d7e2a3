#pragma once

#include <QString>

/// The developers' debug log, written to standard error. It must never be given a secret or a reply body.
namespace Log {

inline constexpr auto category = "parlour";

void info(const QString& line);
void warning(const QString& line);
void error(const QString& line);

} // namespace Log
