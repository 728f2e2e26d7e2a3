/*
 * Paints sprites into images on Qt's thread pool and shares the results through a cache. On a
 * miss, of() creates the raster, starts one job for each band and returns without waiting for
 * them. Each job paints its own rows of the one image and releases one permit of the semaphore;
 * pixels() waits for all the permits. The cache has no lock, so calls to of() must not overlap.
 */
#include "engine/pictures/raster.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>
#include <QThreadPool>

namespace {

constexpr qsizetype cacheBytes = qsizetype{8} * 1024 * 1024;
constexpr int pixelsPerBand = 150'000;
constexpr int mostBands = 6;

void multiply(QImage& image, QRgb tint) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::transform(line, line + image.width(), line, [tint](QRgb pixel) {
            // Red 200 under a tint of 128 becomes 200 * 128 / 255 = 100. Alpha stays, and as no
            // colour grows, premultiplied pixels remain valid.
            return qRgba(qRed(pixel) * qRed(tint) / 255, qGreen(pixel) * qGreen(tint) / 255,
                         qBlue(pixel) * qBlue(tint) / 255, qAlpha(pixel));
        });
    }
}

void eraseCorners(QPainter& painter, const QRectF& area, double radius) {
    // Under the path's odd-even filling the rounded rectangle is a hole in the larger one, so only
    // the corners and a margin of one pixel are filled. DestinationOut erases there; of the black
    // only its full alpha counts.
    QPainterPath outside;
    outside.addRect(area.adjusted(-1, -1, 1, 1));
    outside.addRoundedRect(area, radius, radius);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(outside, Qt::black);
}

int bandsFor(const RasterRequest& request) {
    // Each band would scale a photograph anew.
    if (request.sprite.artPath().isEmpty())
        return 1;
    // 1000 x 600 pixels make 4 bands; 100 x 100 would make 0 and gets 1; 2000 x 1000 would make 13
    // and gets 6.
    return std::clamp(request.size.width() * request.size.height() / pixelsPerBand, 1, mostBands);
}

QString keyOf(const RasterRequest& request) {
    // Whatever changes the pixels must be part of the key, or different requests would share a
    // raster.
    return request.sprite.key() + QString::asprintf(" %dx%d %d %x %g %d", request.size.width(),
                                                    request.size.height(), request.crop, request.tint.rgb(),
                                                    request.cornerRadius, request.opaque);
}

} // namespace

std::shared_ptr<const Raster> Raster::of(const RasterRequest& request) {
    using Shared = std::shared_ptr<const Raster>;
    static QCache<QString, Shared> cache(cacheBytes);
    const QString key = keyOf(request);
    if (const Shared* cached = cache[key])
        return *cached;

    Shared raster(new Raster(request));
    // Each job holds the raster, which therefore outlives its painting even if the cache and the
    // caller let go of it.
    for (int band = 0; band < raster->bands_; ++band)
        QThreadPool::globalInstance()->start([raster, band] { raster->paintBand(band); });
    // A raster keeps its sprite, and a downloaded one is often the larger of the two.
    const qsizetype spriteBytes =
        request.sprite.artPath().isEmpty() ? request.sprite.toImage().sizeInBytes() : 0;
    // The cache owns this pointer, not the raster. One that costs more than the whole cache is not
    // kept, but is still returned.
    cache.insert(key, new Shared(raster), raster->image_.sizeInBytes() + spriteBytes);
    return raster;
}

const QImage& Raster::pixels() const {
    // The permits are given back, so that later calls pass as well.
    paintedBands_.acquire(bands_);
    paintedBands_.release(bands_);
    return image_;
}

Raster::Raster(const RasterRequest& request)
    : request_(request),
      area_({}, request.size),
      image_(request.size, request.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied),
      bits_(image_.bits()),
      bands_(bandsFor(request)) {
    if (request.crop) {
        const QPointF centre = area_.center();
        // A 200 x 100 sprite cropped to 100 x 100 keeps its size and lies from x = -50 to 150.
        area_.setSize(request.sprite.size().scaled(area_.size(), Qt::KeepAspectRatioByExpanding));
        area_.moveCenter(centre);
    }
}

void Raster::paintBand(int band) const {
    // Neighbours compute their common edge alike, so no row is left out or painted twice: 100 rows
    // in 3 bands split at 33 and 66.
    const int top = image_.height() * band / bands_;
    const int bottom = image_.height() * (band + 1) / bands_;
    QImage rows(bits_ + top * image_.bytesPerLine(), image_.width(), bottom - top, image_.bytesPerLine(),
                image_.format());
    rows.fill(request_.opaque ? Qt::black : Qt::transparent);

    QPainter painter(&rows);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Each band paints the whole sprite, shifted up; its image cuts off the rest.
    painter.translate(0, -top);
    request_.sprite.paint(painter, area_);
    if (request_.cornerRadius > 0)
        eraseCorners(painter, image_.rect(), request_.cornerRadius);
    // The painter must be done with the rows before multiply() writes to them and before the
    // permit lets readers in.
    painter.end();

    if (request_.tint.rgb() != qRgb(255, 255, 255))
        multiply(rows, request_.tint.rgb());
    paintedBands_.release();
}
