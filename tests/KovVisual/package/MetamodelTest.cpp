#include "support/Testing.hpp"

#include <fstream>
#include <sstream>

namespace test {
namespace {

std::string details(const meta::Package& package) {
    return " uri=" + narrow(package->getUri());
}
std::string details(const meta::DataType& type) {
    return " host=" + type->getInstanceClassName();
}
std::string details(const meta::Class& type) {
    return " host=" + type->getInstanceClassName() +
           " extends=" + narrow(type->getSuperclass()->getQualifiedName()) +
           (type->isAbstract() ? " abstract" : "");
}
std::string details(const meta::PrimitiveType&) {
    return "";
}
std::string details(const meta::Enum& type) {
    return " over=" + narrow(type->getUnderlyingType()->getName()) + type->getInstanceClassName();
}
std::string details(const meta::EnumLiteral& literal) {
    return " value=" + std::to_string(literal->getValue());
}
std::string details(const meta::Property& p) {
    std::string line = " type=" + narrow(p->getType()->getQualifiedName());
    for (const auto& [set, word] : {std::pair{p->getMultiplicity() == ValueFlags::Single, " single"},
                                    {p->isOrdered(), " ordered"},
                                    {p->isUnique(), " unique"},
                                    {p->isQualificationUnique(), " qualified"},
                                    {p->isComposite(), " containment"}})
        line += set ? word : "";
    if (const auto& value = p->getDefaultValue())
        line += " default=" + narrow(value->value_or(u"(unset)"));
    return p->getIndex() ? line + " index=" + std::to_string(p->getIndex()) : line;
}

// A line per slot. Stored models depend on every character: add lines, but never change a name or identifier.
TEST(Metamodel, MatchesItsListing) {
    std::ifstream listing(METAMODEL_LISTING);
    for (const auto& content : MetaPackageVop_preferences::getInstance().slots()) {
        const auto describe = [&](const auto& object) {
            // The package and the framework's primitive type get a fresh identifier in every process.
            const bool stable = object->identifier().version() == Identifier::version_name_based_md5;
            return narrow(object->getMetaClass()->getName()) + ' ' + narrow(object->getQualifiedName()) +
                   (stable ? ' ' + qz::zero::formatUuid(object->identifier()) : "") + details(object);
        };
        std::string expected;
        std::getline(listing, expected);
        EXPECT_EQ(std::visit(describe, content), expected);
    }
    EXPECT_EQ(listing.peek(), EOF);
}

TEST(Metamodel, EveryTypeIsRegisteredWithItsNamesAndFactories) {
    auto& registry = meta::MetaRegistry::getInstance();
    const auto packages = allOf<meta::Package>();
    EXPECT_EQ(registry.getRootPackage(packages[0]->getUri()), packages[0]);
    EXPECT_EQ(packages[1]->getContainer(), packages[0]);

    const auto types = packages[1]->getContents();
    EXPECT_EQ(types.size(), 28u);
    for (const ModelElement& each : types) {
        const auto type = elementCast<meta::Type>(each);
        EXPECT_EQ(registry.getType(u"KovVisual." + type->getName()), type);
        EXPECT_EQ(registry.getType(u"KovVisual::" + type->getName()), type);
        EXPECT_TRUE(type->getCollectionFactory());
        EXPECT_EQ(type->getBuilderFactory() != nullptr, isInstanceOf(type, meta::Class::metaClass()));
    }
    EXPECT_FALSE(registry.getType(u""));
    EXPECT_FALSE(registry.getType(u"KovVisual.Nothing"));
}

} // namespace
} // namespace test
