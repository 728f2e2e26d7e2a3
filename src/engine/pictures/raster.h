#pragma once

#include "engine/pictures/sprite.h"

#include <QColor>
#include <QSemaphore>

/// How a sprite is to be turned into pixels.
struct RasterRequest {
    Sprite sprite;
    QSize size;
    /// Fills the size without stretching, by cutting off what stands over.
    bool crop = false;
    /// Multiplies every pixel.
    QColor tint = Qt::white;
    double cornerRadius = 0;
    bool opaque = false;
};

/// A sprite's pixels. They are painted on Qt's thread pool, a large picture in several bands, so that all the
/// art of a new scene is painted side by side.
class Raster {
public:
    /// Returns at once. Equal requests share one raster for as long as it is in the cache.
    static std::shared_ptr<const Raster> of(const RasterRequest& request);

    /// Waits until they are painted.
    const QImage& pixels() const;

private:
    explicit Raster(const RasterRequest& request);

    void paintBand(int band) const;

    RasterRequest request_;
    /// Where the whole sprite lies, which is beyond the image's edges when it is cropped.
    QRectF area_;
    QImage image_;
    uchar* bits_;
    int bands_;
    mutable QSemaphore paintedBands_;
};
