/*
 * Grows a panel when it is enabled and shrinks panels away when they are disabled or closed. The
 * closing paths all go through `shrink`, which stops any running tween, holds input for a visible
 * panel, and hides the node only once the shrink has ended.
 */
#include "foundation/ui/open_popup.h"

#include "engine/scene/input_gate.h"
#include "engine/scene/stage.h"
#include "engine/time/tween.h"

namespace {

constexpr Seconds beat = 0.2s;

/// Shrinks `panel` to nothing, then runs `done`, which hides `leaving`. Input waits for it, as for any
/// pop-up, where the player can see it shrink.
void shrink(Node& panel, Node& leaving, QObject* owner, std::function<void()> done) {
    tween::killAll(&panel);
    // A panel that is not visible begins no change, so `change` may be null when the shrink
    // completes.
    auto change = panel.isVisible() ? InputGate::instance().beginShared(&leaving) : nullptr;
    // `done` hides the panel before the change ends, so input stays held until it is gone.
    tween::scale(&panel, 0, beat)
        .ease(Ease::InBack)
        .onComplete(owner, [done = std::move(done), change = std::move(change)] {
            done();
            if (change)
                change->end();
        });
}

} // namespace

void OpenPopup::StartAnimation() {
    tween::killAll(node());
    // At scale 0, a ScreenChange on it leaves the change to the growth, which holds input itself.
    node()->setUniformScale(0);
    tween::scale(node(), 1, beat)
        .delay(beat)
        .ease(Ease::OutBack)
        .onComplete(this, [change = InputGate::instance().beginShared()] { change->end(); });
}

void OpenPopup::onDisable() {
    Log::info("Root:" + root().name());
    // A growth cut short leaves a size in between; the shrink starts from full size instead.
    node()->setUniformScale(1);
    Node& leaving = Penal ? *Penal : root();
    shrink(*node(), leaving, this, [leaving = Ref(&leaving)] {
        if (leaving)
            leaving->setActive(false);
    });
}

void OpenPopup::ClosePanel(Node* panelToClose) {
    if (!panelToClose || !panelToClose->isActive())
        return;
    // The size comes back one beat after the panel is hidden, except on a node named "backpanel",
    // which stays at scale 0.
    shrink(*panelToClose, *panelToClose, this, [this, panel = Ref(panelToClose)] {
        panel->setActive(false);
        startStep(after(beat, [panel] {
            Log::info("RES_Check + back " + panel->name());
            if (panel->name() != "backpanel")
                panel->setUniformScale(1);
        }));
    });
}

void OpenPopup::OnCloseObject(Node* closing) {
    if (!closing)
        return;
    Log::info("Root:" + root().name());
    closing->setUniformScale(1);
    // Unlike `ClosePanel`, this restores the size as soon as the panel is hidden, whatever its
    // name.
    shrink(*closing, *closing, this, [panel = Ref<Node>(closing)] {
        panel->setActive(false);
        panel->setUniformScale(1);
    });
}

Node& OpenPopup::root() const {
    const auto isLayer = [](const Node& node) { return node.parentNode() == &Stage::instance(); };
    Ref<Node> top = node();
    // The panel must sit somewhere below the Stage, since the walk ends only at a node whose
    // parent is the Stage. A panel directly on it is its own root.
    while (!isLayer(*top->parentNode()))
        top = top->parentNode();
    return *top;
}
