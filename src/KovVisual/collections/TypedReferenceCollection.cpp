/*
 * Holds the checks and the upkeep of links that do not depend on the C++ class of an element, and
 * the factory that picks a collection for a property. Handles that come in are tested against the
 * collection's type, and what a proxy resolves to is tested again before it may replace the proxy.
 * `link` and `unlink` treat the other end of a reference, which is the opposite property or else
 * the container. The derived collections call them around their own changes to the stored
 * elements.
 */
#include "KovVisual/collections/TypedReferenceCollection.hpp"

#include "KovVisual/collections/ElementSequence.hpp"
#include "KovVisual/collections/UnorderedElementSet.hpp"
#include "platform/model/Messages.hpp"

namespace qz::zero {

bool CheckedReferenceCollection::conforms(const ModelElement& element) const {
    return element.get() && element->getMetaClass()->conformsTo(getCollectionType());
}

void CheckedReferenceCollection::requireConforming(const ModelElement& element) const {
    if (!element.get())
        reportException(qz0::messages::CannotAddNonExistentObject());
    if (!conforms(element))
        reportException(qz0::messages::CannotAddIncompatibleTypes(element->getMetaClass()->getQualifiedName(),
                                                                  getCollectionType()->getQualifiedName()));
}

bool CheckedReferenceCollection::admits(const ModelElement& element) const {
    // An empty handle is passed over quietly, while one of the wrong class raises an exception.
    if (element)
        requireConforming(element);
    return static_cast<bool>(element);
}

ModelElement CheckedReferenceCollection::resolved(const ModelElement& proxy) const {
    const ModelElement element = resolveProxy(proxy);
    return element && !element->isProxy() && conforms(element) ? element : ModelElement();
}

bool CheckedReferenceCollection::standsFor(const ModelElement& proxy, const ModelElement& element) const {
    // `conforms` goes first because it refuses an empty handle, which the next test could not
    // read.
    return conforms(element) && !element->isProxy() && peekResolveProxy(proxy) == element;
}

bool CheckedReferenceCollection::isExternal(const ModelElement& proxy) {
    const auto id = proxy->getProxyId();
    return id && id->external;
}

bool CheckedReferenceCollection::refersBack(const ModelElement& element) const {
    // Without an opposite there is nothing to refer back, which counts as a yes; with one but no
    // owner the answer is no.
    return !getOppositeProperty() ||
           (getOwner() && getOwner()->_inverseContainsThis(element.get(), getOppositeProperty()));
}

void CheckedReferenceCollection::link(const ModelElement& element) const {
    if (!getOwner())
        return;
    // An opposite goes before containment, so a composite property with an opposite is handled
    // through the opposite alone, here and in `unlink`.
    if (getOppositeProperty())
        getOwner()->_inverseAddThis(element.get(), getOppositeProperty(), false);
    else if (isComposite())
        getOwner()->_setContainedByThis(element.get(), getCollectionProperty());
}

void CheckedReferenceCollection::unlink(const ModelElement& element) const {
    // A destroyed element has nothing left to undo, and must not keep the collection from dropping it.
    if (!getOwner() || !element)
        return;
    if (getOppositeProperty())
        element->inverseRemove(ModelElement(getOwner()), getOppositeProperty());
    else if (isComposite())
        detach(element);
}

void CheckedReferenceCollection::detach(const ModelElement& element) const {
    // One that came in by a basic operation or a proxy may be another owner's child, and stays that.
    if (element->getContainer().get() == getOwner())
        element->basicSetContainer(nullptr, {}, ModelElement::Impl::NO_INDEX);
}

template <class T>
AbstractOwnedCollection* createElementCollection(const ModelElement& owner, const meta::Property& property) {
    // The caller receives an object from `new` and has to take charge of it.
    if (property->isOrdered())
        return new ElementSequence<T>(owner, property);
    return new UnorderedElementSet<T>(owner, property);
}

#define INSTANTIATE(T)                                                                                       \
    template AbstractOwnedCollection* createElementCollection<KovVisual::T>(const ModelElement&,             \
                                                                            const meta::Property&);
KOVVISUAL_ELEMENT_CLASSES(INSTANTIATE)

} // namespace qz::zero
