#pragma once

#include "platform/model/Uuid.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

namespace qz::zero {

/// A counting filter over identifiers. It never denies one that was added more often than removed,
/// provided that nothing is removed that was not added. A counter that fills up stays full.
class SaturatedBloomFilter {
public:
    void add(const ksboost::uuids::uuid& id) noexcept {
        for (const std::size_t cell : cellsOf(id))
            if (counters_[cell] != saturated)
                ++counters_[cell];
    }

    void remove(const ksboost::uuids::uuid& id) noexcept {
        for (const std::size_t cell : cellsOf(id))
            if (counters_[cell] != saturated && counters_[cell] != 0)
                --counters_[cell];
    }

    bool contains(const ksboost::uuids::uuid& id) const noexcept {
        return std::ranges::all_of(cellsOf(id), [&](std::size_t cell) { return counters_[cell] != 0; });
    }

private:
    static constexpr std::size_t cellCount = 1024;
    static constexpr std::uint8_t saturated = 255;

    static std::array<std::size_t, 3> cellsOf(const ksboost::uuids::uuid& id) noexcept {
        const std::size_t hash = UuidHasher{}(id);
        return {hash % cellCount, (hash >> 20) % cellCount, (hash >> 40) % cellCount};
    }

    std::array<std::uint8_t, cellCount> counters_{};
};

} // namespace qz::zero
