#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

namespace foundation {

/// Folds one hash into a running seed. Written out because callers rely on the exact results, and
/// Boost's own step differs between releases.
constexpr std::uint64_t combineHash(std::uint64_t seed, std::uint64_t hash) noexcept {
    constexpr std::uint64_t multiplier = 0xC6A4A7935BD1E995;
    hash *= multiplier;
    hash ^= hash >> 47;
    hash *= multiplier;
    return (seed ^ hash) * multiplier + 0xE6546B64;
}

/// Integers and enumerations hash to their sign-extended value, everything else by `std::hash`.
template <class T>
std::uint64_t hashOf(const T& value) {
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
    else
        return std::hash<T>{}(value);
}

} // namespace foundation
