#pragma once

#include "platform/hx/EmptyParentPackage.hpp"

namespace hx {

class KovVisualPackage final : public qz::zero::hx::EmptyParentPackage {
public:
    KovVisualPackage();

    /// Adds the element classes, then the enumerations, then the datatypes.
    void initializePackage(kelos::COSPackage* package) override;
};

} // namespace hx

namespace KovVisual::hx {

/// Defined and instantiated in elements/.
template <class C>
void registerElementClass(kelos::COSPackage* package);

} // namespace KovVisual::hx
