/*
 * Draws a sprite in two stages: `updatePolish` obtains a raster at the size in screen pixels, and
 * `updatePaintNode` hands its pixels to the scene graph. A change of sprite, look, size or pixel
 * scale starts from the first stage. A change of the fill amount needs only the second, since it
 * merely cuts the finished raster. Textures are shared through a table of weak references, and the
 * nodes keep them alive.
 */
#include "engine/ui/picture.h"

#include "engine/pictures/raster.h"
#include "engine/scene/stage.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace {

constexpr int maxRasterSide = 4096;

/// Pictures that show the same pixels share one texture, which goes with the last of them.
std::shared_ptr<QSGTexture> sharedTexture(QQuickWindow& window, const QImage& image) {
    thread_local QHash<qint64, std::weak_ptr<QSGTexture>> textures;
    if (auto texture = textures.value(image.cacheKey()).lock())
        return texture;

    // Expired entries are cleared whenever a texture has to be made, so the table does not grow
    // with each image ever shown.
    textures.removeIf([](const auto& entry) { return entry.value().expired(); });
    std::shared_ptr<QSGTexture> texture(
        window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
    textures.insert(image.cacheKey(), texture);
    return texture;
}

// Holds a share of the texture, because the image node only borrows it.
struct PictureNode : QSGNode {
    QSGImageNode* image = nullptr;
    std::shared_ptr<QSGTexture> texture;
};

} // namespace

Picture::Picture(QQuickItem* parent) : Node(parent) {
    setFlag(ItemHasContents);
    for (const auto changed : {&Picture::spriteChanged, &Picture::fitChanged, &Picture::colorChanged,
                               &Picture::radiusChanged, &Picture::resolutionChanged, &Picture::opaqueChanged})
        connect(this, changed, this, &QQuickItem::polish);
    connect(this, &Picture::fillAmountChanged, this, &QQuickItem::update);
    connect(&Stage::instance(), &Stage::pixelScaleChanged, this, &QQuickItem::polish);
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
    Node::geometryChange(now, before);
    if (now.size() != before.size())
        polish();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
    Node::itemChange(change, data);
    // `updatePolish` makes no raster for a hidden picture, so one that appears without a raster
    // has to be polished again.
    if (change == ItemVisibleHasChanged && data.boolValue && !raster_)
        polish();
}

QRectF Picture::paintedArea() const {
    QRectF area = boundingRect();
    if (fit() == Contain) {
        // A sprite of 100 by 50 in an item of 200 by 200 is painted at 200 by 100, and centring
        // puts its top at 50.
        area.setSize(sprite().size().scaled(size(), Qt::KeepAspectRatio));
        area.moveCenter(boundingRect().center());
    }
    return area;
}

void Picture::updatePolish() {
    raster_ = {};
    if (isVisible() && sprite() && !size().isEmpty()) {
        const double scale = Stage::instance().pixelScale() * resolution();
        const QSize pixels = (paintedArea().size() * scale).toSize();
        raster_ = Raster::of({.sprite = sprite(),
                              .size = pixels.expandedTo({1, 1}).boundedTo({maxRasterSide, maxRasterSide}),
                              .crop = fit() == Cover,
                              .tint = color(),
                              .cornerRadius = radius() * scale,
                              .opaque = opaque()});
    }
    update();
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const double fill = std::min(fillAmount(), 1.0);
    if (!raster_ || fill <= 0) {
        // The old node is ours to delete when none is returned in its place.
        delete old;
        return nullptr;
    }

    auto* node = old ? static_cast<PictureNode*>(old) : new PictureNode;
    const bool isNew = !node->image;
    if (isNew)
        node->image = window()->createImageNode();

    const QImage& pixels = raster_->pixels();
    auto texture = sharedTexture(*window(), pixels);
    // The new texture is set before the node's old share is given up, so the image node is not
    // left pointing at a freed texture.
    node->image->setTexture(texture.get());
    node->texture = std::move(texture);

    QRectF area = paintedArea();
    area.setWidth(area.width() * fill);
    node->image->setRect(area);
    // The source is cut by the same share as the area, so the picture is cropped and not squeezed:
    // a fill of 0.25 shows 100 of 400 columns.
    node->image->setSourceRect(0, 0, pixels.width() * fill, pixels.height());
    node->image->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    if (isNew)
        node->appendChildNode(node->image);
    return node;
}
