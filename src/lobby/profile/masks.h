#pragma once

#include <QString>

/// "9876****10", or "Invalid Mobile Number" unless the text is ten characters long.
QString MaskMobile(const QString& mobile);

/// Stars the second half of the local part: "ash***@example.com". A text with no at sign gives "".
QString MaskEmail(const QString& email);

bool IsEmailValid(const QString& email);
