/*
 * Serves pictures by file name from three folders that share one set of names. A request looks
 * among the uploads in the database first and then among the built-in SVG art, which is drawn as
 * PNG on first use and kept in memory. Other services store the names given out here and leave the
 * fetching to the client.
 */
#include "sandbox/pictures.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QUuid>

namespace sandbox {
namespace {

/// Empty when there is no such art.
QByteArray drawnArt(const QString& fileName) {
    static QHash<QString, QByteArray> drawn;
    // The part before the first dot picks the art: "welcome.png" leads to
    // ":/sandbox/art/welcome.svg".
    const QString source = ":/sandbox/art/" + fileName.section('.', 0, 0) + ".svg";
    if (!drawn.contains(source) && QFile::exists(source)) {
        QSvgRenderer art(source);
        // The pixels start out undefined and the format has no transparency, so the art has to
        // cover its whole area.
        QImage image(art.defaultSize(), QImage::Format_RGB32);
        QPainter painter(&image);
        art.render(&painter);
        QBuffer png;
        image.save(&png, "png", 85);
        drawn.insert(source, png.data());
    }
    return drawn.value(source);
}

} // namespace

Pictures::Pictures(Sandbox& sandbox) : db_(sandbox.db) {
    for (const char* folder : {"/data/post/*", "/uploads/banner/*", "/uploads/images/*"})
        sandbox.get(folder, [this](const Request& request) { return serve(request.path.section('/', -1)); });
}

QStringList Pictures::avatars() {
    QStringList names;
    for (int number = 1; number <= 8; ++number)
        names << QStringLiteral("avatar_%1.png").arg(number);
    return names;
}

QJsonArray Pictures::bots() {
    const QStringList names{"Arjun", "Meera", "Kabir", "Tara", "Rohan", "Isha", "Dev", "Naina"};
    QJsonArray bots;
    // The avatar is taken by the same index, so there may be no more names than avatars. Coins
    // come from a formula and stay the same between calls: for i = 4, 31676 % 30000 is 1676, which
    // gives "4076".
    for (int i = 0; i < names.size(); ++i) {
        bots.append(QJsonObject{{"id", QString::number(i + 1)},
                                {"name", names[i]},
                                {"gender", i % 2 ? "f" : "m"},
                                {"coin", QString::number(2400 + (i * 7919) % 30000)},
                                {"avatar", avatars()[i]}});
    }
    return bots;
}

// Decodes the text only to test it and stores the Base64 as it came. The random name keeps equal
// pictures apart.
QString Pictures::upload(const QString& base64) {
    if (QImage::fromData(QByteArray::fromBase64(base64.toLatin1())).isNull())
        return "";
    const QString name = QUuid::createUuid().toString(QUuid::Id128) + ".png";
    db_.add("uploads", {{"name", name}, {"base64", base64}});
    return name;
}

Response Pictures::serve(const QString& fileName) {
    const Row* uploaded = db_.find("uploads", {{"name", fileName}});
    const QByteArray bytes =
        uploaded ? QByteArray::fromBase64((*uploaded)["base64"].toLatin1()) : drawnArt(fileName);
    return bytes.isEmpty() ? Response::error(404) : Response{.contentType = "image/png", .body = bytes};
}

} // namespace sandbox
