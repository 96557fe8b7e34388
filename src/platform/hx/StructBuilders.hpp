#pragma once

#include "platform/arrays/Array.hpp"
#include "platform/model/Builder.hpp"

#include <memory>

namespace qz::zero::hx::detail {

/// A builder filled from one element of a struct array, whose fields are named after properties: an
/// enumeration as an object or a literal's name, a reference as an element, a containment as a nested
/// struct. An unknown field or a value of the wrong kind raises.
std::unique_ptr<ModelElement::Builder> createBuilderFromStruct(const zvArray* structs, std::size_t index,
                                                               const Model& model, const meta::Class& type);

/// The same for a struct array of any size: null when it has no element at `index`.
std::unique_ptr<ModelElement::Builder> createBuilderFromStructFirst(const zvArray* structs, std::size_t index,
                                                                    const Model& model,
                                                                    const meta::Class& type);

/// The UUID that a text spells; nothing for any other value.
ksboost::optional<ksboost::uuids::uuid> extractUuid(const zvArray* value);

} // namespace qz::zero::hx::detail
