/*
 * Converts UUIDs from and to text; parsing is strict and answers none for malformed input, while
 * formatting is left to Boost.
 */
#include "platform/model/Uuid.hpp"

#include <boost/uuid/uuid_io.hpp>

#include <charconv>

namespace qz::zero {

ksboost::optional<ksboost::uuids::uuid> parseUuid(std::string_view text) noexcept {
    if (text.size() != 36)
        return ksboost::none;
    ksboost::uuids::uuid id;
    const char* next = text.data();
    for (std::size_t byte = 0; byte < id.size(); ++byte, next += 2) {
        // Dashes precede bytes 4, 6, 8 and 10, which are text positions 8, 13, 18 and 23.
        const bool startsGroup = byte == 4 || byte == 6 || byte == 8 || byte == 10;
        if (startsGroup && *next++ != '-')
            return ksboost::none;
        // Fewer than two hex digits, as in "4g", stop from_chars early, here at next + 1.
        if (std::from_chars(next, next + 2, id.data[byte], 16).ptr != next + 2)
            return ksboost::none;
    }
    return id;
}

std::string formatUuid(const ksboost::uuids::uuid& id) {
    return ksboost::uuids::to_string(id);
}

} // namespace qz::zero
