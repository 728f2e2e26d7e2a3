/*
 * Carries out three one-shot scene actions: recolouring graphics after an optional wait, moving a
 * node to the persistent layer, and instantiating a prefab.
 */
#include "slots/text/scene_helpers.h"

#include "engine/scene/stage.h"
#include "engine/scene/world.h"
#include "slots/text/color_flasher.h"

Task ImageHelper::paint(Seconds delay, bool withChildren) {
    if (delay > Seconds::zero())
        co_await wait(delay);
    // The graphics and the colour are read after the wait, not at the call.
    for (Node* graphic : graphicsOf(*node(), withChildren))
        graphic->setProperty("color", color);
}

void DontDestroyObj::keep(Node& node) {
    node.moveUnder(Stage::instance().persistentLayer());
}

void TemplateInstantiator::Instantiate() {
    guarded([this] { instantiate(*prefab, *node()); });
}
