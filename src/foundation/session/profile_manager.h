#pragma once

#include "engine/scene/single_instance.h"

/// What the lobby remembers from one visit to the next.
class ProfileManager : public Component, private SingleInstance<ProfileManager> {
    Q_OBJECT
    QML_ELEMENT
    friend class SingleInstance<ProfileManager>;

public:
    static ProfileManager& instance() { return Instance(); }

    bool ludoloaded = false;

private:
    void onCreate() override { claimInstance(); }
};
