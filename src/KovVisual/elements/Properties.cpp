#include "KovVisual/elements/Properties.hpp"

#include "platform/model/Messages.hpp"

namespace KovVisual {

bool LinkField::fits(const ModelElement& element) const {
    return element->getMetaClass()->conformsTo(metamodel::propertyOf(info)->getType());
}

bool LinkField::replaceProxy(const ModelElement& resolved) const {
    if (!resolved || resolved->isProxy() || !fits(resolved) ||
        !owner.acceptResolved(metamodel::propertyOf(info), *resolved))
        return false;
    field = resolved;
    return true;
}

void LinkField::refresh() const {
    if (holdsProxy()) {
        if (const Model model = owner.getModel())
            replaceProxy(model->resolveProxy(owner, field));
    } else if (!field && field.get() && !field->sharesModelWith(owner) && !field->isDestructionPending()) {
        field = {};
    }
}

void LinkField::set(const ModelElement& target, bool resolveFirst) const {
    owner.requireModifiable();
    if (resolveFirst)
        refresh();
    if (field == target)
        return;
    const meta::Property& property = metamodel::propertyOf(info);
    owner.checkCompatibleModel(target.get(), property);

    qz::zero::Transaction transaction = owner.beginChange();
    owner.notifyModifying(info.index);
    if (property->isComposite() && field)
        owner._basicSetUncontained(field.get());
    field = target;
    if (property->isComposite() && field)
        owner._setContainedByThis(field.get(), property);
    transaction.commit();
}

void LinkField::setReflectively(const ModelElement& target, const ReflectionTag& tag) const {
    // The proxy stays in the field until the change is announced, so a refusal or roll-back keeps the link.
    const bool overwritesProxy = !tag.resolvesProxies() && holdsProxy() && target && !target->isProxy();
    set(target, !overwritesProxy);
}

void LinkField::inverseAdd(const ModelElement& other) const {
    if (other.get() && !fits(other))
        qz::zero::reportException(qz0::messages::CannotAddIncompatibleTypes(
            other->getMetaClass()->getQualifiedName(),
            metamodel::propertyOf(info)->getType()->getQualifiedName()));
    owner.notifyModifying(info.index);
    field = other;
}

void LinkField::inverseRemove() const {
    inverseAdd({});
}

bool LinkField::containsProxyTo(const ModelElement& other) const {
    if (field == other)
        return true;
    const Model model = owner.getModel();
    return holdsProxy() && model && model->peekResolveProxy(owner, field) == other && replaceProxy(other);
}

void LinkField::destroyChild(bool announce, bool disassociate) const {
    if (!field)
        return;
    owner.notifyModifying(info.index);
    field->destroyRecursively(announce, false, disassociate);
    field = {};
}

} // namespace KovVisual
