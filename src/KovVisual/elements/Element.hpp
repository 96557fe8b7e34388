#pragma once

#include "KovVisual/elements/ElementBuilder.hpp"
#include "platform/model/Query.hpp"

namespace KovVisual {

namespace query = qz::zero::query;

template <class T, class Attachment>
using ConstrainableOf =
    std::conditional_t<qz::zero::ElementHandle<T>, query::ConstrainableRelationWithAttachment<T, Attachment>,
                       query::ConstrainableWithAttachment<T, Attachment, false, void>>;

/// The handle of an element: one counted reference to its record, which `->` reaches.
///
/// An element class adds an inline getter for each attribute, and a static function for each property
/// by which a query can select.
template <class S>
class Element : public qz::zero::TypedHandle<typename S::Element, typename S::Base> {
    using Self = typename S::Element;

public:
    using Shape = S;
    using Builder = ElementBuilder<S>;
    using BuilderWrapper = ChildBuilder<Self>;
    using qz::zero::TypedHandle<Self, typename S::Base>::TypedHandle;

    static const meta::Class& metaClass() {
        return MetaPackageVop_preferences::getInstance().get<meta::Class>(metamodel::slotOf<Self>);
    }

    /// Always nil.
    static const Identifier& Uuid() {
        static constexpr Identifier nil{};
        return nil;
    }

    /// A new top-level element with default values. A nil `id` lets the model choose one.
    static Self create(const Model& model, const Identifier& id = {}) {
        return qz::zero::createElement<Self>(model, id);
    }

protected:
    template <class P>
    typename P::Result read(const P& property) const {
        return (*this)->get(property);
    }

    template <const auto& Property>
    static const auto& classConstrainable() {
        using Type = typename std::remove_cvref_t<decltype(Property)>::Type;
        static const ConstrainableOf<Type, query::MetaclassAttachment<Self>> instance({},
                                                                                      Property.property());
        return instance;
    }
};

/// `X::Constrainables`: restricts a query to class X. An element class adds a member for each property by
/// which a query can select.
template <class Shape>
class QueryMembers : public Shape::Base::Constrainables {
public:
    QueryMembers(query::AbstractQuery& query, const meta::Class& type, query::SearchClassMatchMode mode)
        : Shape::Base::Constrainables(query, type, mode) {}
    explicit QueryMembers(const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
        : QueryMembers(search.first, Shape::Element::metaClass(), search.second) {}

protected:
    template <class P>
    ConstrainableOf<typename P::Type, query::InstanceAttachment> constrain(const P& property) {
        return {query::InstanceAttachment(*this), property.property()};
    }
};

template <class T>
using Constrainable = ConstrainableOf<T, query::InstanceAttachment>;

} // namespace KovVisual
