/*
 * Creates and tears down models, keeps a process-wide registry of the live ones, and turns proxies
 * into the elements they stand for. A proxy with an external part is looked up in that registry
 * first, then among the elements of the model found. Records reach their model through a shared
 * link, which the destructor clears before it invalidates them, so a handle that outlives the
 * model finds none.
 */
#include "platform/model/Model.hpp"

#include "platform/foundation/NeverDestroyed.hpp"
#include "platform/foundation/Text.hpp"
#include "platform/model/Builder.hpp"
#include "platform/model/Messages.hpp"
#include "platform/model/Meta.hpp"
#include "platform/model/Uuid.hpp"

#include <map>
#include <mutex>

namespace qz::zero {
namespace {

/// Where proxies with an external part look for their model.
struct LiveModels {
    std::mutex mutex;
    std::map<ksboost::uuids::uuid, Model::Impl*> byId;
};

ksboost::optional<ksboost::uuids::uuid> toUuid(const std::u16string& text) {
    return parseUuid(fl::i18n::printable(text));
}

} // namespace

Model Model::create() {
    return ElementImpl::construct<Model>();
}

const meta::Class& Model::metaClass() {
    return meta::builtInClass(meta::BuiltIn::Model);
}

Model::Impl::Impl() : link_(new internal::ModelLink) {
    link_->model = this;
    auto& live = foundation::processWide<LiveModels>();
    const std::lock_guard lock(live.mutex);
    live.byId.emplace(id_, this);
}

Model::Impl::~Impl() {
    {
        // Leaves the registry first, so that no other thread can find a model whose records are
        // being torn down.
        auto& live = foundation::processWide<LiveModels>();
        const std::lock_guard lock(live.mutex);
        live.byId.erase(id_);
    }
    link_->model = nullptr;

    // In model order, which is close to the order in memory and leaves the heap in one piece.
    for (internal::ListNode* list : {&topLevel_, &proxies_}) {
        while (!list->isAlone()) {
            auto& record = static_cast<ModelElement::Impl&>(*list->next);
            // Splices the children in behind their parent, last one first: of A and B, B goes in,
            // then A before it, which gives record, A, B. The walk thus needs no recursion,
            // however deep the tree.
            while (!record.children_.isAlone())
                record.children_.previous->moveAfter(record);
            record.invalidate();
            record.basicDisassociateAll();
            record.removeRef();
        }
    }
}

Model Model::Impl::getModel() const {
    return Model(link_->model);
}

const meta::Class& Model::Impl::getMetaClass() const {
    return Model::metaClass();
}

void Model::Impl::raiseFrozen() {
    reportException(qz0::messages::CannotModifyFrozenModel());
}

Model Model::Impl::findLiveModel(const ksboost::uuids::uuid& id) {
    auto& live = foundation::processWide<LiveModels>();
    const std::lock_guard lock(live.mutex);
    const auto found = live.byId.find(id);
    // The destructor needs this mutex to erase its entry, so a registered pointer is still good
    // here. A model whose last handle is already gone refuses the new count.
    if (found == live.byId.end() || !found->second->tryAddRef())
        return {};
    Model model(found->second);
    // Gives back the count from `tryAddRef`, now that `model` holds its own.
    model.removeRef();
    return model;
}

ModelElement Model::Impl::findElement(const ksboost::uuids::uuid& id, FindElementBehavior behavior) const {
    ModelElement::Impl* record = elements_.find(id);
    const bool skipped = record && record->isProxy() && behavior == FindElementBehavior::SkipProxies;
    return skipped ? ModelElement() : ModelElement(record);
}

std::vector<ModelElement> Model::Impl::getTopLevelElements() const {
    return ModelElement::Impl::elementsOf(topLevel_);
}

ModelElement Model::Impl::createProxy(const meta::Class& type, ksboost::optional<ProxyId> id) {
    // One transaction spans both steps, so a failed conversion does not leave an ordinary element
    // behind.
    Transaction transaction = beginTransaction();
    ModelElement proxy = type->instantiateBuilder(getModel())->doCreate(true, {});
    proxy->convertToProxy(std::move(id));
    transaction.commit();
    return proxy;
}

ModelElement Model::Impl::resolveProxy(const ModelElement::Impl& owner, const ModelElement& proxy) const {
    const auto id = proxy->getProxyId();
    if (!id)
        return proxy;
    Model home = owner.getModel();
    if (id->external) {
        const auto modelId = toUuid(*id->external);
        home = modelId ? findLiveModel(*modelId) : Model();
    }
    // Text that is no UUID, a model that is gone and an unknown element all end in the proxy being
    // returned.
    const auto elementId = toUuid(id->element.identifier);
    const ModelElement found = home && elementId ? home->findElement(*elementId) : ModelElement();
    return found && (found->sharesModelWith(owner) || !found->createdInTransaction_) ? found : proxy;
}

Transaction internal::beginCreation(const Model& model) {
    if (!model)
        reportException(qz0::messages::CannotCreateWithoutModel());
    return model->beginTransaction(false);
}

} // namespace qz::zero
