#pragma once

#include "KovVisual/package/Types.hpp"
#include "platform/model/MetaRegistry.hpp"
#include "platform/model/Serializers.hpp"

#include <array>
#include <variant>

namespace KovVisual {
namespace meta = qz::zero::meta;
}

/// Owns one reference to every meta object of the package, for the life of the process. The first
/// request builds the metamodel; after that the slots never change and any thread may read them.
class MetaPackageVop_preferences : public qz::zero::meta::AbstractMetaPackage {
public:
    using Slot = std::variant<qz::zero::meta::Package, qz::zero::meta::DataType, qz::zero::meta::Class,
                              qz::zero::meta::Property, qz::zero::meta::PrimitiveType, qz::zero::meta::Enum,
                              qz::zero::meta::EnumLiteral>;

    /// If the build fails nothing of it stays, and the next call tries again.
    static const MetaPackageVop_preferences& getInstance();

    const std::array<Slot, KovVisual::metamodel::slotCount>& slots() const noexcept { return slots_; }

    template <class Handle>
    const Handle& get(std::size_t slot) const {
        return std::get<Handle>(slots_.at(slot));
    }
    /// A slot that holds a type of any kind.
    const qz::zero::meta::Type& getType(std::size_t slot) const;

    // The steps of the build. They run once, from the constructor, and must never call getInstance.
    void initialize();
    void instantiate_KovVisual(qz::zero::meta::MetaRegistry* registry);
    void weave_KovVisual(qz::zero::meta::MetaRegistry* registry,
                         qz::zero::meta::PropertySerializerRegistry* serializers);

private:
    MetaPackageVop_preferences();

    qz::zero::meta::Property instantiateProperty(std::size_t slot) const;
    void weaveMember(std::size_t slot, const qz::zero::meta::MetaRegistry& registry) const;

    std::array<Slot, KovVisual::metamodel::slotCount> slots_;
};

namespace KovVisual::metamodel {

/// The meta object of one of the package's types.
template <class T>
const meta::Type& typeOf() {
    return MetaPackageVop_preferences::getInstance().getType(slotOf<T>);
}

inline const meta::Property& propertyOf(const PropertyInfo& info) {
    return MetaPackageVop_preferences::getInstance().get<meta::Property>(info.slot);
}

} // namespace KovVisual::metamodel
