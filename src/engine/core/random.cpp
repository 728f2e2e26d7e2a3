/*
 * Draws every number from one shared generator, made at first use; seeding it again with the same
 * value repeats the sequence.
 */
#include "engine/core/random.h"

#include "engine/core/failure.h"

#include <QRandomGenerator>

#include <random>

namespace {

std::mt19937_64& generator() {
    static std::mt19937_64 generator(QRandomGenerator::system()->generate64());
    return generator;
}

} // namespace

void Random::seed(std::uint64_t value) {
    generator().seed(value);
}

int Random::below(int count) {
    if (count <= 0)
        throw Failure("There is nothing to draw from");
    // Both bounds are inclusive, hence the -1: a count of 6 draws 0 to 5.
    return std::uniform_int_distribution(0, count - 1)(generator());
}

double Random::between(double low, double high) {
    return low + (high - low) * std::uniform_real_distribution(0.0, 1.0)(generator());
}
