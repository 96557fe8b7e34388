#pragma once

#include "platform/foundation/MessageCatalog.hpp"

namespace record_playback::params {
/// The one key that several enumerations use for "nothing".
using None = resource_core::Message<"record_playback:params", "None", 0>;
} // namespace record_playback::params

namespace KovVisual::detail {

/// The record block's text for a key, in the global locale. Never cached: the locale may change.
inline std::u16string catalogText(std::string_view key) {
    return fl::i18n::MessageCatalog::get_message(resource_core::BaseMsgID("record_playback:params", key, 0),
                                                 fl::i18n::KsLocale::global());
}

} // namespace KovVisual::detail
