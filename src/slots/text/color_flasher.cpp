/*
 * Pulses the colour or the opacity of labels and pictures and puts both back afterwards. The
 * constructor saves each node's state, and both kinds of flashing go through run, which restores
 * that state before it starts a new pulse. FlashColorComponent builds its flasher on start, so its
 * calls do nothing before then.
 */
#include "slots/text/color_flasher.h"

#include "engine/ui/label.h"
#include "engine/ui/picture.h"

ColorFlasher::ColorFlasher(QObject* owner, const RefList<Node>& renderers, double period)
    : owner_(owner), period(period) {
    for (const Ref<Node>& renderer : renderers) {
        if (renderer)
            saved_.push_back({renderer, renderer->property("color"), renderer->opacity()});
    }
}

void ColorFlasher::Flashing(QColor from, QColor to) {
    run([=](const Saved& saved, double k) {
        saved.renderer->setProperty("color", TweenExt::mixed(from, to, k));
    });
}

void ColorFlasher::FlashingAlpha() {
    // Scales the saved opacity, so a node at 0.5 shows 0.25 when k is 0.5.
    run([](const Saved& saved, double k) { saved.renderer->setOpacity(saved.opacity * k); });
}

void ColorFlasher::run(std::function<void(const Saved&, double)> apply) {
    Cancel();
    // The pulse holds its own copy of the list and checks each node on every update, since a node
    // may go while it flashes.
    TweenExt::pulse(owner_, period, [all = saved_, apply](double k) {
        for (const Saved& saved : all) {
            if (saved.renderer)
                apply(saved, k);
        }
    });
}

void ColorFlasher::Cancel() {
    // Comes before the restoring, or an update could undo it. Unrelated tweens of the same owner
    // end too.
    SimpleTween::ForceCancel(owner_);
    for (const Saved& saved : saved_) {
        if (saved.renderer) {
            saved.renderer->setProperty("color", saved.color);
            saved.renderer->setOpacity(saved.opacity);
        }
    }
}

void FlashColorComponent::onStart() {
    flasher_.emplace(this, graphicsOf(*node(), flashChildren), period);
    if (flashAtStart)
        StartFlashing();
}

void FlashColorComponent::StartFlashing() {
    if (flasher_)
        flasher_->Flashing(fromColor, toColor);
}

void FlashColorComponent::Cancel() {
    if (flasher_)
        flasher_->Cancel();
}

RefList<Node> graphicsOf(Node& node, bool withChildren) {
    RefList<Node> graphics = withChildren ? node.findAll<Node>() : RefList<Node>{&node};
    std::erase_if(graphics,
                  [](Node* found) { return !qobject_cast<Label*>(found) && !qobject_cast<Picture*>(found); });
    return graphics;
}
