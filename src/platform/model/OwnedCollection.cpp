/*
 * Brackets and announces changes to a collection. An Operation opens a transaction on the owner's
 * model, modifying() then saves the old contents and tells the observer before anything changes,
 * and commit() closes the bracket. Without an owner there is no transaction and nothing to
 * announce.
 */
#include "platform/model/OwnedCollection.hpp"

#include "platform/model/Messages.hpp"
#include "platform/model/Model.hpp"

namespace qz::zero {

AbstractOwnedCollection::Operation::Operation(AbstractOwnedCollection& collection)
    : collection_(collection), wasStandingAlone_(collection.standsAlone_) {
    if (const ModelElement::Impl* owner = collection.owner_) {
        owner->requireModifiable();
        const bool outermost = !owner->liveModel().journal_.isOpen();
        transaction_.emplace(owner->beginChange());
        // An Operation nested in another on this collection finds the journal open, so outermost
        // is false, and the |= keeps the flag that the outer one set.
        collection.standsAlone_ |= outermost;
    }
}

AbstractOwnedCollection::Operation::~Operation() {
    collection_.standsAlone_ = wasStandingAlone_;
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
    // Lets the journal drop this collection, so that no later roll-back reaches a destroyed
    // object.
    if (savedIn_)
        savedIn_->forget(*this);
    if (owner_)
        std::erase(owner_->extras_->collections, this);
}

void AbstractOwnedCollection::keepForRollback() const {
    if (owner_ && owner_->isValid() && !standsAlone_)
        owner_->liveModel().journal_.saveContents(const_cast<AbstractOwnedCollection&>(*this));
}

void AbstractOwnedCollection::modifying() {
    if (!owner_)
        return;
    owner_->requireModifiable();
    Model::Impl& model = owner_->liveModel();
    model.requireThawed();
    keepForRollback();
    if (model.observer_)
        model.observer_->modifyingCollection(*owner_, property_);
    // Counted last, so a step above that throws leaves the count as it was.
    model.journal_.countChange();
}

void AbstractOwnedCollection::raiseIncompatible() const {
    const meta::Type type = getCollectionType();
    reportException(qz0::messages::CannotCastIncompatibleTypes(type ? type->getQualifiedName() : u""));
}

GenericPrimitiveInterface::~GenericPrimitiveInterface() = default;

} // namespace qz::zero
