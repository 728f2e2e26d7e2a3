#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/time/seconds.h"
#include "engine/time/task.h"

#include <memory>

/// Opens and closes pop-up panels over the scene's dimming backdrop, the node named "Blackin", and knows
/// which pop-ups are on screen.
class PopUpUtil {
public:
    PopUpUtil() = delete;

    static constexpr Seconds growTime = 0.3s;
    static constexpr Seconds shrinkTime = 0.2s;

    static void ButtonClick(Node& panel);
    /// A closing panel takes no taps, and closing it again changes nothing.
    static void ButtonCancel(Node& panel);

    /// Counts a pop-up that is shown by other means, over a shade of its own, for as long as it is shown.
    static void noteShown(Node& popUp);

    /// Whether a panel that was opened here is still shown and not being closed.
    static bool isAnyOpen();
    /// Whether any pop-up is on screen: one opened here, or one noted as shown.
    static bool isAnyShown();

    /// A place in the line of pop-ups that open by themselves, on a reply, a timer or a first visit. Dropping
    /// it leaves the line.
    using Place = std::shared_ptr<void>;
    [[nodiscard]] static Place takePlace();
    /// Resumes once those before `place` in the line have opened or left it and no pop-up is shown. The
    /// pop-up is to be opened at once, before the place is dropped, so that the next one waits for it.
    static Task turnOf(Place place);
};

/// Has the pop-up that carries it counted as shown whenever it is, for one shown without PopUpUtil.
class ShownPopUp : public Component {
    Q_OBJECT
    QML_ELEMENT

private:
    void onEnable() override { PopUpUtil::noteShown(*node()); }
};
