#pragma once

#include "engine/scene/component.h"
#include "engine/scene/input_gate.h"
#include "engine/scene/node.h"
#include "engine/time/seconds.h"
#include "engine/time/task.h"

#include <memory>

/// Opens and closes pop-up panels over the scene's dimming backdrop, the node named "Blackin", and knows
/// which pop-ups are on screen. Each growth and shrink is a change of screen for the input gate.
class PopUpUtil {
public:
    PopUpUtil() = delete;

    static constexpr Seconds growTime = 0.3s;
    static constexpr Seconds shrinkTime = 0.2s;

    static void ButtonClick(Node& panel);
    /// A closing panel takes no input, and closing it again changes nothing.
    static void ButtonCancel(Node& panel);

    /// Whether a panel that was opened here is still shown and not being closed.
    static bool isAnyOpen();
    /// Whether any pop-up is on screen, as the input gate counts them: one opened here or shown otherwise.
    static bool isAnyShown();

    /// A place in the line of pop-ups that open by themselves, on a reply, a timer or a first visit. Dropping
    /// it leaves the line.
    class Place {
    public:
        Place() = default;

    private:
        friend class PopUpUtil;
        std::shared_ptr<bool> token_;
    };
    [[nodiscard]] static Place takePlace();
    /// Resumes once those before `place` in the line have opened or left it and no pop-up is shown; a place
    /// that is not in the line waits for the whole line. The pop-up is to be opened at once, before the place
    /// is dropped, so that the next one waits for it.
    static Task turnOf(Place place);
};
