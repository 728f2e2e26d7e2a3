#pragma once

#include "engine/scene/component.h"
#include "engine/ui/slider.h"

/// The splash: fills its bar, then opens the lobby or the login screen. It waits for no request.
class LoadingManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Slider, slider)
    SCENE_VALUE(double, duration, 2)

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    Task fillBar();

    Seconds startTime{};
    double startValue = 0;
    double targetValue = 1;
};
