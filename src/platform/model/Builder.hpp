#pragma once

#include "platform/model/ModelElement.hpp"

#include <boost/dynamic_bitset.hpp>

#include <memory>
#include <vector>

namespace qz::zero {

/// Collects the property values of an element and then creates it in one step. It keeps its model
/// alive, and its values after the creation.
class ModelElement::Builder {
public:
    class Orchestrator;

    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;
    virtual ~Builder();

    virtual const meta::Class& getMetaClass() const = 0;

    /// Subclasses take their own properties; what arrives here is refused.
    virtual void setOrAdd(const meta::Property& property, const Value& value);
    /// Gives a containment the builder of its child. A refused builder stays with the caller.
    virtual void setOrAdd(const meta::Property& property, std::unique_ptr<Builder>& nested);

    /// With `defer`, the creation notice and the children are held back.
    virtual ModelElement doCreate(bool defer, const ksboost::uuids::uuid& id) = 0;

    /// A nil `id` lets the model choose one.
    ModelElement create(const ksboost::uuids::uuid& id = {});
    /// Creates the element of a nested builder as a part of this builder's creation.
    ModelElement createNested(Builder& nested) const;

    const Model& getModel() const noexcept { return model_; }
    void setModel(const Model& model) { model_ = model; }

    bool isSet(std::size_t index) const { return index < given_.size() && given_.test(index); }

protected:
    /// `bits` is the number of properties plus one.
    Builder(const Model& model, std::size_t bits) : given_(bits), model_(model) {}
    explicit Builder(std::size_t bits) : given_(bits) {}

    void markSet(std::size_t index) { given_.set(index, true); }
    Orchestrator* getOrchestrator() const noexcept { return orchestrator_; }

private:
    [[noreturn]] void refuse(const meta::Property& property) const;

    ksboost::dynamic_bitset<> given_;
    Model model_;
    Orchestrator* orchestrator_ = nullptr;
    Builder* nextOrchestrated_ = nullptr;
    ModelElement created_;
};

/// Drives one creation, nested builders included, as one transaction. It owns no builder.
class ModelElement::Builder::Orchestrator {
public:
    explicit Orchestrator(Builder* root);
    Orchestrator(const Orchestrator&) = delete;
    Orchestrator& operator=(const Orchestrator&) = delete;
    ~Orchestrator();

    /// Takes a builder in and gives it the model of this creation.
    void addBuilder(Builder* builder);
    /// What the builder has created so far in this creation, or an empty handle.
    ModelElement getCreatedElement(const Builder* builder) const;
    void commit() { transaction_.commit(); }

private:
    friend class Builder;
    void release(Builder& builder) noexcept;

    Model model_;
    Transaction transaction_;
    Builder* builders_ = nullptr;
};

} // namespace qz::zero
