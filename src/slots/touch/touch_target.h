#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

class TouchPadMessageTarget;

/// One touch, from the press to the release. Screen positions are the window's.
struct TouchPadEventArgs {
    /// The first target that was pressed.
    QPointer<Component> firstSelected;
    /// The targets under the finger, topmost first.
    std::vector<QPointer<Component>> hits;
    QPointF touchPos;
    QPointF WorldPos;
    /// The movement since the last report.
    QPointF DragDirection;
    QPointF LastDragDirection;
    /// (1, 0) when the last drag was mostly horizontal, else (0, 1).
    QPointF PriorAxe;

    Node* GetIconDrag() const;
};

/// Receives the touch pad's messages. The bounds of its node are its collider.
class TouchPadMessageTarget : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// What a drag that begins here carries.
    SCENE_REF(Node, dataIcon)

public:
    using TouchEvent = Event<const TouchPadEventArgs&>;

    Node* GetDataIcon() const { return dataIcon; }
    Node* GetGameObject() const { return node(); }

    TouchEvent PointerDownEvent, DragBeginEvent, DragEnterEvent, DragExitEvent, DragDropEvent, PointerUpEvent,
        DragEvent;
    /// The touch that lay here was cancelled before its release, as a change of screen began: nothing
    /// follows it.
    TouchEvent PointerCancelEvent;
};

inline Node* TouchPadEventArgs::GetIconDrag() const {
    const auto* target = qobject_cast<TouchPadMessageTarget*>(firstSelected);
    return target ? target->GetDataIcon() : nullptr;
}
