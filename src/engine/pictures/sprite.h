#pragma once

#include <QImage>
#include <QMetaType>

/// A picture that can be shown: the app's own vector art, or pixels that were downloaded, picked or painted.
/// Cheap to copy. The default one is no picture.
class Sprite {
    Q_GADGET

public:
    Sprite() = default;
    explicit Sprite(QImage pixels) : pixels_(std::move(pixels)) {}

    /// Art is named by its path below src/, such as "lobby/art/bell.svg".
    static Sprite fromArt(const QString& path);
    /// Decodes PNG or JPEG bytes. Anything else, and a picture of absurd dimensions, gives no picture.
    static Sprite decode(const QByteArray& bytes);

    explicit operator bool() const { return !artPath_.isEmpty() || !pixels_.isNull(); }
    bool operator==(const Sprite& other) const { return key() == other.key(); }

    /// The art's file name without folder and ending; "" for pixels.
    QString name() const { return artPath_.section('/', -1).section('.', 0, 0); }
    const QString& artPath() const { return artPath_; }
    /// Tells this picture from every other.
    QString key() const { return artPath_.isEmpty() ? QString::number(pixels_.cacheKey()) : artPath_; }

    QSizeF size() const;
    /// Paints the whole picture, stretched over `area`. Any thread may call it.
    void paint(QPainter& painter, const QRectF& area) const;
    /// The picture at its own size.
    QImage toImage() const;

private:
    QString artPath_;
    QImage pixels_;
};

QByteArray encodePng(const QImage& image);
