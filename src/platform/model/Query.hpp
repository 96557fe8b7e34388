#pragma once

#include "platform/model/Boxing.hpp"

#include <functional>
#include <vector>

namespace qz::zero {
namespace query {

enum class SearchClassMatchMode { Exact, IncludeSubclasses };

/// A condition on an element, made by comparing a constrainable with a value.
using Constraint = std::function<bool(const ModelElement&)>;

/// Collects the constraints that an element must all meet.
class AbstractQuery {
public:
    void add(Constraint constraint) { constraints_.push_back(std::move(constraint)); }

protected:
    AbstractQuery() = default;
    ~AbstractQuery() = default;

    std::vector<Constraint> constraints_;
};

/// Finds elements of one model:
///
///     Query(model).where(TY::normalize() == true).find()
class Query : public AbstractQuery {
public:
    explicit Query(Model model) : model_(std::move(model)) {}

    Query& where(Constraint constraint) {
        add(std::move(constraint));
        return *this;
    }

    /// In model order, each container before its contents. Proxies are never found.
    std::vector<ModelElement> find() const;

private:
    Model model_;
};

} // namespace query

/// Restricts a query to one class. Subclasses hold the constrainables of that class's properties.
class ModelElement::Constrainables {
public:
    Constrainables(query::AbstractQuery& query, const meta::Class& type, query::SearchClassMatchMode mode);
    Constrainables(const Constrainables&) = delete;
    Constrainables& operator=(const Constrainables&) = delete;

    const meta::Class& getSearchClass() const noexcept { return type_; }

private:
    meta::Class type_;
};

namespace query {

/// Reads a property on the candidates of a running query.
class InstanceAttachment {
public:
    explicit InstanceAttachment(ModelElement::Constrainables& owner) noexcept : owner_(&owner) {}
    const meta::Class& getClass() const noexcept { return owner_->getSearchClass(); }

private:
    const ModelElement::Constrainables* owner_;
};

/// Reads a property on any element of class X or a subclass.
template <class X>
struct MetaclassAttachment {
    const meta::Class& getClass() const { return X::metaClass(); }
};

/// A property that a query can constrain, and where it is read.
template <class T, class Attachment, bool MultiValued>
class AbstractConstrainable {
public:
    AbstractConstrainable(Attachment attachment, meta::Property property) noexcept
        : attachment_(attachment), property_(std::move(property)) {}
    virtual ~AbstractConstrainable() = default;

    const meta::Property& getProperty() const noexcept { return property_; }

    Constraint operator==(T wanted) const {
        return [type = attachment_.getClass(), property = property_, wanted](const ModelElement& element) {
            return isInstanceOf(element, type) &&
                   element->getPropertyValue(property, ReflectionTag::PUBLIC_ACCESS).getValue<T>() == wanted;
        };
    }

private:
    Attachment attachment_;
    meta::Property property_;
};

template <class T, class Attachment, bool MultiValued = false, class = void>
class ConstrainableWithAttachment : public AbstractConstrainable<T, Attachment, MultiValued> {
public:
    using AbstractConstrainable<T, Attachment, MultiValued>::AbstractConstrainable;
};

/// The same for a reference or containment; elements compare by identity.
template <class H, class Attachment>
class ConstrainableRelationWithAttachment : public AbstractConstrainable<H, Attachment, false> {
public:
    using AbstractConstrainable<H, Attachment, false>::AbstractConstrainable;
};

} // namespace query
} // namespace qz::zero
