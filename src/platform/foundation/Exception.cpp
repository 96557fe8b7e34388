/*
 * Composes the text of an exception only when it is asked for. `what` calls the virtual
 * `ToUstringImpl`, turns the result into UTF-8 and caches it; for a message exception that path
 * leads to the catalogue, in the locale that is global at the first call.
 */
#include "platform/foundation/Exception.hpp"

#include "platform/foundation/MessageCatalog.hpp"
#include "platform/foundation/Text.hpp"

namespace foundation::core::except {

IException::~IException() noexcept = default;

const char* IException::what() const noexcept {
    // Composing allocates, and nothing may escape a noexcept function, so running out of memory
    // yields a literal that needs no allocation.
    try {
        if (text_.empty())
            text_ = fl::i18n::printable(ToUstringImpl());
        return text_.c_str();
    } catch (const std::bad_alloc&) {
        return "Out of memory.";
    }
}

std::u16string IException::convert_str(const std::u16string& text) const {
    return text;
}

// Reads the bytes as UTF-8; malformed parts are replaced rather than raised.
std::u16string IException::convert_str(const std::string& text) const {
    return fl::i18n::printable(text);
}

std::u16string IUserException::ToUstringImpl() const {
    return convert_str(GetUnicodeMessageTxt());
}

std::u16string IMsgIDException::GetUnicodeMessageTxt() const {
    return fl::i18n::MessageCatalog::get_message(GetBaseMsgIDObj(), fl::i18n::KsLocale::global());
}

std::string IMsgIDException::get_error_id(const resource_core::BaseMsgID& id) {
    return id.catalog() + ':' + id.key();
}

const char* detail::bad_alloc_impl::what() const noexcept {
    return internal_.what();
}

ksboost::exception_detail::clone_impl<detail::bad_alloc_impl> bad_alloc() {
    return ksboost::exception_detail::clone_impl<detail::bad_alloc_impl>(detail::bad_alloc_impl());
}

} // namespace foundation::core::except
