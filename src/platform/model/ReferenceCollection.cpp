/*
 * Passes model checks and proxy resolution on to the owner element; without an owner, any element
 * is accepted and proxies come back unresolved.
 */
#include "platform/model/ReferenceCollection.hpp"

#include "platform/model/Model.hpp"

namespace qz::zero {

GenericCollectionInterface::~GenericCollectionInterface() = default;

void ReferenceCollection::checkCompatibleModel(const ModelElement::Impl* element) const {
    if (getOwner())
        getOwner()->checkCompatibleModel(element, getCollectionProperty());
}

ModelElement ReferenceCollection::resolveProxy(const ModelElement& proxy) const {
    // A missing owner gives an empty Model, so getOwner() is dereferenced below only when it is
    // set.
    const Model model = getOwner() ? getOwner()->getModel() : Model();
    return model ? model->resolveProxy(*getOwner(), proxy) : proxy;
}

} // namespace qz::zero
