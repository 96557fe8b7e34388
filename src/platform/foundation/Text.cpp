/*
 * Converts between UTF-8 and UTF-16, strictly or leniently. The unchecked library conversions rely
 * on well-formed input, so the strict functions validate first and throw, while the `printable`
 * overloads mend the text first and then reuse the strict ones.
 */
#include "platform/foundation/Text.hpp"

#include <utf8.h>

#include <iterator>
#include <stdexcept>

namespace fl::i18n {
namespace {

/// The position of the first surrogate at or after `from` that lacks its partner.
std::size_t findLoneSurrogate(std::u16string_view text, std::size_t from = 0) {
    // The mask keeps the top six bits, which tell leads (D800 to DBFF) from trails (DC00 to DFFF):
    // 0xD83D masks to 0xD800.
    const auto isLead = [](char16_t unit) { return (unit & 0xFC00) == 0xD800; };
    const auto isTrail = [](char16_t unit) { return (unit & 0xFC00) == 0xDC00; };
    for (std::size_t i = from; i < text.size(); ++i) {
        // Steps over the trail of a complete pair, which would otherwise be reported as lone on
        // the next round. D83D DE00 passes, but DE00 D83D is reported at 0.
        if (isLead(text[i]) && i + 1 < text.size() && isTrail(text[i + 1]))
            ++i;
        else if (isLead(text[i]) || isTrail(text[i]))
            return i;
    }
    return text.npos;
}

[[noreturn]] void raiseMalformed(const std::string& encoding, std::size_t position) {
    throw std::invalid_argument("The text is not valid " + encoding + " at position " +
                                std::to_string(position) + ".");
}

} // namespace

std::string ustring_to_utf8(std::u16string_view text) {
    if (const auto position = findLoneSurrogate(text); position != text.npos)
        raiseMalformed("UTF-16", position);
    std::string result;
    utf8::unchecked::utf16to8(text.begin(), text.end(), std::back_inserter(result));
    return result;
}

std::u16string utf8_to_ustring(std::string_view text) {
    if (const auto bad = utf8::find_invalid(text.begin(), text.end()); bad != text.end())
        raiseMalformed("UTF-8", bad - text.begin());
    std::u16string result;
    // Enough for any input: one to three bytes become one unit, and four bytes become two.
    result.reserve(text.size());
    utf8::unchecked::utf8to16(text.begin(), text.end(), std::back_inserter(result));
    return result;
}

std::string printable(std::u16string_view text) {
    std::u16string mended(text);
    // The search can resume at the mended position, since everything before it has been checked
    // and U+FFFD is no surrogate.
    for (auto at = findLoneSurrogate(mended); at != mended.npos; at = findLoneSurrogate(mended, at))
        mended[at] = u'\uFFFD';
    return ustring_to_utf8(mended);
}

std::u16string printable(std::string_view text) {
    std::string mended;
    utf8::unchecked::replace_invalid(text.begin(), text.end(), std::back_inserter(mended));
    return utf8_to_ustring(mended);
}

} // namespace fl::i18n
