/*
 * Links the buttons and sliders of a scene to the sound master. Requests go out through
 * withMaster, which drops them when there is no master. State comes back through the master's
 * events, which SoundGUIController::onStart passes on as its own signals.
 */
#include "slots/sound/sound_controls.h"

#include "slots/gui/pop_ups_controller.h"

namespace {

void withMaster(const std::function<void(SoundMaster&)>& act) {
    if (SoundMaster::hasInstance())
        act(SoundMaster::Instance());
}

} // namespace

void ButtonClickSound::onStart() {
    node()->find<Button>()->onTap(this, [this] { ClickSound(); });
}

void PlaySound::PlayClip() {
    withMaster([](SoundMaster& master) { master.SoundPlayClick(0); });
}

void StartMusic::onStart() {
    // An empty name leaves the current music alone instead of replacing it with nothing.
    if (!startClip.isEmpty())
        withMaster([this](SoundMaster& master) { master.SetMusicAndPlay(startClip); });
}

void SoundGUIController::onStart() {
    SoundMaster& master = SoundMaster::Instance();
    // Subscribes to a change and then emits the present value once, so listeners that are already
    // connected get the state without waiting for a change.
    const auto forward = [this]<class Value>(Event<Value>& change, void (SoundGUIController::*signal)(Value),
                                             Value now) {
        change.add(this, [this, signal](Value value) { (this->*signal)(value); });
        (this->*signal)(now);
    };
    forward(master.ChangeSoundOnEvent, &SoundGUIController::soundOnEvent, master.SoundOn);
    forward(master.ChangeMusicOnEvent, &SoundGUIController::musicOnEvent, master.MusicOn);
    forward(master.ChangeVolumeEvent, &SoundGUIController::volumeEvent, master.Volume);
    forward(master.ChangeVolumeMusicEvent, &SoundGUIController::musicVolumeEvent, master.VolumeMusic);
}

void SoundGUIController::ToggleSound() {
    withMaster([](SoundMaster& master) { master.SetSound(!master.SoundOn); });
}

void SoundGUIController::ToggleMusik() {
    withMaster([](SoundMaster& master) { master.SetMusic(!master.MusicOn); });
}

void SoundGUIController::SetVolume(double volume) {
    withMaster([volume](SoundMaster& master) { master.SetVolume(volume); });
}

void SoundGUIController::SetMusicVolume(double volume) {
    withMaster([volume](SoundMaster& master) { master.SetVolumeMusic(volume); });
}

// Does not call the base version, so the button's look is set only by refresh: once at the start
// and again after each tap.
void GUIMusicSoundButtonBehavior::onStart() {
    node()->find<Button>()->onTap(this, [this] {
        soundOrMusic == Sound ? ToggleSound() : ToggleMusik();
        refresh();
    });
    refresh();
}

void GUIMusicSoundButtonBehavior::refresh() {
    // Reads the master instead of assuming that the tap flipped the switch. The master's setters
    // are empty, so a tap leaves the shown state as it was.
    const bool isOn =
        soundOrMusic == Sound ? SoundMaster::Instance().SoundOn : SoundMaster::Instance().MusicOn;
    PopUpsController::SetImageSprite(icon, Sprite::fromArt(isOn ? iconSpriteOn : iconSpriteOff));
    PopUpsController::SetImageSprite(face, Sprite::fromArt(isOn ? buttonSpriteOn : buttonSpriteOff));
    PopUpsController::SetTextString(label, isOn ? textOn : textOff);
}

void VolumeController::onStart() {
    if (volumeSlider)
        connect(this, &SoundGUIController::volumeEvent, volumeSlider, &PSlider::SetFillAmount);
    if (musicSlider)
        connect(this, &SoundGUIController::musicVolumeEvent, musicSlider, &PSlider::SetFillAmount);
    // Must come last: the base emits the current volumes at once, and a slider connected after
    // that would miss them.
    SoundGUIController::onStart();
}
