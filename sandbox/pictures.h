#pragma once

#include "sandbox/sandbox.h"

namespace sandbox {

/// The three picture folders: the sandbox's own art, drawn as PNG, and what players have uploaded.
class Pictures : public Service {
public:
    explicit Pictures(Sandbox& sandbox);

    /// The file names of the stock portraits.
    static QStringList avatars();
    /// Simulated players, each with "id", "name", "gender", "coin" and "avatar".
    static QJsonArray bots();

    /// Keeps a picture that came as Base64 text and gives its file name; "" when it is no picture.
    QString upload(const QString& base64);

private:
    Response serve(const QString& fileName);

    Database& db_;
};

} // namespace sandbox
