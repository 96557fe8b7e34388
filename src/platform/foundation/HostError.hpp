#pragma once

#include "platform/foundation/Exception.hpp"

namespace component_ZORBEL::catalog_class {

template <resource_core::Literal Key, std::uint32_t Count = 0>
using Message = resource_core::Message<"ZORBEL:class", Key, Count>;

using key_InvalidHandle = Message<"InvalidHandle">;
using key_NoSuchMember = Message<"NoSuchMember", 2>;       // member, class
using key_UndefinedClass = Message<"UndefinedClass", 1>;   // class
using key_WrongInputCount = Message<"WrongInputCount", 3>; // method, expected, given
using key_WrongValue = Message<"WrongValue", 2>;           // expected, given

} // namespace component_ZORBEL::catalog_class

namespace matrix {

/// Lets an embedding host raise its own error in place of ours. Returns the former handler.
using ErrorHandler = void (*)(const foundation::core::except::IUserException&);
ErrorHandler setErrorHandler(ErrorHandler handler) noexcept;

namespace detail {
/// Hands the error to the host's handler; returns when there is none or it does not throw.
void do_legacy_zv_error(const foundation::core::except::IUserException& error);
} // namespace detail

} // namespace matrix

/// Raises a host error: the host's own if it has a handler, else the exception of K.
template <class K>
[[noreturn]] void zvErrMsgId(const K& message) {
    const foundation::core::except::Exception<K> error(message);
    matrix::detail::do_legacy_zv_error(error);
    throw error;
}
