// Loading the library builds the metamodel and registers the marshalers; they are unregistered at exit.
// Nothing else refers to this file, so a program can be linked without it to see the first use.

#include "KovVisual/host/Marshalers.hpp"
#include "platform/hx/EmptyParentPackage.hpp"

namespace KovVisual::hx {
namespace {

using HostLayer = qz::zero::hx::EmptyParentPackage::Registrar;

template <class T>
void registerMarshaler() {
    using Marshaler = std::conditional_t<std::is_enum_v<T>, qz::zero::hx::PolicyBasedEnumValueMarshaler<T>,
                                         qz::zero::hx::PolicyBasedValueMarshaler<T>>;
    const meta::Type& type = metamodel::typeOf<T>();
    HostLayer::registerTypeMarshaler(type, std::make_unique<Marshaler>(type, type->getInstanceClassName()));
}

void registerValueMarshalers() {
#define REGISTER(T) registerMarshaler<T>();
    KOVVISUAL_VALUE_TYPES(REGISTER)
}

void unregisterValueMarshalers() {
#define UNREGISTER(T) HostLayer::unregisterTypeMarshaler(metamodel::typeOf<T>());
    KOVVISUAL_VALUE_TYPES(UNREGISTER)
}

const struct MarshalerRegistrar {
    MarshalerRegistrar() { registerValueMarshalers(); }
    ~MarshalerRegistrar() { unregisterValueMarshalers(); }
} registrar;

} // namespace
} // namespace KovVisual::hx
