#pragma once

#include "platform/foundation/Exception.hpp"

namespace qz0::messages {

template <resource_core::Literal Key, std::uint32_t Count = 0>
using Message = resource_core::Message<"qz0:messages", Key, Count>;

using CannotAddIncompatibleTypes = Message<"CannotAddIncompatibleTypes", 2>; // offered, expected
using CannotAddNonExistentObject = Message<"CannotAddNonExistentObject">;
using CannotAddSecondObject = Message<"CannotAddSecondObject">;
using CannotBuildProperty = Message<"CannotBuildProperty", 2>;                 // property, class
using CannotCastIncompatibleTypes = Message<"CannotCastIncompatibleTypes", 1>; // type
using CannotContainAncestor = Message<"CannotContainAncestor", 1>;             // class
using CannotCreateCrossModelAssociation = Message<"CannotCreateCrossModelAssociation">;
using CannotCreateWithoutModel = Message<"CannotCreateWithoutModel">;
using CannotModifyDestroyed = Message<"CannotModifyDestroyed", 1>; // class
using CannotModifyFrozenModel = Message<"CannotModifyFrozenModel">;
using CannotModifyProxy = Message<"CannotModifyProxy">;
using DuplicateIdentifier = Message<"DuplicateIdentifier", 1>; // identifier
using EmptyHandle = Message<"EmptyHandle">;
using InvalidValue = Message<"InvalidValue">;
using NoSuchLiteral = Message<"NoSuchLiteral", 2>;     // literal, enumeration
using NoSuchOperation = Message<"NoSuchOperation", 2>; // operation, class
using NoSuchProperty = Message<"NoSuchProperty", 2>;   // property, type
using NoSuchType = Message<"NoSuchType", 1>;           // type
using TransactionAbandoned = Message<"TransactionAbandoned">;
using TransactionEnded = Message<"TransactionEnded">;
using TransactionOutOfOrder = Message<"TransactionOutOfOrder">;

} // namespace qz0::messages

namespace qz::zero {

template <class M>
[[noreturn]] void reportException(const M& message) {
    throw foundation::core::except::Exception<M, std::exception, void>(message);
}

} // namespace qz::zero
