#pragma once

#include <memory>

/// Lets one request that moves money, claims a reward or fetches a list be under way at a time, whatever the
/// taps that ask for it.
class OneAtATime {
public:
    /// Held for as long as the request is under way. An empty one is no turn.
    class Turn {
    public:
        Turn() = default;
        explicit operator bool() const { return token_ != nullptr; }
        void reset() { token_.reset(); }

    private:
        friend class OneAtATime;
        std::shared_ptr<bool> token_;
    };

    /// Gives no turn while an earlier one is still held.
    [[nodiscard]] Turn take() {
        Turn turn;
        if (!current_.expired())
            return turn;
        turn.token_ = std::make_shared<bool>();
        current_ = turn.token_;
        return turn;
    }

    /// Stops waiting for the turn that is held: its request may never be answered.
    void reset() { current_.reset(); }

private:
    std::weak_ptr<bool> current_;
};
