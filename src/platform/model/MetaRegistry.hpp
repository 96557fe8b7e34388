#pragma once

#include "platform/model/Meta.hpp"
#include "platform/model/Model.hpp"

#include <array>
#include <atomic>
#include <forward_list>
#include <map>
#include <mutex>
#include <string_view>

namespace qz::zero::meta {

/// The primitive types, filled when the registry is constructed and never released.
struct StandardTypes {
    static PrimitiveType &booleanMeta, &integerMeta, &realMeta, &stdstringMeta, &stringMeta;
};

/// Owns the model that holds all meta objects, and finds types by name. It lives as long as the
/// process. To add to it, hold its mutex and a thaw of its freezer; look-ups take no lock.
class MetaRegistry {
public:
    static MetaRegistry& getInstance();

    std::recursive_mutex& getMutex() noexcept { return mutex_; }
    const Model& getModel() const noexcept { return model_; }
    Model::Freezer& getFreezer() noexcept { return freezer_; }

    /// An empty handle for an unknown name. Allocates nothing.
    const Type& getType(std::u16string_view name) const noexcept;
    PrimitiveType getPrimitiveType(std::u16string_view name) const;
    Package getRootPackage(const std::u16string& uri);

    void registerType(const Type& type, CollectionFactory collections, BuilderFactory builders);
    /// Empty names are passed over. A name that is registered again leads to the newer type.
    void registerTypeNames(const Type& type, std::string_view scoped, std::string_view dotted,
                           std::string_view alias);

private:
    friend class AbstractMetaPackage;
    friend const Class& builtInClass(BuiltIn which);

    /// Entries never change once they are published, which is what lets readers go without a lock.
    struct NamedType {
        std::u16string name;
        Type type;
        const NamedType* next;
    };

    MetaRegistry();
    void createBuiltInClasses();
    void addName(std::u16string name, const Type& type);
    static std::size_t bucketOf(std::u16string_view name) noexcept;

    std::recursive_mutex mutex_;
    Model model_ = Model::create();
    Model::Freezer freezer_{model_};
    std::array<Class, static_cast<std::size_t>(BuiltIn::Property) + 1> builtIns_;
    std::map<std::u16string, Package> rootPackages_;
    std::forward_list<NamedType> names_;
    std::array<std::atomic<const NamedType*>, 256> buckets_{};
    const Type none_{};
};

/// Base of the classes that build a package. Its operations create unconnected meta objects in the
/// registry's model; identifiers are UUIDs as text, and an empty one gets a fresh UUID.
class AbstractMetaPackage {
public:
    Package createPackage(std::u16string name, std::u16string uri) const;
    DataType createDataType(std::u16string name, std::string qualifiedName, std::string_view id) const;
    Class createClass(std::u16string name, std::string qualifiedName, bool abstract,
                      std::string_view id) const;
    Property createProperty(std::u16string name, ValueFlags multiplicity, bool containment,
                            std::string_view id) const;
    Enum createEnum(std::u16string name, std::string_view id) const;
    EnumLiteral createEnumLiteral(std::u16string name, std::int32_t value, std::string_view id) const;
    void setPropertyIndex(const Property& property, std::int32_t index) const;

    void registerRootPackage(const Package& package) const;
    void unregisterRootPackage(const std::u16string& uri) const;
};

namespace internal {
PrimitiveType getPrimitiveTypeFromMetaRegistry(std::u16string_view name);
} // namespace internal

} // namespace qz::zero::meta
