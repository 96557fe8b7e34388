#pragma once

#include <string>
#include <string_view>

namespace fl::i18n {

/// Both conversions raise `std::invalid_argument` for malformed text.
std::string ustring_to_utf8(std::u16string_view text);
std::u16string utf8_to_ustring(std::string_view text);

/// For diagnostics, which must come out whatever they quote: malformed parts become U+FFFD.
std::string printable(std::u16string_view text);
std::u16string printable(std::string_view text);

} // namespace fl::i18n
