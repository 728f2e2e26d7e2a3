/*
 * Measures, decodes and paints sprites, which are either SVG art from the app's resources or an
 * image in memory. A path in artPath_ marks the first kind, and size(), paint() and toImage()
 * branch on it. Art is read only when it is measured or painted, while foreign bytes are decoded
 * at once by decode(), which checks their dimensions before it reads any pixels.
 */
#include "engine/pictures/sprite.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace {

constexpr int maxSide = 16384;
constexpr qint64 maxPixels = 64'000'000;
// A camera's photo is kept no larger than any screen shows it.
constexpr int maxKeptSide = 2048;

/// Reads only the opening tag, since the whole drawing is parsed later and elsewhere.
QSizeF viewBoxSize(const QString& artPath) {
    QFile file(":/" + artPath);
    if (!file.open(QIODevice::ReadOnly))
        qWarning("There is no art %s", qUtf8Printable(artPath));
    QXmlStreamReader xml(&file);
    xml.readNextStartElement();
    // "0 0 24 32" gives 24 x 32. The numbers must be parted by single spaces; with no viewBox the
    // size is 0 x 0.
    const QStringList box = xml.attributes().value("viewBox").toString().split(' ');
    return {box.value(2).toDouble(), box.value(3).toDouble()};
}

} // namespace

Sprite Sprite::fromArt(const QString& path) {
    Sprite sprite;
    sprite.artPath_ = path;
    return sprite;
}

Sprite Sprite::decode(const QByteArray& bytes) {
    // Named outright, so that a stranger's bytes never reach any other decoder.
    const char* format = bytes.startsWith("\x89PNG")    ? "png"
                         : bytes.startsWith("\xff\xd8") ? "jpeg"
                                                        : nullptr;
    if (!format)
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    // Turns a photo upright as its metadata says. The size read below is the one before turning,
    // but the limits treat both sides alike.
    reader.setAutoTransform(true);

    const QSize size = reader.size();
    const int longSide = std::max(size.width(), size.height());
    // An unreadable header gives an invalid size, which counts as empty. 10000 x 7000 passes the
    // limit for a side, but not the one for pixels.
    if (size.isEmpty() || longSide > maxSide || qint64{size.width()} * size.height() > maxPixels)
        return {};
    // 6000 x 4000 is read as 2048 x 1365. A strip of 16000 x 4 would shrink to a height of 0, so
    // each side is kept at 1 or more.
    if (longSide > maxKeptSide)
        reader.setScaledSize(size.scaled(maxKeptSide, maxKeptSide, Qt::KeepAspectRatio).expandedTo({1, 1}));
    // If reading fails, the image is null and the sprite is no picture.
    return Sprite(reader.read());
}

QSizeF Sprite::size() const {
    if (artPath_.isEmpty())
        return pixels_.size();
    // Each drawing is opened once for its size. The table has no lock, so size() and toImage(),
    // unlike paint(), must not run on several threads at once.
    static QHash<QString, QSizeF> sizes;
    if (!sizes.contains(artPath_))
        sizes.insert(artPath_, viewBoxSize(artPath_));
    return sizes[artPath_];
}

void Sprite::paint(QPainter& painter, const QRectF& area) const {
    if (!artPath_.isEmpty()) {
        // Each call has a renderer of its own, so threads that paint the same art share none.
        QSvgRenderer(":/" + artPath_).render(&painter, area);
    } else if (area.width() < pixels_.width()) {
        // The painter's own scaling skips pixels when it shrinks.
        const QSize size = area.size().toSize().expandedTo({1, 1});
        painter.drawImage(area, pixels_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    } else {
        painter.drawImage(area, pixels_);
    }
}

QImage Sprite::toImage() const {
    if (artPath_.isEmpty())
        return pixels_;
    QImage image(size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, image.rect());
    return image;
}

QByteArray encodePng(const QImage& image) {
    QBuffer buffer;
    // save() opens the buffer by itself. A null image leaves the result empty.
    image.save(&buffer, "png");
    return buffer.data();
}
