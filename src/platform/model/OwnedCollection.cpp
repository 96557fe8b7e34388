#include "platform/model/OwnedCollection.hpp"

#include "platform/model/Messages.hpp"
#include "platform/model/Model.hpp"

namespace qz::zero {

AbstractOwnedCollection::Operation::Operation(const AbstractOwnedCollection& collection) {
    if (const ModelElement::Impl* owner = collection.owner_) {
        owner->requireModifiable();
        transaction_.emplace(owner->beginChange());
    }
}

void AbstractOwnedCollection::Operation::commit() {
    if (transaction_)
        transaction_->commit();
}

AbstractOwnedCollection::AbstractOwnedCollection(const ModelElement& owner, const meta::Property& property)
    : owner_(owner.get()), property_(property) {
    if (owner_)
        owner_->extras().collections.push_back(this);
}

AbstractOwnedCollection::~AbstractOwnedCollection() {
    if (owner_)
        std::erase(owner_->extras_->collections, this);
}

void AbstractOwnedCollection::modifying() {
    if (!owner_)
        return;
    Model::Impl& model = owner_->liveModel();
    if (model.observer_)
        model.observer_->modifyingCollection(*owner_, property_);
    model.journal_.countChange();
}

void AbstractOwnedCollection::raiseIncompatible() const {
    const meta::Type type = getCollectionType();
    reportException(qz0::messages::CannotCastIncompatibleTypes(type ? type->getQualifiedName() : u""));
}

GenericPrimitiveInterface::~GenericPrimitiveInterface() = default;

} // namespace qz::zero
