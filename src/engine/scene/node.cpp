/*
 * Turns centre-based, y-up placement into Qt's corner-based, y-down geometry and back. A position
 * that code sets is pinned, and `place` works the item's corner out anew from it when the node's
 * size, its parent or the parent's size changes. Scale and rotation leave the corner alone:
 * `updateTransform` flattens them into one matrix about the centre, which therefore also depends
 * on the size.
 */
#include "engine/scene/node.h"

#include "engine/scene/world.h"

#include <QMatrix4x4>

/// Carries a node's flattened scale and rotation.
class LocalTransform : public QQuickTransform {
public:
    using QQuickTransform::QQuickTransform;

    void set(const QTransform& transform) {
        matrix_ = QMatrix4x4(transform);
        matrix_.optimize();
        update();
    }
    void applyTo(QMatrix4x4* matrix) const override { *matrix *= matrix_; }

private:
    QMatrix4x4 matrix_;
};

namespace {

// Without an item the centre is the origin, so a node with no parent is placed relative to (0, 0).
QPointF centreOf(const QQuickItem* item) {
    return item ? QPointF(item->width() / 2, item->height() / 2) : QPointF();
}

QPointF flipped(QPointF point) {
    return {point.x(), -point.y()};
}

} // namespace

void Node::setActive(bool active) {
    if (std::exchange(active_, active) == active)
        return;
    setVisible(active);
    Q_EMIT activeChanged();
}

QPointF Node::localPosition() const {
    // With nothing pinned, the place is read back from wherever anchors or a layout put the item:
    // a 40×20 node at (100, 10) in a 200×100 parent gives (20, 30).
    return pinnedPosition_.value_or(flipped(position() + centreOf(this) - centreOf(parentItem())));
}

void Node::setLocalPosition(QPointF position) {
    const bool wasPinned = pinnedPosition_.has_value();
    pinnedPosition_ = position;
    if (!wasPinned)
        followParentSize();
    place();
    Q_EMIT placementChanged();
}

void Node::setLocalScale(QVector3D scale) {
    if (std::exchange(localScale_, scale) != scale)
        updateTransform();
}

void Node::setUniformScale(double scale) {
    setLocalScale(QVector3D(1, 1, 1) * static_cast<float>(scale));
}

void Node::setLocalRotation(QVector3D degrees) {
    if (std::exchange(localRotation_, degrees) != degrees)
        updateTransform();
}

void Node::setAngle(double degrees) {
    setLocalRotation({localRotation_.x(), localRotation_.y(), static_cast<float>(degrees)});
}

QPointF Node::localPositionOf(const QQuickItem& item) const {
    return localFromWindow(item.mapToScene(centreOf(&item)));
}

QPointF Node::localFromWindow(QPointF windowPoint) const {
    return flipped(mapFromScene(windowPoint) - centreOf(this));
}

void Node::moveUnder(QQuickItem& parent) {
    // Taken before the parent changes, since the mapping goes through the old one.
    const QPointF centre = mapToItem(&parent, centreOf(this));
    setParentItem(&parent);
    // The visual parent does not own the node; this makes the new parent delete it.
    setParent(&parent);
    setLocalPosition(flipped(centre - centreOf(&parent)));
}

void Node::destroy() {
    if (!std::exchange(doomed_, true))
        World::instance().destroyAtEndOfFrame(*this);
}

Ref<Node> Node::parentNode() const {
    for (QQuickItem* item = parentItem(); item; item = item->parentItem()) {
        if (auto* node = qobject_cast<Node*>(item))
            return node;
    }
    return nullptr;
}

void Node::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    // `place` may move the item and so re-enter here with the size unchanged; this return ends
    // that.
    if (now.size() == before.size())
        return;
    place();
    if (transform_)
        updateTransform();
}

void Node::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemParentHasChanged && pinnedPosition_) {
        followParentSize();
        place();
    }
}

void Node::visitTree(QQuickItem& item, const std::function<void(QObject&)>& visit) {
    visit(item);
    for (QObject* child : item.children()) {
        // Child items are left to the loop below, or those that are also owned by this item would
        // be visited twice.
        if (!child->isQuickItemType())
            visit(*child);
    }
    for (QQuickItem* child : item.childItems())
        visitTree(*child, visit);
}

void Node::followParentSize() {
    for (const auto& connection : parentSizeWatch_)
        disconnect(connection);
    if (const QQuickItem* parent = parentItem()) {
        parentSizeWatch_ = {connect(parent, &QQuickItem::widthChanged, this, &Node::place),
                            connect(parent, &QQuickItem::heightChanged, this, &Node::place)};
    }
}

void Node::place() {
    if (pinnedPosition_)
        setPosition(centreOf(parentItem()) + flipped(*pinnedPosition_) - centreOf(this));
}

void Node::updateTransform() {
    QMatrix4x4 space;
    // Each call multiplies on the right, so the last one acts on a point first: scale, then z, x
    // and y.
    space.rotate(localRotation_.y(), 0, 1, 0);
    space.rotate(localRotation_.x(), 1, 0, 0);
    space.rotate(localRotation_.z(), 0, 0, 1);
    space.scale(localScale_);

    // Dropping z flattens it; the two minus signs turn "y up" into Qt's "y down".
    const QTransform flat(space(0, 0), -space(1, 0), -space(0, 1), space(1, 1), 0, 0);
    const QPointF centre = centreOf(this);
    if (!transform_) {
        transform_ = new LocalTransform(this);
        transform_->appendToItem(this);
    }
    // Applied left to right: in a 40×20 node scaled by 2, the corner (0, 0) goes to (-20, -10),
    // (-40, -20), then (-20, -10).
    transform_->set(QTransform::fromTranslate(-centre.x(), -centre.y()) * flat *
                    QTransform::fromTranslate(centre.x(), centre.y()));
    Q_EMIT placementChanged();
}
