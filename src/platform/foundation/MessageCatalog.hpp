#pragma once

#include "platform/foundation/MessageId.hpp"

#include <string>
#include <string_view>

namespace fl::i18n {

/// Selects the language of catalogue texts. The process starts in English ("en").
class KsLocale {
public:
    explicit KsLocale(std::string name = "en") : name_(std::move(name)) {}

    static KsLocale global();
    static void setGlobal(KsLocale locale);

    const std::string& name() const noexcept { return name_; }

private:
    std::string name_;
};

/// The texts of all catalogues. Safe to use from several threads.
class MessageCatalog {
public:
    MessageCatalog() = delete;

    /// The message's text with `{0}`, `{1}`, ... replaced by its arguments. Falls back to English,
    /// and then to "catalogue:key".
    static std::u16string get_message(const resource_core::BaseMsgID& id, const KsLocale& locale);

    /// Adds or replaces one text.
    static void set_message(std::string_view catalog, std::string_view key, const KsLocale& locale,
                            std::u16string text);
};

} // namespace fl::i18n
