#pragma once

#include "foundation/scenes/loading_popup.h"

#include <QQmlComponent>

/// Opens the loading window in the current scene's GUI frame, and gives a frame to a scene that has none.
/// The window ends with that scene.
class GuiLoadingPopup : public LoadingPopupSource {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQmlComponent, windowPrefab)
    SCENE_REF(QQmlComponent, framePrefab)

public:
    std::unique_ptr<LoadingPopup> ShowPopUp() override;
};
