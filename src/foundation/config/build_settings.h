#pragma once

#include <QString>

/// The values that are chosen per build, in the CMake cache.
struct BuildSettings {
    QString baseUrl;
    QString baseSocketUrl;
    QString applicationKey;
    QString productName;
    QString whatsAppShareUrl;
    QString telegramShareUrl;
    QString telegramPackage;
    QString version;

    /// The build's values, with the environment's in place of the first three where it has any.
    static BuildSettings fromEnvironment();

    /// One line on the first setting that is missing or malformed; "" when all are sound.
    QString problem() const;
};
