#pragma once

#include "engine/scene/ref.h"

#include <QPointer>
#include <QQuickItem>
#include <QVector3D>

#include <memory>

class LocalTransform;

/// An object of a scene. Game code places it by its centre, relative to its parent's centre, with y up and
/// angles counter-clockwise; this class alone converts to Qt's ways. Anchors and layouts work as on any item.
/// Show and hide a node with `active`, never with `visible`.
class Node : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QPointF localPosition READ localPosition WRITE setLocalPosition NOTIFY placementChanged)
    Q_PROPERTY(QVector3D localScale READ localScale WRITE setLocalScale NOTIFY placementChanged)
    Q_PROPERTY(QVector3D localRotation READ localRotation WRITE setLocalRotation NOTIFY placementChanged)
    Q_PROPERTY(double uniformScale READ uniformScale WRITE setUniformScale NOTIFY placementChanged)
    Q_PROPERTY(double angle READ angle WRITE setAngle NOTIFY placementChanged)

public:
    explicit Node(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    QString name() const { return objectName(); }

    /// The node's own switch; `isVisible()` tells whether its ancestors are active too.
    bool isActive() const { return active_; }
    Q_INVOKABLE void setActive(bool active);

    QPointF localPosition() const;
    void setLocalPosition(QPointF position);

    QVector3D localScale() const { return localScale_; }
    void setLocalScale(QVector3D scale);
    double uniformScale() const { return localScale_.y(); }
    void setUniformScale(double scale);

    /// Degrees about x, y and z, applied z first, then x, then y, and flattened onto the screen.
    QVector3D localRotation() const { return localRotation_; }
    void setLocalRotation(QVector3D degrees);
    double angle() const { return localRotation_.z(); }
    void setAngle(double degrees);

    /// Among siblings, a higher order is drawn later.
    void setDrawingOrder(int order) { setZ(order); }

    /// Where the centre of `item` lies among this node's children.
    QPointF localPositionOf(const QQuickItem& item) const;
    /// A point of the window (a touch, for one) among this node's children.
    QPointF localFromWindow(QPointF windowPoint) const;

    /// Makes the node the last child of `parent`, keeping its place on screen.
    void moveUnder(QQuickItem& parent);

    /// Removes the node, and all below it, at the end of the frame.
    void destroy();
    bool isDoomed() const { return doomed_; }

    /// Every `T` (a kind of node or of component) on and below this node, in scene order.
    template <class T>
    RefList<T> findAll() {
        RefList<T> found;
        visitTree(*this, [&found](QObject& object) {
            if (auto* match = qobject_cast<T*>(&object))
                found.push_back(match);
        });
        return found;
    }

    /// The first `T` on or below this node, or none.
    template <class T>
    Ref<T> find() {
        const RefList<T> found = findAll<T>();
        return found.empty() ? nullptr : found.front();
    }

    /// The nearest node above this one.
    Ref<Node> parentNode() const;

Q_SIGNALS:
    void activeChanged();
    void placementChanged();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    static void visitTree(QQuickItem& item, const std::function<void(QObject&)>& visit);
    void followParentSize();
    void place();
    void updateTransform();

    bool active_ = true;
    bool doomed_ = false;
    std::optional<QPointF> pinnedPosition_;
    QVector3D localScale_{1, 1, 1};
    QVector3D localRotation_;
    LocalTransform* transform_ = nullptr;
    std::array<QMetaObject::Connection, 2> parentSizeWatch_;
};
