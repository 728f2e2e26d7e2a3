#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"

/// The lobby's settings panel: the music and sound toggles, the legal pages, and the buttons' click.
class SettingManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Toggle, musicToggle)
    SCENE_REF(Toggle, soundToggle)
    SCENE_REF_AS(Button, PrivacyButton, privacyButton)
    SCENE_REF_AS(Button, TurmsConditionButton, turmsConditionButton)
    SCENE_LIST_AS(Button, AllHomeScreenButtons, allHomeScreenButtons)

public:
    Q_INVOKABLE void OnClickPrivacyAndPolicy();
    Q_INVOKABLE void OpenTermsCondition();
    Q_INVOKABLE void openwebview(const QString& url);
    void AssignALLButtons() { std::erase(AllHomeScreenButtons, nullptr); }

private:
    void onCreate() override;
    void onEnable() override;
};
