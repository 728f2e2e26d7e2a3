#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/time/seconds.h"
#include "engine/time/task.h"

#include <memory>

/// Opens and closes pop-up panels over the scene's dimming backdrop, the node named "Blackin", and knows
/// which pop-ups are on screen.
///
/// While any pop-up grows or shrinks, no input acts, on it or beneath it: no tap, no key on a button, no
/// Return in a field. A burst of taps or keys that opened or closed one meets nothing until it is at rest.
class PopUpUtil {
public:
    PopUpUtil() = delete;

    static constexpr Seconds growTime = 0.3s;
    static constexpr Seconds shrinkTime = 0.2s;

    static void ButtonClick(Node& panel);
    /// A closing panel takes no input, and closing it again changes nothing.
    static void ButtonCancel(Node& panel);

    /// A pop-up growing or shrinking, for as long as it is kept. Dropping it lets input act again at once;
    /// `end` lets it act once the frame that shows the pop-up at rest has been drawn, so that a tap that
    /// comes as the motion ends meets what the player saw.
    class Motion {
    public:
        Motion() = default;
        void end();

    private:
        friend class PopUpUtil;
        explicit Motion(std::shared_ptr<Node::InputHold> hold) : hold_(std::move(hold)) {}

        std::shared_ptr<Node::InputHold> hold_;
    };
    [[nodiscard]] static Motion growing();
    /// Takes the keyboard from the pop-up as well.
    [[nodiscard]] static Motion shrinking(Node& popUp);

    /// Counts a pop-up that is shown by other means, over a shade of its own, for as long as it is shown.
    static void noteShown(Node& popUp);

    /// Whether a panel that was opened here is still shown and not being closed.
    static bool isAnyOpen();
    /// Whether any pop-up is on screen: one opened here, or one noted as shown.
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

/// Has the pop-up that carries it counted as shown whenever it is, for one shown without PopUpUtil. Shown or
/// hidden at once, it holds input back as long as one that grows or shrinks, so that the rest of the burst
/// that opened or closed it meets nothing.
class ShownPopUp : public Component {
    Q_OBJECT
    QML_ELEMENT

private:
    void onEnable() override;
    void onDisable() override;
};
