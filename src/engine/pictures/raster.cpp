#include "engine/pictures/raster.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qsizetype cacheBytes = qsizetype{12} * 1024 * 1024;

void multiply(QImage& image, QRgb tint) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::transform(line, line + image.width(), line, [tint](QRgb pixel) {
            return qRgba(qRed(pixel) * qRed(tint) / 255, qGreen(pixel) * qGreen(tint) / 255,
                         qBlue(pixel) * qBlue(tint) / 255, qAlpha(pixel));
        });
    }
}

void eraseCorners(QPainter& painter, const QRectF& area, double radius) {
    QPainterPath outside;
    outside.addRect(area.adjusted(-1, -1, 1, 1));
    outside.addRoundedRect(area, radius, radius);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(outside, Qt::black);
}

QImage paint(const RasterRequest& request) {
    QImage image(request.size, request.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(request.opaque ? Qt::black : Qt::transparent);

    const QRectF whole = image.rect();
    QRectF area = whole;
    if (request.crop) {
        area.setSize(request.sprite.size().scaled(whole.size(), Qt::KeepAspectRatioByExpanding));
        area.moveCenter(whole.center());
    }
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    request.sprite.paint(painter, area);
    if (request.cornerRadius > 0)
        eraseCorners(painter, whole, request.cornerRadius);
    painter.end();

    if (request.tint.rgb() != qRgb(255, 255, 255))
        multiply(image, request.tint.rgb());
    return image;
}

} // namespace

QImage rasterize(const RasterRequest& request) {
    static QCache<QString, QImage> cache(cacheBytes);
    const QString key =
        request.sprite.key() + QString::asprintf(" %dx%d %d %x %g %d", request.size.width(),
                                                 request.size.height(), request.crop, request.tint.rgb(),
                                                 request.cornerRadius, request.opaque);
    if (const QImage* cached = cache[key])
        return *cached;
    QImage image = paint(request);
    cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}
