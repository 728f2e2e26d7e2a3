#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// Watches the platform's reachability flag and reports each change. It sends no request.
class InternetMonitor : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline Event<> OnInternetLost;
    static inline Event<> OnInternetRestored;

private:
    void onStart() override;
    void onUpdate() override;

    bool hasInternet = true;
};

/// The ping display, which only hides its label.
class PingManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Node, label)

    void onEnable() override { label->setActive(false); }
};
