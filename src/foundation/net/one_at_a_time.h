#pragma once

#include <memory>

/// Lets one request that moves money or claims a reward be under way at a time, whatever the taps that ask
/// for it.
class OneAtATime {
public:
    using Turn = std::shared_ptr<void>;

    /// Gives no turn while an earlier one is still held.
    [[nodiscard]] Turn take() {
        if (!current_.expired())
            return nullptr;
        Turn turn = std::make_shared<bool>();
        current_ = turn;
        return turn;
    }

    /// Stops waiting for the turn that is held: its request may never be answered.
    void reset() { current_.reset(); }

private:
    std::weak_ptr<void> current_;
};
