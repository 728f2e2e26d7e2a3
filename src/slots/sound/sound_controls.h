#pragma once

#include "engine/ui/label.h"
#include "slots/gui/p_slider.h"
#include "slots/sound/sound_master.h"

// Small components round the sound master; declare them after it. Its setters change nothing, so the
// switches and sliders here only show its state.

/// Goes on a button.
class ButtonClickSound : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void ClickSound() { SoundMaster::click(); }

private:
    void onStart() override;
};

class PlaySound : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void PlayClip();
};

class StartSound : public PlaySound {
    Q_OBJECT
    QML_ELEMENT

    void onStart() override { PlayClip(); }
};

class StartMusic : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QString, startClip, {})

    void onStart() override;
};

/// Hands the master's state and its changes to the scene.
class SoundGUIController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void ToggleSound();
    Q_INVOKABLE void ToggleMusik();
    Q_INVOKABLE void SetVolume(double volume);
    Q_INVOKABLE void SetMusicVolume(double volume);

Q_SIGNALS:
    void soundOnEvent(bool isOn);
    void musicOnEvent(bool isOn);
    void volumeEvent(double volume);
    void musicVolumeEvent(double volume);

protected:
    void onStart() override;
};

/// Goes on a button that stands for the sound or the music switch.
class GUIMusicSoundButtonBehavior : public SoundGUIController {
    Q_OBJECT
    QML_ELEMENT

public:
    enum SoundOrMusic { Sound, Music };
    Q_ENUM(SoundOrMusic)

private:
    SCENE_VALUE(SoundOrMusic, soundOrMusic, Sound)
    SCENE_REF(Picture, icon)
    SCENE_REF(Picture, face)
    SCENE_REF(Label, label)
    SCENE_VALUE(QString, iconSpriteOn, {})
    SCENE_VALUE(QString, iconSpriteOff, {})
    SCENE_VALUE(QString, buttonSpriteOn, {})
    SCENE_VALUE(QString, buttonSpriteOff, {})
    SCENE_VALUE(QString, textOn, {})
    SCENE_VALUE(QString, textOff, {})

    void onStart() override;
    void refresh();
};

class VolumeController : public SoundGUIController {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(PSlider, volumeSlider)
    SCENE_REF(PSlider, musicSlider)

public:
    Q_INVOKABLE void VolumePlus_Click() { SetVolume(shown(volumeSlider) + step); }
    Q_INVOKABLE void VolumeMinus_Click() { SetVolume(shown(volumeSlider) - step); }
    Q_INVOKABLE void MusicPlus_Click() { SetMusicVolume(shown(musicSlider) + step); }
    Q_INVOKABLE void MusicMinus_Click() { SetMusicVolume(shown(musicSlider) - step); }

private:
    static constexpr double step = 0.1;
    static double shown(const PSlider* slider) { return slider ? slider->FillAmount() : 0; }

    void onStart() override;
};
