#pragma once

#include "engine/core/ambient.h"

#include <QString>

/// Encrypts the secrets that are kept between runs, under a key held by the platform's secure key store.
/// Where there is none, the key lives in a file that only its owner can read.
class SecretBox : public Ambient<SecretBox> {
public:
    SecretBox(const QString& dataDir, bool useKeyStore);

    QString seal(const QString& secret) const;
    /// "" when the text was not sealed with this key.
    QString open(const QString& sealed) const;

private:
    QByteArray key_;
};
