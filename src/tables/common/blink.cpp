#include "tables/common/blink.h"

#include "engine/time/frame_clock.h"

Task blink(RefList<Node> nodes, int times, Seconds beat) {
    // Against one start, so that the frames lost in each beat do not add up.
    const Seconds start = FrameClock::instance().now();
    for (int beats = 1; beats <= 2 * times; ++beats) {
        for (const Ref<Node>& node : nodes)
            node->setActive(beats % 2 == 1);
        co_await wait(start + beats * beat - FrameClock::instance().now());
    }
}

Task showFor(Ref<Node> node, Seconds duration) {
    node->setActive(true);
    co_await wait(duration);
    node->setActive(false);
}
