#include "foundation/ui/open_popup.h"

#include "engine/scene/stage.h"
#include "engine/time/tween.h"

namespace {

constexpr Seconds beat = 0.2s;

Tween shrink(Node* panel) {
    tween::killAll(panel);
    return tween::scale(panel, 0, beat).ease(Ease::InBack);
}

} // namespace

void OpenPopup::StartAnimation() {
    tween::killAll(node());
    node()->setUniformScale(0);
    tween::scale(node(), 1, beat).delay(beat).ease(Ease::OutBack);
}

void OpenPopup::onDisable() {
    Log::info("Root:" + root().name());
    node()->setUniformScale(1);
    shrink(node()).onComplete(this, [this] { (Penal ? *Penal : root()).setActive(false); });
}

void OpenPopup::ClosePanel(Node* panelToClose) {
    if (!panelToClose || !panelToClose->isActive())
        return;
    shrink(panelToClose).onComplete(this, [this, panel = Ref(panelToClose)] {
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
    shrink(closing).onComplete(this, [panel = Ref<Node>(closing)] {
        panel->setActive(false);
        panel->setUniformScale(1);
    });
}

Node& OpenPopup::root() const {
    const auto isLayer = [](const Node& node) { return node.parentNode() == &Stage::instance(); };
    Ref<Node> top = node();
    while (!isLayer(*top->parentNode()))
        top = top->parentNode();
    return *top;
}
