/*
 * Builds the package's meta objects from the table and keeps a handle to each in slots_, at the
 * position of its row. The first getInstance call runs the constructor, which removes any root
 * package left under the same identifier, creates the objects, weaves them together and then
 * registers the root. Everything happens under the registry's mutex with the registry model
 * thawed, and inside a transaction, so the metamodel is committed as a whole. Later calls just
 * read the slots.
 */
#include "KovVisual/package/MetaPackage.hpp"

#include "platform/foundation/Text.hpp"
#include "platform/model/Messages.hpp"
#include "platform/model/Uuid.hpp"

using namespace qz::zero;
using namespace KovVisual::metamodel;
using fl::i18n::utf8_to_ustring;

namespace {

// The root package passes an empty name and gets no trailing slash; "KovVisual" is appended after
// one slash.
std::u16string uriOf(std::string_view package) {
    std::string uri = "http://" + std::string(schemaHost) + std::string(rootPath);
    if (!package.empty())
        uri.append("/").append(package);
    return utf8_to_ustring(uri);
}

// For the row TY this gives "KovVisual.TY".
std::string qualifiedName(const Row& row) {
    return std::string(packageName).append(".").append(row.name);
}

/// The primitive types whose properties have their default explicitly set to "no value".
bool defaultsToNoValue(std::string_view type) {
    // StdString is not among them: its properties, like those typed by a datatype or class, get no
    // setDefaultValue call at all.
    return type == "Real" || type == "Boolean" || type == "Integer" || type == "String";
}

} // namespace

const MetaPackageVop_preferences& MetaPackageVop_preferences::getInstance() {
    // Leaving it alive keeps typeOf usable while static objects are being destroyed, which the
    // marshaler registrar needs to unregister its types at exit.
    static const auto* const instance = new MetaPackageVop_preferences; // never destroyed
    return *instance;
}

MetaPackageVop_preferences::MetaPackageVop_preferences() {
    // Still inside the initialization of getInstance's static, so a call to getInstance from here
    // on would re-enter it, which is undefined behavior.
    initialize();
}

// A slot whose handle is not a type throws std::bad_variant_access, as get does for the wrong
// kind; a slot past the end throws std::out_of_range.
const meta::Type& MetaPackageVop_preferences::getType(std::size_t slot) const {
    return std::visit(
        [](const auto& handle) -> const meta::Type& {
            // Decided at compile time because the visitor is instantiated for every alternative,
            // and the return would not compile for a handle that does not convert.
            if constexpr (std::is_convertible_v<decltype(handle), const meta::Type&>)
                return handle;
            else
                throw std::bad_variant_access();
        },
        slots_.at(slot));
}

void MetaPackageVop_preferences::initialize() {
    meta::MetaRegistry& registry = meta::MetaRegistry::getInstance();
    const std::unique_lock lock(registry.getMutex());
    const Model model = registry.getModel();
    // Lock and thaw are declared before the transactions and so are released after them: if a step
    // throws, the open transaction is abandoned while the model is still locked and thawed.
    const Model::Thawer thaw = registry.getFreezer().thaw();
    auto& serializers = meta::PropertySerializerRegistry::getInstance();

    const ksboost::uuids::uuid rootId = parseUuid(rows[rootSlot].uuid).value();
    // The root's identifier is fixed in the table, so a root from an earlier build is found by it
    // and must go before a new one is created with the same identifier.
    if (const ModelElement leftOver = model->findElement(rootId, FindElementBehavior::IncludeProxies)) {
        Transaction removal = model->beginTransaction(true);
        if (const auto package = elementCast<meta::Package>(leftOver))
            unregisterRootPackage(package->getUri());
        // The URI has to be read and unregistered first, while the package still exists.
        leftOver->destroy();
        removal.commit();
    }

    Transaction build = model->beginTransaction(true);
    const auto& root = slots_[rootSlot].emplace<meta::Package>(meta::Package::create(model, rootId));
    root->setName(u"");
    root->setUri(uriOf(""));
    // Two passes, because rows refer forward: Map names Visualization as its superclass, and that
    // row stands further down the table.
    instantiate_KovVisual(&registry);
    weave_KovVisual(&registry, &serializers);
    build.commit();
    // Comes after the commit, so a build that fails leaves no root registered.
    registerRootPackage(root);
}

void MetaPackageVop_preferences::instantiate_KovVisual(meta::MetaRegistry* registry) {
    // initialize already holds this mutex on the same thread, so it must be a recursive one.
    const std::unique_lock lock(registry->getMutex());
    const Model::Thawer thaw = registry->getFreezer().thaw();

    // Starts after the root, which initialize has already put in its slot and still refers to.
    for (std::size_t slot = packageSlot; slot < slotCount; ++slot) {
        const Row& row = rows[slot];
        const std::u16string name = utf8_to_ustring(row.name);
        switch (row.kind) {
        case Kind::RootPackage: break;
        case Kind::Package: slots_[slot] = createPackage(name, uriOf(row.name)); break;
        case Kind::DataType: slots_[slot] = createDataType(name, qualifiedName(row), row.uuid); break;
        case Kind::Class: slots_[slot] = createClass(name, qualifiedName(row), false, row.uuid); break;
        case Kind::Property: slots_[slot] = instantiateProperty(slot); break;
        case Kind::Enum: slots_[slot] = createEnum(name, row.uuid); break;
        case Kind::Literal: slots_[slot] = createEnumLiteral(name, row.value, row.uuid); break;
        case Kind::Primitive:
            // A primitive is looked up, not created, so it has to be known to the registry
            // already; a null handle stops the build.
            if (!slots_[slot].emplace<meta::PrimitiveType>(registry->getPrimitiveType(name)))
                reportException(qz0::messages::NoSuchType(name));
            break;
        }
    }
}

// Reads just the table, so it does not matter which slots are filled yet. A default literal is
// passed by name, as its enumeration stands further down.
meta::Property MetaPackageVop_preferences::instantiateProperty(std::size_t slot) const {
    const Row& row = rows[slot];
    auto property = createProperty(utf8_to_ustring(row.name), ValueFlags::Single, row.containment, row.uuid);
    property->setIsOrdered(true);
    property->setIsUnique(true);
    if (!row.defaultLiteral.empty())
        property->setDefaultValue(utf8_to_ustring(row.defaultLiteral));
    else if (defaultsToNoValue(row.type))
        property->setDefaultValue(ksboost::none);
    // Members of a datatype get no index. In a class, inherited properties count first: TY has 3
    // properties of its own and 1 from Visualization, so normalize gets 4 - 3 + 1 = 2.
    if (rows[ownerOf(slot)].kind == Kind::Class)
        setPropertyIndex(property, static_cast<std::int32_t>(propertyIndex(slot)));
    return property;
}
