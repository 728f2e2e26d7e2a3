#pragma once

#include "engine/core/failure.h"

#include <QPointer>

#include <functional>
#include <vector>

/// A list of handlers, each of which lasts as long as its owner and runs as a failure boundary of its own.
template <class... Args>
class Event {
public:
    void add(QObject* owner, std::function<void(Args...)> handler) {
        std::erase_if(handlers_, [](const Handler& entry) { return !entry.owner; });
        handlers_.push_back({owner, std::move(handler)});
    }

    void remove(const QObject* owner) {
        std::erase_if(handlers_, [owner](const Handler& entry) { return entry.owner == owner; });
    }

    void raise(Args... args) const {
        // A copy, because a handler may add or remove handlers.
        for (const Handler& entry : std::vector(handlers_)) {
            if (entry.owner)
                guarded([&] { entry.run(args...); });
        }
    }

private:
    struct Handler {
        QPointer<QObject> owner;
        std::function<void(Args...)> run;
    };
    std::vector<Handler> handlers_;
};
