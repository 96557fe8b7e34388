#pragma once

#include "platform/foundation/Boost.hpp"
#include "platform/foundation/Hash.hpp"

#include <string>

namespace qz::zero {

struct ElementId {
    std::u16string identifier; ///< the element's UUID as text
    std::u16string className;  ///< the qualified name of its class

    bool operator==(const ElementId&) const = default;
};

/// Names the element that a proxy stands for.
struct ProxyId {
    ElementId element;
    ksboost::optional<std::u16string> external; ///< the UUID of its model, when that is another one

    bool operator==(const ProxyId&) const = default;
};

} // namespace qz::zero

template <>
struct std::hash<qz::zero::ProxyId> {
    std::size_t operator()(const qz::zero::ProxyId& id) const {
        return foundation::combineHash(foundation::hashOf(id.element.identifier),
                                       foundation::hashOf(id.element.className));
    }
};
