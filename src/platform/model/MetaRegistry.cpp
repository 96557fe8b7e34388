#include "platform/model/MetaRegistry.hpp"

#include "platform/foundation/NeverDestroyed.hpp"
#include "platform/foundation/Text.hpp"
#include "platform/model/Messages.hpp"
#include "platform/model/Uuid.hpp"

namespace qz::zero::meta {
namespace {

constinit foundation::NeverDestroyed<std::array<PrimitiveType, 5>> standardTypes;

template <class H>
H createNamed(const Model& model, std::u16string name, std::string_view id = {}) {
    const auto uuid = id.empty() ? ksboost::uuids::uuid{} : parseUuid(id);
    if (!uuid)
        reportException(qz0::messages::InvalidValue());
    H object = createElement<H>(model, *uuid);
    object->setName(std::move(name));
    return object;
}

const Model& registryModel() {
    return MetaRegistry::getInstance().getModel();
}

} // namespace

constinit PrimitiveType& StandardTypes::booleanMeta = standardTypes.value[0];
constinit PrimitiveType& StandardTypes::integerMeta = standardTypes.value[1];
constinit PrimitiveType& StandardTypes::realMeta = standardTypes.value[2];
constinit PrimitiveType& StandardTypes::stdstringMeta = standardTypes.value[3];
constinit PrimitiveType& StandardTypes::stringMeta = standardTypes.value[4];

MetaRegistry& MetaRegistry::getInstance() {
    static MetaRegistry* const instance = new MetaRegistry; // never destroyed
    return *instance;
}

// Nothing reached from here may ask for a meta class: that would re-enter getInstance.
MetaRegistry::MetaRegistry() {
    const Model::Thawer thaw = freezer_.thaw();
    Transaction transaction = model_->beginTransaction(true);
    createBuiltInClasses();

    const std::pair<PrimitiveType&, const char16_t*> primitives[] = {
        {StandardTypes::booleanMeta, u"Boolean"}, {StandardTypes::integerMeta, u"Integer"},
        {StandardTypes::realMeta, u"Real"},       {StandardTypes::stdstringMeta, u"StdString"},
        {StandardTypes::stringMeta, u"String"},
    };
    for (const auto& [handle, name] : primitives) {
        handle = createNamed<PrimitiveType>(model_, name);
        addName(name, handle);
    }
    transaction.commit();
}

void MetaRegistry::createBuiltInClasses() {
    using enum BuiltIn;
    const struct {
        BuiltIn which;
        std::u16string name;
        ksboost::optional<BuiltIn> superclass;
    } classes[] = {
        {Model, u"Model", {}},
        {ModelElement, u"ModelElement", {}},
        {NamedElement, u"NamedElement", ModelElement},
        {Package, u"Package", NamedElement},
        {Type, u"Type", NamedElement},
        {PrimitiveType, u"PrimitiveType", Type},
        {Enum, u"Enum", Type},
        {EnumLiteral, u"EnumLiteral", NamedElement},
        {StructuredType, u"StructuredType", Type},
        {DataType, u"DataType", StructuredType},
        {Class, u"Class", StructuredType},
        {TypedElement, u"TypedElement", NamedElement},
        {Property, u"Property", TypedElement},
    };
    const auto core = createNamed<meta::Package>(model_, u"qz.zero");
    const auto reflection = createNamed<meta::Package>(model_, u"qz.zero.meta");
    for (const auto& [which, name, superclass] : classes) {
        auto& type = builtIns_[static_cast<std::size_t>(which)] = createNamed<meta::Class>(model_, name);
        const meta::Package& package = superclass ? reflection : core;
        type->setOwningPackage(package);
        type->setInstanceClassName(fl::i18n::ustring_to_utf8(package->getName() + u'.' + name));
        if (superclass)
            type->setSuperclass(builtIns_[static_cast<std::size_t>(*superclass)]);
    }
}

const Class& builtInClass(BuiltIn which) {
    return MetaRegistry::getInstance().builtIns_[static_cast<std::size_t>(which)];
}

std::size_t MetaRegistry::bucketOf(std::u16string_view name) noexcept {
    return std::hash<std::u16string_view>{}(name) % std::tuple_size_v<decltype(buckets_)>;
}

void MetaRegistry::addName(std::u16string name, const Type& type) {
    auto& bucket = buckets_[bucketOf(name)];
    names_.push_front({std::move(name), type, bucket.load(std::memory_order_relaxed)});
    bucket.store(&names_.front(), std::memory_order_release);
}

const Type& MetaRegistry::getType(std::u16string_view name) const noexcept {
    for (auto* entry = buckets_[bucketOf(name)].load(std::memory_order_acquire); entry; entry = entry->next)
        if (entry->name == name && entry->type)
            return entry->type;
    return none_;
}

PrimitiveType MetaRegistry::getPrimitiveType(std::u16string_view name) const {
    return elementCast<PrimitiveType>(getType(name));
}

Package MetaRegistry::getRootPackage(const std::u16string& uri) {
    const std::lock_guard lock(mutex_);
    const auto found = rootPackages_.find(uri);
    return found == rootPackages_.end() ? Package() : found->second;
}

void MetaRegistry::registerType(const Type& type, CollectionFactory collections, BuilderFactory builders) {
    const std::lock_guard lock(mutex_);
    type->collectionFactory_ = collections;
    type->builderFactory_ = builders;
}

void MetaRegistry::registerTypeNames(const Type& type, std::string_view scoped, std::string_view dotted,
                                     std::string_view alias) {
    const std::lock_guard lock(mutex_);
    for (const std::string_view name : {scoped, dotted, alias})
        if (!name.empty())
            addName(fl::i18n::utf8_to_ustring(name), type);
}

PrimitiveType internal::getPrimitiveTypeFromMetaRegistry(std::u16string_view name) {
    return MetaRegistry::getInstance().getPrimitiveType(name);
}

Package AbstractMetaPackage::createPackage(std::u16string name, std::u16string uri) const {
    auto package = createNamed<Package>(registryModel(), std::move(name));
    package->setUri(std::move(uri));
    return package;
}

DataType AbstractMetaPackage::createDataType(std::u16string name, std::string qualifiedName,
                                             std::string_view id) const {
    auto type = createNamed<DataType>(registryModel(), std::move(name), id);
    type->setInstanceClassName(std::move(qualifiedName));
    return type;
}

Class AbstractMetaPackage::createClass(std::u16string name, std::string qualifiedName, bool abstract,
                                       std::string_view id) const {
    auto type = createNamed<Class>(registryModel(), std::move(name), id);
    type->setInstanceClassName(std::move(qualifiedName));
    type->setIsAbstract(abstract);
    return type;
}

Property AbstractMetaPackage::createProperty(std::u16string name, ValueFlags multiplicity, bool containment,
                                             std::string_view id) const {
    auto property = createNamed<Property>(registryModel(), std::move(name), id);
    property->setMultiplicity(multiplicity);
    property->setIsComposite(containment);
    return property;
}

Enum AbstractMetaPackage::createEnum(std::u16string name, std::string_view id) const {
    return createNamed<Enum>(registryModel(), std::move(name), id);
}

EnumLiteral AbstractMetaPackage::createEnumLiteral(std::u16string name, std::int32_t value,
                                                   std::string_view id) const {
    auto literal = createNamed<EnumLiteral>(registryModel(), std::move(name), id);
    literal->setValue(value);
    return literal;
}

void AbstractMetaPackage::setPropertyIndex(const Property& property, std::int32_t index) const {
    property->setIndex(static_cast<std::size_t>(index));
}

void AbstractMetaPackage::registerRootPackage(const Package& package) const {
    MetaRegistry& registry = MetaRegistry::getInstance();
    const std::lock_guard lock(registry.mutex_);
    registry.rootPackages_[package->getUri()] = package;
}

void AbstractMetaPackage::unregisterRootPackage(const std::u16string& uri) const {
    MetaRegistry& registry = MetaRegistry::getInstance();
    const std::lock_guard lock(registry.mutex_);
    registry.rootPackages_.erase(uri);
}

} // namespace qz::zero::meta
