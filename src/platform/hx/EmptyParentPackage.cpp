/*
 * Registers packages with the host, parents first, and keeps the process-wide table of marshalers
 * by type. A dotted name is split once in the constructor; registration then climbs through
 * missing parents by recursion until it meets an existing package or a name without a dot.
 */
#include "platform/hx/EmptyParentPackage.hpp"

#include "platform/foundation/NeverDestroyed.hpp"

#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace qz::zero::hx {
namespace {

struct Marshalers {
    std::mutex mutex;
    std::unordered_map<meta::Type, std::shared_ptr<const ValueMarshaler>> byType;
};

} // namespace

EmptyParentPackage::EmptyParentPackage(const std::string& dottedName) : name_(dottedName) {
    // "a.b.c" gives the name "c" and the parent "a.b"; without a dot the parent stays empty, which
    // marks a top-level package.
    if (const std::size_t dot = dottedName.rfind('.'); dot != std::string::npos) {
        name_ = dottedName.substr(dot + 1);
        parentName_ = dottedName.substr(0, dot);
    }
}

void EmptyParentPackage::registerPackage() {
    // Takes ownership at once, so a throw in a later step deletes the object. It must therefore
    // have been created with `new`.
    std::unique_ptr<EmptyParentPackage> self(this);
    if (parentName_.empty())
        return kelos::COSPackage::addPackage(self.release());

    const kelos::COSName parentName = kelos::internal::makeInterned(parentName_);
    if (!kelos::COSPackage::getPackage(parentName))
        (new EmptyParentPackage(parentName_))->registerPackage();
    // Looked up again, because the parent may have been registered just above.
    kelos::COSPackage* parent = kelos::COSPackage::getPackage(parentName);
    if (!parent)
        throw std::invalid_argument("'" + parentName_ + "' cannot be the name of a package.");
    parent->addSubPackage(self.release());
}

void EmptyParentPackage::Registrar::registerTypeMarshaler(const meta::Type& type,
                                                          std::unique_ptr<ValueMarshaler> marshaler) {
    // Runs before the lock is taken, so a marshaler may look up others here without deadlocking on
    // the mutex.
    marshaler->initializeDependencies();
    auto& marshalers = foundation::processWide<Marshalers>();
    const std::lock_guard lock(marshalers.mutex);
    marshalers.byType[type] = std::move(marshaler);
}

void EmptyParentPackage::Registrar::unregisterTypeMarshaler(const meta::Type& type) {
    auto& marshalers = foundation::processWide<Marshalers>();
    const std::lock_guard lock(marshalers.mutex);
    marshalers.byType.erase(type);
}

std::shared_ptr<const ValueMarshaler>
EmptyParentPackage::Registrar::getTypeMarshaler(const meta::Type& type) {
    auto& marshalers = foundation::processWide<Marshalers>();
    const std::lock_guard lock(marshalers.mutex);
    const auto found = marshalers.byType.find(type);
    // The shared pointer keeps a marshaler alive for its caller even if it is unregistered or
    // replaced meanwhile.
    return found == marshalers.byType.end() ? nullptr : found->second;
}

} // namespace qz::zero::hx
