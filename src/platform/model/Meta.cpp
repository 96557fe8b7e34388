#include "platform/model/Meta.hpp"

#include "platform/model/Builder.hpp"
#include "platform/model/Messages.hpp"
#include "platform/model/Model.hpp"

namespace qz::zero {

bool internal::isEnumType(const meta::Type& type) {
    return isInstanceOf(type, meta::Enum::metaClass());
}

namespace meta {

void NamedElement::Impl::requireEditable() const {
    requireModifiable();
    getModel()->requireThawed();
}

std::u16string NamedElement::Impl::getQualifiedName() const {
    const auto owner = elementCast<NamedElement>(getContainer());
    const std::u16string prefix = owner ? owner->getQualifiedName() : u"";
    return prefix.empty() ? name_ : prefix + u'.' + name_;
}

Package Package::create(const Model& model, const ksboost::uuids::uuid& id) {
    return createElement<Package>(model, id);
}

EnumLiteral Enum::Impl::getLiteralByValue(std::int32_t value) const {
    for (const auto& [name, literal] : literals_)
        if (literal->getValue() == value)
            return literal;
    return {};
}

EnumLiteral Enum::Impl::getLiteralByPublicId(const std::u16string& id) const {
    for (const auto& [name, literal] : literals_)
        if (literal->getPublicIdOrName() == id)
            return literal;
    return {};
}

void EnumLiteral::Impl::setParentEnum(const Enum& parent) {
    parent->_setContainedByThis(this, {});
    parent->literals_.map_[getName()] = EnumLiteral(this);
}

std::vector<Property> StructuredType::Impl::getProperties() const {
    std::vector<Property> properties;
    for (const ModelElement& member : getContents())
        if (auto property = elementCast<Property>(member))
            properties.push_back(std::move(property));
    return properties;
}

Property StructuredType::Impl::getProperty(std::u16string_view name) const {
    for (const Property& property : getProperties())
        if (property->getName() == name)
            return property;
    return {};
}

void StructuredType::Impl::raiseNoSuchProperty(const Property& property) const {
    reportException(
        qz0::messages::NoSuchProperty(property.get() ? property->getName() : u"", getQualifiedName()));
}

bool Class::Impl::conformsTo(const Type& type) const noexcept {
    for (const Impl* candidate = this; candidate; candidate = candidate->superclass_.get())
        if (candidate == type.get())
            return true;
    return false;
}

std::vector<Property> Class::Impl::getProperties() const {
    auto properties = superclass_ ? superclass_->getProperties() : std::vector<Property>();
    for (Property& own : StructuredType::Impl::getProperties())
        properties.push_back(std::move(own));
    return properties;
}

bool Class::Impl::hasProperty(const Property& property) const {
    return property && conformsTo(elementCast<Type>(property->getContainer()));
}

std::unique_ptr<ModelElement::Builder> Class::Impl::instantiateBuilder(const Model& model) const {
    if (!getBuilderFactory())
        reportException(qz0::messages::NoSuchType(getQualifiedName()));
    return getBuilderFactory()(model);
}

} // namespace meta
} // namespace qz::zero
