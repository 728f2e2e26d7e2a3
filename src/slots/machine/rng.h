/*
 * Draws a stop position for each reel strip. RNG keeps its own copy of the strips and replaces the
 * whole set of stops at each Update, using either the engine's generator or its own twister. The
 * constructor makes the first draw, so stops can be read at once.
 */
#pragma once

#include "engine/core/random.h"

#include <QList>

#include <random>
#include <vector>

/// A reel's strip, as symbol ids.
struct ReelData {
    QList<int> symbOrder;

    int Length() const { return static_cast<int>(symbOrder.size()); }
};

/// A Mersenne Twister with dice. The machines draw from the engine's generator instead.
class RandomMT {
public:
    explicit RandomMT(std::uint32_t seed = 4357) : twister_(seed) {}

    /// Both bounds included.
    int RandomRange(int low, int high) { return std::uniform_int_distribution(low, high)(twister_); }
    // Two dice with six faces give 2 to 12; a count of 0 or less gives 0.
    int RollDice(int faces, int count = 1) {
        int sum = 0;
        for (int i = 0; i < count; ++i)
            sum += RandomRange(1, faces);
        return sum;
    }
    int HeadsOrTails() { return RandomRange(0, 1); }
    int D6(int count = 1) { return RollDice(6, count); }
    int D8(int count = 1) { return RollDice(8, count); }
    int D10(int count = 1) { return RollDice(10, count); }
    int D12(int count = 1) { return RollDice(12, count); }
    int D20(int count = 1) { return RollDice(20, count); }
    int D25(int count = 1) { return RollDice(25, count); }

private:
    std::mt19937 twister_;
};

enum class RNGType { Loom, MersenneTwister };

/// Holds the next stop position of every reel, each drawn uniformly.
class RNG {
public:
    RNG(RNGType rngType, std::vector<ReelData> reelsData)
        : rngType(rngType), reelsData(std::move(reelsData)) {
        // Called from the body, when randomMT, the member declared last, is already built.
        Update();
    }

    // Each strip needs at least one symbol, since the highest index drawn is its length minus 1.
    void Update() {
        randSymb.clear();
        for (const ReelData& reel : reelsData)
            randSymb.push_back(rngType == RNGType::Loom ? Random::below(reel.Length())
                                                        : randomMT.RandomRange(0, reel.Length() - 1));
    }
    // Refers to the vector that Update refills; a caller whose stops must stay put takes a copy,
    // as RotateSlots does.
    const std::vector<int>& GetRandSymbols() const { return randSymb; }

private:
    RNGType rngType;
    std::vector<ReelData> reelsData;
    std::vector<int> randSymb;
    RandomMT randomMT;
};
