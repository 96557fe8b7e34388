/*
 * Declares UUID parsing and formatting, and a hasher that reads the 16 bytes as two 64-bit halves
 * and combines them.
 */
#pragma once

#include "platform/foundation/Boost.hpp"
#include "platform/foundation/Hash.hpp"

#include <cstring>
#include <string>
#include <string_view>

namespace qz::zero {

/// The canonical form: 8-4-4-4-12 hexadecimal digits. Either case is read, lower case is written.
ksboost::optional<ksboost::uuids::uuid> parseUuid(std::string_view text) noexcept;
std::string formatUuid(const ksboost::uuids::uuid& id);

namespace services::hashers {

// Declared only, so hashing a type without a specialization fails to compile.
template <class T, class = void>
struct QZ0Hasher;

template <>
struct QZ0Hasher<ksboost::uuids::uuid, void> {
    std::size_t operator()(const ksboost::uuids::uuid& id) const noexcept {
        std::uint64_t halves[2];
        std::memcpy(halves, id.data, sizeof halves);
        const auto hash = foundation::combineHash(foundation::combineHash(0, halves[0]), halves[1]);
        // Folds the upper 32 bits into the lower ones, which alone decide a remainder such as hash
        // % 1024.
        return hash ^ (hash >> 32);
    }
};

} // namespace services::hashers

using UuidHasher = services::hashers::QZ0Hasher<ksboost::uuids::uuid, void>;

} // namespace qz::zero
