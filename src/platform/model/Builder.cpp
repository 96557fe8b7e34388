#include "platform/model/Builder.hpp"

#include "platform/model/Messages.hpp"
#include "platform/model/Meta.hpp"
#include "platform/model/Model.hpp"

namespace qz::zero {

using Builder = ModelElement::Builder;

ModelElement::Builder::~Builder() {
    if (orchestrator_)
        orchestrator_->release(*this);
}

void Builder::refuse(const meta::Property& property) const {
    const meta::Class& type = getMetaClass();
    if (!type->hasProperty(property))
        type->raiseNoSuchProperty(property);
    reportException(qz0::messages::CannotBuildProperty(property->getName(), type->getQualifiedName()));
}

void Builder::setOrAdd(const meta::Property& property, const Value&) {
    refuse(property);
}

void Builder::setOrAdd(const meta::Property& property, std::unique_ptr<Builder>&) {
    refuse(property);
}

ModelElement Builder::create(const ksboost::uuids::uuid& id) {
    ModelElement element = doCreate(false, id);
    if (orchestrator_)
        created_ = element;
    return element;
}

ModelElement Builder::createNested(Builder& nested) const {
    if (orchestrator_)
        orchestrator_->addBuilder(&nested);
    else
        nested.setModel(model_);
    return nested.create();
}

Builder::Orchestrator::Orchestrator(Builder* root)
    : model_(root->model_), transaction_(internal::beginCreation(model_)) {
    addBuilder(root);
}

Builder::Orchestrator::~Orchestrator() {
    while (builders_)
        release(*builders_);
}

void Builder::Orchestrator::addBuilder(Builder* builder) {
    if (builder->orchestrator_ == this)
        return;
    if (builder->orchestrator_)
        builder->orchestrator_->release(*builder);
    if (builder->model_ != model_)
        builder->model_ = model_;
    builder->orchestrator_ = this;
    builder->nextOrchestrated_ = std::exchange(builders_, builder);
}

ModelElement Builder::Orchestrator::getCreatedElement(const Builder* builder) const {
    return builder->orchestrator_ == this ? builder->created_ : ModelElement();
}

void Builder::Orchestrator::release(Builder& builder) noexcept {
    Builder** link = &builders_;
    while (*link != &builder)
        link = &(*link)->nextOrchestrated_;
    *link = std::exchange(builder.nextOrchestrated_, nullptr);
    builder.orchestrator_ = nullptr;
    builder.created_ = {};
}

} // namespace qz::zero
