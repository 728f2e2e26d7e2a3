#pragma once

/// Counts 1 to 100 and then from 0 again. Added to a drawing order, it puts newer things over older ones.
class SortingStep {
public:
    int GetNextAddSortingOrder() {
        return AddSortingOrder = AddSortingOrder < highest ? AddSortingOrder + 1 : 0;
    }

private:
    static constexpr int highest = 100;
    int AddSortingOrder = 0;
};
