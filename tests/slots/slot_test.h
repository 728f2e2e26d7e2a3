#pragma once

#include "foundation/text/money.h"
#include "slots/bonus/global_timer.h"
#include "slots/controls/slot_player.h"
#include "slots/gui/gui_controller.h"
#include "slots/machine/slot_controller.h"
#include "tests/support/lobby_test.h"

#include <QTest>

/// Symbol ids, row by row from the top, as they stand on the screen.
using Window = std::vector<std::vector<int>>;

namespace Fruit {
enum { cherry, lemon, orange, grapes, melon, bell, seven };
inline const Window nothing{{1, 2, 3}, {4, 5, 1}, {2, 3, 4}};
inline const Window melonLine{{1, 2, 3}, {4, 4, 4}, {2, 3, 5}};
/// A big win.
inline const Window sevenLine{{1, 2, 3}, {6, 6, 6}, {2, 3, 5}};
} // namespace Fruit

/// For tests that play a slot machine.
class SlotTest : public LobbyTest {
protected:
    SlotTest() { frameTime = 0.05s; }

    void TearDown() override {
        AppTest::TearDown();
        EXPECT_THAT(log.filter("Step failed"), IsEmpty());
    }

    /// Opens a machine whose daily reward has been collected.
    void openMachine(const QString& name) {
        if (scene_.isEmpty()) {
            signIn();
            store().setText(Key::wallet, "1000.25");
        }
        if (!GlobalTimer::Exist("dailyreward"))
            GlobalTimer("dailyreward", {.days = 1});
        openScene(scene_ = name);
        step();
    }

    /// Makes a scene of a snippet that may use the slot module.
    Node& openSlotQml(const QString& qml) { return openQml("import Parlour.Slots\n" + qml); }

    SlotController& machine() { return *SlotController::CurrentSlot; }
    SlotControls& controls() { return *machine().controls; }
    static QString wallet() { return store().text(Key::wallet); }

    /// Makes every spin from now on end on this window.
    void rig(const Window& window) {
        for (std::size_t i = 0; const Ref<SlotGroupBehavior>& reel : machine().reels()) {
            reel->symbOrder = {window[2][i], window[1][i], window[0][i], 1, 2, 3};
            reel->simulate = true;
            ++i;
        }
    }

    /// What the pictures under the window positions show.
    Window windowOnScreen() {
        Window window(3);
        for (const Ref<SlotGroupBehavior>& reel : machine().reels()) {
            for (const Ref<RayCaster>& caster : reel->RayCasters()) {
                const auto& icons = machine().slotIcons;
                const auto icon = std::ranges::find(icons, caster->GetSymbol()->GetSprite().artPath(),
                                                    [](SlotIcon* each) { return each->iconSprite; });
                window[caster->ID].push_back(static_cast<int>(icon - icons.begin()));
            }
        }
        return window;
    }

    void waitForReels() {
        bool stopped = false;
        QObject listener;
        machine().EndSpinEvent.add(&listener, [&stopped] { stopped = true; });
        advanceUntil([&stopped] { return stopped; }, 30s);
    }

    void spinTo(const Window& window) {
        rig(window);
        tap("spin");
        waitForReels();
    }

    int spinsMade() const { return static_cast<int>(log.filter("Spins count from game start").size()); }

    /// Moves the pointer that `pressDownAt` put down.
    void dragTo(QPoint to) {
        if (pointer == Pointer::Finger) {
            fingerMove(0, to);
            // Qt holds a finger's move back until the next frame, to join it with any that follow.
            render();
            return;
        }
        render();
        QTest::mouseMove(Stage::instance().window(), to);
        settle();
    }

    /// Presses at one point, moves to another while down, and lifts there.
    void slide(QPoint from, QPoint to) {
        pressDownAt(from);
        dragTo(to);
        liftUpAt(to);
    }

private:
    QString scene_;
};
