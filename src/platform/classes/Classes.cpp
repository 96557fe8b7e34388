#include "platform/classes/Classes.hpp"

#include "platform/classes/Int32Class.hpp"
#include "platform/classes/Objects.hpp"
#include "platform/foundation/HostError.hpp"
#include "platform/foundation/NeverDestroyed.hpp"

#include <algorithm>
#include <list>
#include <map>
#include <mutex>
#include <stdexcept>

namespace kelos {
namespace {

namespace errors = component_ZORBEL::catalog_class;

struct Tables {
    Tables() { addClass(makeInt32Class()); }

    COSClass& addClass(std::unique_ptr<COSClassInfo> info) {
        COSClass& added = allClasses.emplace_back(std::move(info));
        classes[added.getInternedName()] = &added;
        return added;
    }

    /// Recursive: initialising a package and defining a class both call back into the class system.
    std::recursive_mutex mutex;
    std::list<COSPackage> allPackages;
    std::list<COSClass> allClasses;
    std::map<COSName, COSPackage*> packages;
    std::map<COSName, COSClass*> classes;
    std::map<std::pair<COSName, COSName>, std::shared_ptr<const COSTypeConversion>> conversions;
};

/// The tables, locked for as long as this lives.
class LockedTables {
public:
    Tables* operator->() const noexcept { return &tables_; }

private:
    Tables& tables_ = foundation::processWide<Tables>();
    std::lock_guard<std::recursive_mutex> lock_{tables_.mutex};
};

template <class Map>
typename Map::mapped_type lookUp(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

void addPackageUnder(std::string_view parent, std::unique_ptr<COSPackageInfo> info) {
    const COSName name =
        internal::makeInterned(std::string(parent) + (parent.empty() ? "" : ".") + info->getName());
    const LockedTables tables;
    COSPackage& added = tables->allPackages.emplace_back(std::move(info), name);
    tables->packages[name] = &added;
}

} // namespace

// Packages

COSPackage::COSPackage(std::unique_ptr<COSPackageInfo> info, COSName name) noexcept
    : info_(std::move(info)), name_(name) {}

void COSPackage::addPackage(COSPackageInfo* info) {
    addPackageUnder({}, std::unique_ptr<COSPackageInfo>(info));
}

void COSPackage::addSubPackage(COSPackageInfo* info) {
    addPackageUnder(name_.view(), std::unique_ptr<COSPackageInfo>(info));
}

COSPackage* COSPackage::getPackage(COSName name) {
    return lookUp(LockedTables()->packages, name);
}

void COSPackage::addClass(std::unique_ptr<COSClassInfo> info, int kind) {
    if (kind != NATIVE_CLASS)
        throw std::invalid_argument("Only native classes can be added to a package.");
    const LockedTables tables;
    classes_.push_back(&tables->addClass(std::move(info)));
}

std::vector<COSClass*> COSPackage::getClasses() {
    const LockedTables tables;
    initialize();
    return classes_;
}

void COSPackage::initialize() {
    if (std::exchange(initialized_, true))
        return;
    try {
        info_->initializePackage(this);
    } catch (...) {
        classes_.clear();
        initialized_ = false; // the next look-up tries again
        throw;
    }
}

// Classes

const COSMethodInfo& cosiToMethod(const COSMethodInfo* element) {
    if (!element)
        zvErrMsgId(errors::key_InvalidHandle());
    return *element;
}

COSClass::COSClass(std::unique_ptr<COSClassInfo> info)
    : info_(std::move(info)), name_(internal::makeInterned(info_->getFullName())) {}

COSClass* COSClass::getClass(COSName name, const void*) {
    const LockedTables tables;
    if (const std::size_t dot = name.view().rfind('.'); dot != std::string_view::npos)
        if (COSPackage* package =
                lookUp(tables->packages, internal::makeInterned(name.view().substr(0, dot))))
            package->initialize();
    return lookUp(tables->classes, name);
}

COSClass& COSClass::requireClass(COSName name) {
    COSClass* found = getClass(name);
    if (!found)
        zvErrMsgId(errors::key_UndefinedClass(name.view()));
    return *found;
}

void COSClass::addSuperclass(COSName name, int, int, int) {
    members_.superclasses.push_back(&requireClass(name));
}

void COSClass::addProperty(std::unique_ptr<COSPropInfo> property) {
    members_.properties.push_back(std::move(property));
}

void COSClass::addMethod(std::unique_ptr<COSMethodInfo> method) {
    members_.methods.push_back(std::move(method));
}

void COSClass::addEnumerationLiteral(std::unique_ptr<COSEnumInfo> literal) {
    members_.literals.push_back(std::move(literal));
}

const COSClass::Members& COSClass::getMembers() {
    if (defined_.load(std::memory_order_acquire))
        return members_;
    const LockedTables tables;
    if (!std::exchange(defining_, true)) {
        try {
            info_->defineClass(this, nullptr);
        } catch (...) {
            members_ = {};
            defining_ = false; // the next use tries again
            throw;
        }
        defined_.store(true, std::memory_order_release);
    }
    return members_;
}

bool COSClass::isA(COSName name) {
    return name == name_ || std::ranges::any_of(getMembers().superclasses,
                                                [&](COSClass* superclass) { return superclass->isA(name); });
}

const COSPropInfo* COSClass::findProperty(std::string_view name) {
    for (const auto& property : getMembers().properties)
        if (property->getName() == name)
            return property.get();
    for (COSClass* superclass : members_.superclasses)
        if (const COSPropInfo* inherited = superclass->findProperty(name))
            return inherited;
    return nullptr;
}

const COSMethodInfo* COSClass::findMethod(std::string_view name) {
    for (const auto& method : getMembers().methods)
        if (method->getName() == name && name != getName())
            return method.get();
    for (COSClass* superclass : members_.superclasses)
        if (const COSMethodInfo* inherited = superclass->findMethod(name))
            return inherited;
    return nullptr;
}

COSIterator COSClass::findMethods(COSName name) {
    std::vector<const COSMethodInfo*> found;
    for (const auto& method : getMembers().methods)
        if (method->getName() == name.view())
            found.push_back(method.get());
    return COSIterator(std::move(found));
}

COSIterator COSClass::getIterator() const {
    const LockedTables tables;
    std::vector<const COSMethodInfo*> all;
    for (const auto& method : members_.methods)
        all.push_back(method.get());
    return COSIterator(std::move(all));
}

void COSClass::invokeSuperclassConstructors(const COSInterfacePtr& object, int count,
                                            SuperclassConstructorCall* calls, int) {
    for (SuperclassConstructorCall& call : std::span(calls, static_cast<std::size_t>(count))) {
        if (!object || !object->getClass().isA(call.superclass))
            zvErrMsgId(errors::key_InvalidHandle());
        call.constructor->invoke(nullptr, call.outputCount, call.outputs, call.inputCount, call.inputs);
    }
}

// Conversions

COSTypeConversion::~COSTypeConversion() = default;

std::shared_ptr<const COSTypeConversion> COSTypeRepository::getConversion(COSName from, COSName to) {
    return lookUp(LockedTables()->conversions, {from, to});
}

void COSTypeRepository::addConversion(COSName from, COSName to,
                                      std::unique_ptr<COSTypeConversion> conversion) {
    if (!LockedTables()->conversions.emplace(std::pair(from, to), std::move(conversion)).second)
        throw std::invalid_argument("There already is a conversion to '" + std::string(to.view()) + "'.");
}

void COSTypeRepository::removeConversion(COSName from, COSName to) {
    LockedTables()->conversions.erase({from, to});
}

} // namespace kelos
