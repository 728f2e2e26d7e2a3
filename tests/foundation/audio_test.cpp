/*
 * Checks sound in two ways. With a loopback output it measures the loudness of the rendered
 * samples, for the music and then for each effect file. Without a device it checks that the list
 * of playing sounds still shrinks as the clock advances.
 */
#include "tests/support/app_test.h"

#include "foundation/audio/audio_manager.h"

#include <QMetaProperty>

namespace {

int loudest(Seconds span) {
    int peak = 0;
    // Widening to int lets the lowest sample, -32768, count as a peak of 32768.
    for (const qint16 sample : AudioDevice::instance().render(span))
        peak = std::max(peak, std::abs(int{sample}));
    return peak;
}

using Audio = AppTest;

TEST_F(Audio, TheMusicAndEveryNamedEffectCanBeHeard) {
    audio = AudioDevice::Output::Loopback;
    launch();
    step();
    AudioManager& manager = AudioManager::_instance();
    EXPECT_GT(loudest(1s), 1000);
    manager.switchMusic(false);

    int effects = 0;
    for (int i = 0; i < AudioManager::staticMetaObject.propertyCount(); ++i) {
        const QString file = AudioManager::staticMetaObject.property(i).read(&manager).toString();
        // File names are recognised by their dot; other properties are skipped.
        if (!file.contains('.'))
            continue;
        ++effects;
        // Renders away what is left of the previous effect, so that the peak below belongs to this
        // one.
        loudest(0.2s);
        EXPECT_LT(loudest(0.1s), 10);
        manager.PlayEffect(file);
        EXPECT_GT(loudest(0.7s), 1000) << file.toStdString();
        manager.StopEffect();
    }
    EXPECT_EQ(effects, 18);
}

TEST_F(Audio, WithNoDeviceSoundsStillEndOnTime) {
    launch();
    step();
    AudioManager& manager = AudioManager::_instance();
    manager.PlayWheelRotate();
    manager.PlayRouletteWheelSound();
    manager.PlayZestChip();
    manager.PlayEffect("missing.wav");
    EXPECT_TRUE(logged("Error loading audio file: "));
    manager.StopSoundByClipName(manager.Wheel_rotate);
    advance(4s);
    // The stopped, finished and missing sounds are all gone by now.
    EXPECT_THAT(manager.playing(), ElementsAre("background.mp3", "WheelStartRoulette.wav"));
    advance(1.5s);
    EXPECT_THAT(manager.playing(), ElementsAre("background.mp3"));
}

} // namespace
