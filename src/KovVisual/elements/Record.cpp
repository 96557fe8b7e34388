#include "KovVisual/elements/Elements.hpp"
#include "KovVisual/package/Factories.hpp"

namespace KovVisual {
namespace {

/// Whether the shape lists exactly the properties that the table gives its class, in that order.
template <class Shape>
consteval bool agreesWithTable() {
    const std::size_t type = metamodel::slotOf<typename Shape::Element>;
    std::size_t slot = type;
    const bool misplaced = anyOf(Shape::properties, [&](const auto& p) { return p.info.slot != ++slot; });
    return !misplaced && slot - type == metamodel::membersOf(type).size() &&
           metamodel::rows[type].type == metamodel::nameOf<typename Shape::Base>;
}

/// Calls `visit` with the descriptor of one of the shape's own properties, and says whether there was one.
template <class Shape, class Visitor>
bool visitOwn(std::size_t index, Visitor visit) {
    return anyOf(Shape::properties, [&](const auto& p) {
        if (p.info.index == index)
            visit(p);
        return p.info.index == index;
    });
}

/// The index of one of the shape's own properties, known by the identity of its meta object; else 0.
template <class Shape>
std::size_t ownIndexOf(const meta::Property& property) {
    const std::size_t index = property.get() ? property->getIndex() : 0;
    bool same = false;
    visitOwn<Shape>(index, [&](const auto& p) { same = p.property() == property; });
    return same ? index : 0;
}

template <class Shape, class Visitor>
bool visitOwn(const meta::Property& property, Visitor visit) {
    return visitOwn<Shape>(ownIndexOf<Shape>(property), visit);
}

template <class P>
concept IsLink = P::isLink;
template <class P>
concept IsReference = P::isLink && !P::isContainment;
template <class P>
concept IsContainment = P::isContainment;

/// Calls `visit` with each own property that it accepts.
template <class Shape, class Visitor>
void forEachAccepted(Visitor visit) {
    forEach(Shape::properties, [&](const auto& p) {
        if constexpr (std::is_invocable_v<Visitor, decltype(p)>)
            visit(p);
    });
}

/// Calls `visit` with one own property if it accepts it, and says whether it did.
template <class Shape, class Visitor>
bool visitAccepted(const meta::Property& property, Visitor visit) {
    bool accepted = false;
    visitOwn<Shape>(property, [&](const auto& p) {
        if constexpr (std::is_invocable_v<Visitor, decltype(p)>) {
            visit(p);
            accepted = true;
        }
    });
    return accepted;
}

} // namespace

// Record

template <class Shape>
Record<Shape>::Record(const Model& model, const Identifier& id) : Parent(model, id) {
    static_assert(agreesWithTable<Shape>());
    forEach(Shape::properties, [&](const auto& p) { p.in(fields_) = p.initial(); });
}

template <class Shape>
void Record<Shape>::finishConstruction(const Model&, const Identifier&) {
    if constexpr (requires { Shape::pluginName; })
        this->setVisualName(Shape::pluginName);
}

template <class Shape>
Record<Shape>::Record(BuilderPart<Shape>& part, const Identifier& id) : Parent(part.parent(), id) {
    forEach(Shape::properties, [&]<class P>(const P& p) {
        if constexpr (!P::isLink)
            p.in(fields_) = part.collected(p);
    });
}

template <class Shape>
void Record<Shape>::finishConstruction(BuilderPart<Shape>& part, [[maybe_unused]] const Identifier& id) {
    if constexpr (!isRootShape<Shape>)
        Parent::finishConstruction(part.parent(), id);
    forEachAccepted<Shape>([&](const IsReference auto& p) { this->set(p, part.collected(p)); });
}

template <class Shape>
Record<Shape>::~Record() {
    this->markDeleting();
}

template <class Shape>
const meta::Class& Record<Shape>::getMetaClass() const {
    return Element::metaClass();
}

template <class Shape>
auto Record<Shape>::This() const -> Element {
    return Element(static_cast<typename Element::Impl*>(const_cast<Record*>(this)));
}

template <class Shape>
void Record<Shape>::cascadeCreation(BuilderPart<Shape>& part) {
    forEachAccepted<Shape>([&](const IsContainment auto& p) {
        if (part.builder().isSet(p.info.index))
            this->set(p, part.createChild(p));
    });
    if constexpr (!isRootShape<Shape>)
        Parent::cascadeCreation(part.parent());
}

template <class Shape>
bool Record<Shape>::hasPropertyValue(const meta::Property& property, const ReflectionTag& tag) const {
    bool present = false;
    if (visitOwn<Shape>(property, [&](const auto& p) { present = p.has(fields_); }))
        return present;
    return Parent::hasPropertyValue(property, tag);
}

template <class Shape>
Value Record<Shape>::getPropertyValue(const meta::Property& property, const ReflectionTag& tag) const {
    Value value;
    if (!visitOwn<Shape>(property, [&](const auto& p) { value = p.getBoxed(*this, fields_, property, tag); }))
        value = Parent::getPropertyValue(property, tag);
    return value;
}

template <class Shape>
void Record<Shape>::setPropertyValue(const meta::Property& property, const Value& value,
                                     const ReflectionTag& tag) {
    if (!visitOwn<Shape>(property, [&](const auto& p) { p.setBoxed(*this, fields_, value, tag); }))
        Parent::setPropertyValue(property, value, tag);
}

template <class Shape>
meta::Property Record<Shape>::getPropertyByIndex(std::size_t index) const {
    meta::Property property;
    if (visitOwn<Shape>(index, [&](const auto& p) { property = p.property(); }))
        return property;
    return Parent::getPropertyByIndex(index);
}

template <class Shape>
void Record<Shape>::doDestroy(bool announce, bool disassociate) {
    forEachAccepted<Shape>(
        [&](const IsContainment auto& p) { p.at(*this, fields_).destroyChild(announce, disassociate); });
    Parent::doDestroy(announce, disassociate);
}

template <class Shape>
void Record<Shape>::inverseAdd(const ModelElement& other, const meta::Property& property) {
    if (!visitAccepted<Shape>(property,
                              [&](const IsLink auto& p) { p.at(*this, fields_).inverseAdd(other); }))
        Parent::inverseAdd(other, property);
}

template <class Shape>
void Record<Shape>::inverseRemove(const ModelElement& other, const meta::Property& property) {
    if (!visitAccepted<Shape>(property, [&](const IsLink auto& p) { p.at(*this, fields_).inverseRemove(); }))
        Parent::inverseRemove(other, property);
}

template <class Shape>
bool Record<Shape>::inverseContainsProxyTo(const ModelElement& other, const meta::Property& property) const {
    bool found = false;
    const auto ask = [&](const IsReference auto& p) { found = p.at(*this, fields_).containsProxyTo(other); };
    return visitAccepted<Shape>(property, ask) ? found : Parent::inverseContainsProxyTo(other, property);
}

template <class Shape>
void Record<Shape>::disassociateIncoming() {
    forEachAccepted<Shape>([&](const IsReference auto& p) { this->set(p, {}); });
    Parent::disassociateIncoming();
}

template <class Shape>
void Record<Shape>::convertReferencesToProxies(bool recursive, ksboost::optional<qz::zero::ProxyId>& id) {
    forEachAccepted<Shape>([&](const IsReference auto& p) { this->basicSet(p, {}); });
    Parent::convertReferencesToProxies(recursive, id);
}

template <class Shape>
void Record<Shape>::basicDisassociateAll() {
    forEachAccepted<Shape>([&](const IsLink auto& p) { this->basicSet(p, {}); });
    Parent::basicDisassociateAll();
}

template <class Shape>
auto Record<Shape>::createChanges() const -> std::unique_ptr<Changes> {
    return std::make_unique<Changes>(this->identifier(), this->getModel(), getMetaClass(),
                                     propertyCountOf<Shape>);
}

template <class Shape>
std::unique_ptr<ModelElement::Impl::Storage> Record<Shape>::createStorage() const {
    return std::make_unique<Storage>(this->identifier(), this->getModel(), getMetaClass(),
                                     propertyCountOf<Shape> + 1);
}

template <class Shape>
void Record<Shape>::copyValue(ModelElement::Impl::Storage* storage, std::size_t index) const {
    auto& saved = static_cast<Storage*>(storage)->saved_;
    if (!visitOwn<Shape>(index, [&](const auto& p) { p.in(saved) = p.in(fields_); }))
        Parent::copyValue(storage, index);
}

// A roll-back must not fail, and this does not allocate: fields are only ever copy-assigned, so each
// text still has the capacity that its old value took.
template <class Shape>
void Record<Shape>::copyStateFromStorage(ModelElement::Impl::Storage* storage) {
    const auto& saved = static_cast<const Storage*>(storage)->saved_;
    forEach(Shape::properties, [&](const auto& p) {
        if (storage->isChanged(p.info.index))
            p.in(fields_) = p.in(saved);
    });
    Parent::copyStateFromStorage(storage);
}

// Snapshot

template <class Shape>
void Snapshot<Shape>::revertUnchanged(ModelElement::Impl* current) {
    const auto& now = static_cast<const Record<Shape>*>(current)->fields_;
    forEach(Shape::properties, [&](const auto& p) {
        if (this->isChanged(p.info.index) && p.in(saved_) == p.in(now))
            this->setChanged(p.info.index, false);
    });
    Parent::revertUnchanged(current);
}

template <class Shape>
Value Snapshot<Shape>::getOldValue(const meta::Property& property, const ReflectionTag& tag) const {
    const std::size_t index = ownIndexOf<Shape>(property);
    if (!this->isChanged(index))
        return Parent::getOldValue(property, tag);
    Value value;
    visitOwn<Shape>(index, [&](const auto& p) { value = p.box(property, p.in(saved_)); });
    return value;
}

// Builders

template <class Shape>
BuilderPart<Shape>::BuilderPart(Parent& parent) : parent_(parent) {}

template <class Shape>
BuilderPart<Shape>::~BuilderPart() = default;

template <class Shape>
unsigned long BuilderPart<Shape>::doSetOrAdd(const meta::Property& property, const Value& value) {
    unsigned long index = NOT_TAKEN;
    visitOwn<Shape>(property, [&]<class P>(const P& p) {
        if constexpr (!P::isContainment) {
            this->store(p, value.getValue<typename P::Type>());
            index = p.info.index;
        }
    });
    return index;
}

template <class Shape>
unsigned long BuilderPart<Shape>::doSetOrAdd(const meta::Property& property, NestedBuilder& nested) {
    unsigned long index = NOT_TAKEN;
    visitAccepted<Shape>(property, [&](const IsContainment auto& p) {
        if (nested && nested->getMetaClass()->conformsTo(property->getType())) {
            this->storeNested(p, std::move(nested));
            index = p.info.index;
        }
    });
    return index;
}

template <class Shape>
ElementBuilder<Shape>::ElementBuilder() : BuilderLayer<Shape, ElementBuilder>(propertyCountOf<Shape> + 1) {}

template <class Shape>
ElementBuilder<Shape>::ElementBuilder(const Model& model)
    : BuilderLayer<Shape, ElementBuilder>(model, propertyCountOf<Shape> + 1) {
    if constexpr (requires { Shape::pluginName; }) {
        this->markSet(VisualizationShape::visualName.info.index);
        this->doSetVisualName(Shape::pluginName);
    }
}

template <class Shape>
ElementBuilder<Shape>::~ElementBuilder() = default;

template <class Shape>
const meta::Class& ElementBuilder<Shape>::getMetaClass() const {
    return Shape::Element::metaClass();
}

#define INSTANTIATE(X)                                                                                       \
    template class Record<X::Shape>;                                                                         \
    template class Snapshot<X::Shape>;                                                                       \
    template class BuilderPart<X::Shape>;                                                                    \
    template class ElementBuilder<X::Shape>;
KOVVISUAL_ELEMENT_CLASSES(INSTANTIATE)

} // namespace KovVisual

namespace qz::zero {

template <class X>
std::unique_ptr<ModelElement::Builder> createBuilder(const Model& model) {
    return std::make_unique<typename X::Builder>(model);
}

#define INSTANTIATE_FACTORY(X)                                                                               \
    template std::unique_ptr<ModelElement::Builder> createBuilder<KovVisual::X>(const Model&);
KOVVISUAL_ELEMENT_CLASSES(INSTANTIATE_FACTORY)

} // namespace qz::zero
