#pragma once

#include "engine/pictures/sprite.h"

#include <QColor>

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

/// Equal requests share one image for as long as it is in the cache.
QImage rasterize(const RasterRequest& request);
