#pragma once

#include "engine/scene/single_instance.h"
#include "slots/gui/gui_controller.h"
#include "slots/sound/sound_master.h"

/// What a scene can bind to the events of its pay lines and scatters.
class SlotEvents : public Component, public SingleInstance<SlotEvents> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQmlComponent, chestsPrefab)

public:
    // These three only sound.
    Q_INVOKABLE void AddLevelProgress_100() { SoundMaster::click(); }
    Q_INVOKABLE void AddLevelProgress_50() { SoundMaster::click(); }
    Q_INVOKABLE void ShowFortuneWheel(bool = false) { SoundMaster::click(); }

    Q_INVOKABLE void ShowChestMiniGame() {
        guarded([this] { PopUpsController::CreateWindow(chestsPrefab); });
    }

private:
    void onCreate() override { claimInstance(); }
};
