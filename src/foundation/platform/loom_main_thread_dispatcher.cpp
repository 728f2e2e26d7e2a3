#include "foundation/platform/loom_main_thread_dispatcher.h"

#include <deque>
#include <mutex>

namespace {

std::mutex queueLock;
std::deque<std::function<void()>> executionQueue;

std::function<void()> takeNext() {
    const std::scoped_lock lock(queueLock);
    if (executionQueue.empty())
        return {};
    auto action = std::move(executionQueue.front());
    executionQueue.pop_front();
    return action;
}

} // namespace

void LoomMainThreadDispatcher::Enqueue(std::function<void()> action) {
    const std::scoped_lock lock(queueLock);
    executionQueue.push_back(std::move(action));
}

void LoomMainThreadDispatcher::onUpdate() {
    while (const auto action = takeNext())
        guarded(action);
}
