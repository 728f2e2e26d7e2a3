#pragma once

#include "foundation/config/configuration.h"
#include "tests/support/app_driver.h"
#include "tests/support/printers.h"

#include <gmock/gmock.h>

#include <array>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// The fixture of every test that starts the app. Any warning of Qt or QML fails the test.
/// Set PARLOUR_TEST_LOG to see the app's log.
class AppTest : public testing::Test, public AppDriver {
protected:
    void TearDown() override {
        quitApp();
        warnings.removeDuplicates();
        EXPECT_THAT(warnings, IsEmpty());
    }

    /// Taps, and waits for a pop-up to finish growing or shrinking.
    void tapAndWait(const QString& name) {
        tap(name);
        advance(0.4s);
    }
};

/// Both ways of pressing, for a test that runs by mouse and by finger.
inline constexpr std::array bothPointers{AppDriver::Pointer::Mouse, AppDriver::Pointer::Finger};

/// "ByMouse" or "ByFinger", for the name of a run or a trace.
inline std::string pointerName(AppDriver::Pointer by) {
    return by == AppDriver::Pointer::Finger ? "ByFinger" : "ByMouse";
}

/// Taps in one place as a hurried player gives them: how many, and how far apart.
struct TapBurst {
    int taps = 3;
    Seconds apart = 0.1s;
};

/// "3Taps100msApart", for the name of a run.
inline std::string burstName(TapBurst burst) {
    return std::to_string(burst.taps) + "Taps" +
           std::to_string(std::chrono::round<std::chrono::milliseconds>(burst.apart).count()) + "msApart";
}

/// Bursts that outlast the time a pop-up takes to grow, as a quick player's do: four taps about 0.1 s apart,
/// three about 0.15 s, two about 0.3 s.
inline constexpr TapBurst fourQuickTaps{.taps = 4, .apart = 0.11s};
inline constexpr TapBurst threeQuickTaps{.taps = 3, .apart = 0.17s};
inline constexpr TapBurst twoQuickTaps{.taps = 2, .apart = 0.35s};

inline void PrintTo(TapBurst burst, std::ostream* out) {
    *out << burstName(burst);
}

/// Names each run of a test that takes the pointer alone.
inline std::string nameOfPointer(const testing::TestParamInfo<AppDriver::Pointer>& info) {
    return pointerName(info.param);
}

/// Names each run of a test that takes a scene's name.
inline std::string nameOfParameter(const testing::TestParamInfo<QString>& info) {
    return info.param.toStdString();
}

/// The text of the QR code in a picture; "" when a scanner finds none.
QString scanQrCode(const QImage& picture);
