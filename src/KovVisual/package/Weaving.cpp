/*
 * Connects the package's type objects to one another and announces them to the host's registry. A
 * table built at compile time holds, per slot, the functions that serve a type. weave_KovVisual
 * walks the metamodel rows slot by slot: it places each package type under the package, gives it
 * its superclass or underlying type, has weaveMember attach its literals or properties, and then
 * registers it with its functions and names.
 */
#include "KovVisual/package/Factories.hpp"
#include "KovVisual/package/MetaPackage.hpp"
#include "platform/foundation/Text.hpp"

using namespace qz::zero;
using namespace KovVisual::metamodel;

namespace {

/// The code that serves one type.
struct Services {
    CollectionFactory collections = nullptr;
    BuilderFactory builders = nullptr;
    void (*serializers)(meta::PropertySerializerRegistry&, const meta::Type&) = nullptr;
};

// Indexed by the same slots as the metamodel rows, so a row and its functions are found by one
// number. A slot that no macro below fills keeps three nulls.
constexpr std::array<Services, slotCount> servicesBySlot = [] {
    using namespace KovVisual;
    std::array<Services, slotCount> services{};
// An element class gets a builder and no serializer; datatypes and enumerations get a serializer
// and no builder.
#define CLASS(T) services[slotOf<T>] = {&createElementCollection<T>, &createBuilder<T>, nullptr};
#define DATATYPE(T)                                                                                          \
    services[slotOf<T>] = {&createPrimitiveCollection<T>, nullptr, &registerDatatypeSerializer<T>};
#define ENUM(T) services[slotOf<T>] = {&createPrimitiveCollection<T>, nullptr, &registerEnumSerializers<T>};
    KOVVISUAL_ELEMENT_CLASSES(CLASS)
    KOVVISUAL_DATATYPES(DATATYPE)
    KOVVISUAL_ENUMERATIONS(ENUM)
    return services;
}();

// Looks the type up on first use and keeps it in the shared StandardTypes handle, so later calls
// skip the registry.
const meta::PrimitiveType& integerType() {
    if (!meta::StandardTypes::integerMeta)
        meta::StandardTypes::integerMeta = meta::internal::getPrimitiveTypeFromMetaRegistry(u"Integer");
    return meta::StandardTypes::integerMeta;
}

} // namespace

void MetaPackageVop_preferences::weave_KovVisual(meta::MetaRegistry* registry,
                                                 meta::PropertySerializerRegistry* serializers) {
    const auto& package = get<meta::Package>(packageSlot);
    package->setParentPackage(get<meta::Package>(rootSlot));

    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        const Row& row = rows[slot];
        if (!row.isPackageType())
            continue;
        const meta::Type& type = getType(slot);
        type->setOwningPackage(package);
        if (row.kind == Kind::Class)
            get<meta::Class>(slot)->setSuperclass(row.type.empty() ? ModelElement::metaClass()
                                                                   : get<meta::Class>(typeSlot(row.type)));
        else if (row.kind == Kind::Enum)
            get<meta::Enum>(slot)->setUnderlyingType(integerType());
        // membersOf must yield references into rows itself, because the member's slot is worked
        // out from its address.
        for (const Row& member : membersOf(slot))
            weaveMember(&member - rows, *registry);

        const Services& services = servicesBySlot[slot];
        const auto nameWith = [&](const char* joint) {
            return std::string(packageName).append(joint).append(row.name);
        };
        registry->registerType(type, services.collections, services.builders);
        // For AxisColor these are "KovVisual::AxisColor" and "KovVisual.AxisColor".
        registry->registerTypeNames(type, nameWith("::"), nameWith("."), "");
        if (services.serializers)
            services.serializers(*serializers, type);
    }
}

void MetaPackageVop_preferences::weaveMember(std::size_t slot, const meta::MetaRegistry& registry) const {
    const Row& row = rows[slot];
    if (row.kind == Kind::Literal)
        return get<meta::EnumLiteral>(slot)->setParentEnum(get<meta::Enum>(ownerOf(slot)));

    const auto& property = get<meta::Property>(slot);
    property->setOwningType(elementCast<meta::StructuredType>(getType(ownerOf(slot))));
    // A type name found in the table, such as AxisColor, resolves to this package's own type
    // object; any other is looked up in the registry by name.
    const std::size_t ownType = findType(row.type);
    property->setType(ownType < slotCount ? getType(ownType)
                                          : registry.getType(fl::i18n::utf8_to_ustring(row.type)));
    property->setIsQualificationUnique(true);
}
