/*
 * Finds the pattern of a message and fills in its arguments. One process-wide `Catalogs` object
 * holds the global locale and the texts added at run time. `findPattern` copies the pattern out
 * under the lock, and `get_message` then substitutes without holding it.
 */
#include "platform/foundation/MessageCatalog.hpp"

#include "platform/foundation/EnglishTexts.hpp"
#include "platform/foundation/NeverDestroyed.hpp"
#include "platform/foundation/Text.hpp"

#include <map>
#include <mutex>
#include <tuple>

namespace fl::i18n {
namespace {

using resource_core::BaseMsgID;

struct Catalogs {
    using Key = std::tuple<std::string, std::string, std::string>; // locale, catalogue, key

    // Guards both fields below. It is not recursive, so a function that holds it must not call
    // another that takes it.
    std::mutex mutex;
    KsLocale globalLocale;
    // The transparent comparator lets `findPattern` search with a tuple of references instead of
    // building three strings.
    std::map<Key, std::u16string, std::less<>> texts;
};

std::u16string findPattern(const BaseMsgID& id, const KsLocale& locale) {
    auto& catalogs = foundation::processWide<Catalogs>();
    const std::lock_guard lock(catalogs.mutex);
    // For locale "de" the added texts are tried under "de", then "en", and only then the shipped
    // ones, so an added "en" text overrides its shipped counterpart.
    for (const std::string& name : {locale.name(), KsLocale().name()})
        if (const auto found = catalogs.texts.find(std::tie(name, id.catalog(), id.key()));
            found != catalogs.texts.end())
            return found->second;
    if (const auto shipped = englishText(id.catalog(), id.key()); !shipped.empty())
        return std::u16string(shipped);
    return printable(id.catalog() + ':' + id.key());
}

std::u16string toText(const BaseMsgID::Argument& argument) {
    if (const auto* number = std::get_if<std::int64_t>(&argument))
        return printable(std::to_string(*number));
    if (const auto* narrow = std::get_if<std::string>(&argument))
        return printable(*narrow);
    return std::get<std::u16string>(argument);
}

} // namespace

KsLocale KsLocale::global() {
    auto& catalogs = foundation::processWide<Catalogs>();
    const std::lock_guard lock(catalogs.mutex);
    return catalogs.globalLocale;
}

void KsLocale::setGlobal(KsLocale locale) {
    auto& catalogs = foundation::processWide<Catalogs>();
    const std::lock_guard lock(catalogs.mutex);
    catalogs.globalLocale = std::move(locale);
}

std::u16string MessageCatalog::get_message(const BaseMsgID& id, const KsLocale& locale) {
    const std::u16string pattern = findPattern(id, locale);
    std::u16string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A placeholder is exactly a brace, one character and a brace. A character below '0' gives
        // a negative difference, which becomes a huge position and fails the range test.
        const bool braced = pattern[i] == u'{' && i + 2 < pattern.size() && pattern[i + 2] == u'}';
        const auto position = braced ? static_cast<std::size_t>(pattern[i + 1] - u'0') : pattern.npos;
        // With two arguments `{1}` is replaced, while `{7}` and `{x}` are copied as they stand.
        // Inserted text is not scanned again, so braces inside an argument survive.
        if (position < id.arguments().size()) {
            text += toText(id.arguments()[position]);
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

void MessageCatalog::set_message(std::string_view catalog, std::string_view key, const KsLocale& locale,
                                 std::u16string text) {
    auto& catalogs = foundation::processWide<Catalogs>();
    const std::lock_guard lock(catalogs.mutex);
    catalogs.texts.insert_or_assign(Catalogs::Key(locale.name(), catalog, key), std::move(text));
}

} // namespace fl::i18n
