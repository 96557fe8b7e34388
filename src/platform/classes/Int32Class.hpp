#pragma once

#include "platform/classes/Infos.hpp"

namespace kelos {

/// The built-in class "int32", on which enumerations are built. Its constructor turns the object under
/// construction into an array of the same class over its input's numbers.
std::unique_ptr<COSClassInfo> makeInt32Class();

} // namespace kelos
