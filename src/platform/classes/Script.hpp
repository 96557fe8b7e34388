#pragma once

#include "platform/arrays/Array.hpp"

#include <concepts>
#include <string_view>
#include <vector>

/// Does what a host script would. Inputs are borrowed and results are the caller's. Of an array of several
/// objects, the first is meant. `wrap`, which hands a model to a script, is in hx/FrameworkClasses.hpp.
namespace kelos::script {

using matrix::ArrayPtr;
using Inputs = std::vector<const zvArray*>;

ArrayPtr construct(std::string_view className, const Inputs& inputs);
ArrayPtr call(const ArrayPtr& object, std::string_view method, Inputs inputs);

template <std::same_as<ArrayPtr>... Arrays>
ArrayPtr construct(std::string_view className, const Arrays&... inputs) {
    return construct(className, Inputs{inputs.get()...});
}

template <std::same_as<ArrayPtr>... Arrays>
ArrayPtr call(const ArrayPtr& object, std::string_view method, const Arrays&... inputs) {
    return call(object, method, Inputs{inputs.get()...});
}

/// A static method without inputs, or a literal of an enumeration.
ArrayPtr callStatic(std::string_view className, std::string_view name);

ArrayPtr get(const ArrayPtr& object, std::string_view property);

/// Converts `value` towards the property's type first: a number to another kind of number, a literal's name
/// to an enumeration. A value object is changed in place; `matrix::duplicate` makes a copy of one.
void set(const ArrayPtr& object, std::string_view property, const ArrayPtr& value);

} // namespace kelos::script
