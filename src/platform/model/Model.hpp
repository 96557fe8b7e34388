#pragma once

#include "platform/model/ElementTable.hpp"
#include "platform/model/Journal.hpp"

#include <vector>

namespace qz::zero {

/// What a transaction is about to commit. Valid only during the notice.
struct ChangeSet {
    std::vector<const ModelElement::Impl::Changes*> created;
    std::vector<const ModelElement::Impl::Storage*> modified;
    const Value* note;
};

/// Watches one model. It may refuse a change by throwing, but must not change the model itself.
///
/// A constructor's setters are announced before `created`. The record may yet be thrown away then,
/// so a handle taken to it must not outlive that notice.
class ModelObserver {
public:
    virtual ~ModelObserver() = default;

    virtual void created(ModelElement::Impl& /*element*/) {}
    virtual void modifying(ModelElement::Impl& /*element*/, std::size_t /*propertyIndex*/) {}
    virtual void modifyingCollection(ModelElement::Impl& /*owner*/, const meta::Property& /*property*/) {}
    virtual void destroying(ModelElement::Impl& /*element*/) {}
    virtual void committing(const ChangeSet& /*changes*/) {}
};

enum class FindElementBehavior { SkipProxies = 0, IncludeProxies = 1 };

/// Owns its elements. With the model's last handle they become invalid and let go of each other.
/// A model and its elements belong to one thread at a time.
class Model::Impl final : public ElementImpl {
public:
    Impl();
    ~Impl() override;

    Model getModel() const override;
    const meta::Class& getMetaClass() const override;

    const ksboost::uuids::uuid& identifier() const noexcept { return id_; }

    /// The commit of an `unobserved` outermost transaction is not reported to the observer.
    Transaction beginTransaction(bool unobserved = false) {
        requireThawed();
        return journal_.begin(unobserved);
    }
    bool isFrozen() const noexcept { return freezes_ > 0; }
    void requireThawed() const {
        if (isFrozen()) [[unlikely]]
            raiseFrozen();
    }

    ModelElement findElement(const ksboost::uuids::uuid& id,
                             FindElementBehavior behavior = FindElementBehavior::SkipProxies) const;
    /// The elements without a container, in the order in which they became so.
    std::vector<ModelElement> getTopLevelElements() const;

    ModelElement createProxy(const meta::Class& type, ksboost::optional<ProxyId> id);
    /// The element that `proxy` stands for in the eyes of `owner`, or else the proxy itself. An element
    /// of another model is found only once its creation has been committed.
    ModelElement resolveProxy(const ModelElement::Impl& owner, const ModelElement& proxy) const;
    /// The same, since nothing is ever loaded on demand here.
    ModelElement peekResolveProxy(const ModelElement::Impl& owner, const ModelElement& proxy) const {
        return resolveProxy(owner, proxy);
    }

    /// Not owned: take it away, with null, before it is destroyed.
    void setObserver(ModelObserver* observer) noexcept { observer_ = observer; }

private:
    friend class AbstractOwnedCollection;
    friend class Freezer;
    friend class Thawer;
    friend class ModelElement::Impl;
    friend class internal::Journal;

    static Model findLiveModel(const ksboost::uuids::uuid& id);
    [[noreturn]] static void raiseFrozen();

    ksboost::uuids::uuid id_ = generateNewUuid();
    ksboost::intrusive_ptr<internal::ModelLink> link_;
    internal::ElementTable elements_;
    internal::ListNode topLevel_;
    internal::ListNode proxies_;
    internal::Journal journal_{*this};
    ModelObserver* observer_ = nullptr;
    int freezes_ = 0;
};

/// Lifts a freeze while it lives. Thaws nest.
class [[nodiscard]] Model::Thawer {
public:
    Thawer(const Thawer&) = delete;
    Thawer& operator=(const Thawer&) = delete;
    ~Thawer() { ++model_.get()->freezes_; }

private:
    friend class Freezer;
    explicit Thawer(Model model) : model_(std::move(model)) { --model_->freezes_; }

    Model model_;
};

/// Makes a model refuse changes while it lives.
class Model::Freezer {
public:
    explicit Freezer(Model model) : model_(std::move(model)) { ++model_->freezes_; }
    Freezer(const Freezer&) = delete;
    Freezer& operator=(const Freezer&) = delete;
    ~Freezer() { --model_.get()->freezes_; }

    Thawer thaw() { return Thawer(model_); }

private:
    Model model_;
};

} // namespace qz::zero
