#pragma once

#include "engine/scene/node.h"

/// A window onto content that can be dragged. Its look is ScrollView.qml.
class ScrollView : public Node {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScrollViewBase)

public:
    using Node::Node;

    /// 0 is the top and 1 the bottom.
    void setVerticalPosition(double position) { Q_EMIT verticalPositionRequested(position); }

Q_SIGNALS:
    void verticalPositionRequested(double position);
};
