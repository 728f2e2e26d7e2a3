#pragma once

#include <cstdint>
#include <iterator>

/// Uniform random numbers, seeded by the system unless a test seeds them.
namespace Random {

void seed(std::uint64_t value);

/// A whole number from 0 up to, but not including, `count`. Fails when there is none.
int below(int count);

double between(double low, double high);

template <class List>
decltype(auto) pick(const List& list) {
    return list.at(below(static_cast<int>(std::size(list))));
}

} // namespace Random
