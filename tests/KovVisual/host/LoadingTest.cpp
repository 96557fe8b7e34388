// Plays a host that links only the stand-ins and opens the library at run time.

#include "platform/classes/Script.hpp"
#include "platform/foundation/HostError.hpp"
#include "platform/hx/EmptyParentPackage.hpp"
#include "platform/model/MetaRegistry.hpp"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace qz::zero;
using Registrar = hx::EmptyParentPackage::Registrar;

// _Exit runs no exit handlers or static destructors. This matters because the check at exit calls
// this function from inside a handler, where calling exit again is undefined.
void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "failed: %s\n", what);
        std::_Exit(1);
    }
}

void callEntryPoint(void* library, const char* name) {
    void* entry = dlsym(library, name);
    require(entry, name);
    reinterpret_cast<void (*)()>(entry)();
}

// Only UndefinedClass means "not there yet". Any other error leaves the function uncaught and ends
// the program. Success needs a full round: construct, set a literal by name, read it back and find
// AUTO as 1.
bool classIsUsable() {
    try {
        const auto limits = kelos::script::construct("KovVisual.AxisLimits");
        kelos::script::set(limits, "mode", matrix::create("AUTO"));
        return kelos::toInt32(kelos::script::call(kelos::script::get(limits, "mode"), "getValue").get()) == 1;
    } catch (
        const foundation::core::except::Exception<component_ZORBEL::catalog_class::key_UndefinedClass>&) {
        return false;
    }
}

// Looks through the package that contains TY. The comparison adds 1 for a type with a marshaler
// and 0 for one without, so the expected 15 is not the number of all types.
int registeredMarshalers() {
    const auto package = meta::MetaRegistry::getInstance().getType(u"KovVisual.TY")->getContainer();
    int count = 0;
    for (const ModelElement& type : package->getContents())
        count += Registrar::getTypeMarshaler(elementCast<meta::Type>(type)) != nullptr;
    return count;
}

} // namespace

int main(int, char** argv) {
    // Registered first, so that it runs after the library's own static destructors.
    std::atexit([] { require(registeredMarshalers() == 0, "the marshalers are unregistered at exit"); });

    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    require(library, library ? "" : dlerror());
    require(registeredMarshalers() == 15, "loading registers the marshalers");
    // Must be asked before the first initialisation, because the classes are meant to stay from
    // then on, even beyond termination and dlclose.
    require(!classIsUsable(), "classes appear only with the initialisation");
    callEntryPoint(library, "ZBInitialize_vop_preferences");
    // The second call must change nothing that a script could notice.
    callEntryPoint(library, "ZBInitialize_vop_preferences");
    require(classIsUsable(), "a class is usable after the initialisation");
    callEntryPoint(library, "ZBTerminate_vop_preferences");
    require(dlclose(library) == 0, "dlclose");
    require(classIsUsable(), "a class is usable after dlclose");

    library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    require(library, "a second dlopen");
    callEntryPoint(library, "ZBInitialize_vop_preferences");
    // The library is left open, so the handler registered at the top finds no marshalers only if
    // the exit itself unregisters them.
    require(classIsUsable() && registeredMarshalers() == 15, "the library is as it was");
}
