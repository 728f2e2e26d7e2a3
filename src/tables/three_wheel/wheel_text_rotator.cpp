/*
 * Lays a node's direct children out at equal angles on a circle, once, when the component starts.
 */
#include "tables/three_wheel/wheel_text_rotator.h"

#include <QtMath>

void WheelTextRotator::onStart() {
    RefList<Node> children = node()->findAll<Node>();
    std::erase_if(children, [this](const auto& child) { return child->parentItem() != node(); });

    for (std::size_t i = 0; i < children.size(); ++i) {
        // With 4 children the angles are 0, 90, 180 and 270 degrees.
        const double degrees = 360.0 * static_cast<double>(i) / static_cast<double>(children.size());
        const double radians = qDegreesToRadians(degrees);
        children[i]->setLocalPosition(center + radius * QPointF(std::cos(radians), std::sin(radians)));
        children[i]->setAngle(degrees + (faceCenter ? 90 : -90));
    }
}
