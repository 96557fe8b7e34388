#include "KovVisual/host/HostPackage.hpp"

#include "KovVisual/host/DatatypeClasses.hpp"
#include "KovVisual/host/EntryPoints.hpp"
#include "KovVisual/host/EnumerationClasses.hpp"

#include <atomic>
#include <mutex>

hx::KovVisualPackage::KovVisualPackage()
    : EmptyParentPackage(std::string(KovVisual::metamodel::packageName)) {}

void hx::KovVisualPackage::initializePackage(kelos::COSPackage* package) {
#define REGISTER_ELEMENT_CLASS(C) KovVisual::hx::registerElementClass<KovVisual::C>(package);
#define REGISTER_VALUE_CLASS(T) KovVisual::hx::T##Wrapper::registerClass(package);
    KOVVISUAL_ELEMENT_CLASSES(REGISTER_ELEMENT_CLASS)
    KOVVISUAL_VALUE_TYPES(REGISTER_VALUE_CLASS)
}

namespace {

/// Looking the simulation product's package up is the host's cue to load it.
void ensureHostSimulationPackage() {
    static constinit std::atomic<bool> done{false};
    if (!done.exchange(true))
        kelos::COSPackage::getPackage(kelos::internal::makeInterned("Kalvorin"));
}

void registerHostPackage() {
    (new hx::KovVisualPackage)->registerPackage();
    ensureHostSimulationPackage();
}

} // namespace

void ZBInitialize_vop_preferences() {
    static constinit std::once_flag once;
    if (omGetKelosUsingUSM())
        registerHostPackage();
    else
        std::call_once(once, registerHostPackage);
}

void ZBTerminate_vop_preferences() {}
