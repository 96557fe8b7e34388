#pragma once

#include <string_view>

namespace fl::i18n {

/// The English text that ships for a message; empty when there is none.
std::u16string_view englishText(std::string_view catalog, std::string_view key) noexcept;

} // namespace fl::i18n
