#pragma once

#include "KovVisual/elements/Elements.hpp"
#include "KovVisual/host/elements/Creation.hpp"

namespace KovVisual::hx {

/// The host class of element class C, made from that class's own property list: a constructor, a property
/// for each own property, a child-creating method for each containment, and "StaticMetaClass".
template <class C>
class ElementWrapper final : public qz::zero::hx::QZ0WrapperInfo<C> {
public:
    using Construct = ElementConstructor;
    using CreateIntoVisual = ChildCreator;
    using CreateIntoLocalSettings = ChildCreator;
    using qz::zero::hx::QZ0WrapperInfo<C>::QZ0WrapperInfo;

    static void registerClass(kelos::COSPackage* package);
    void defineClass(kelos::COSClass* hostClass, const kelos::COSClient* client) override;
};

/// `TYWrapper` and its like.
#define KOVVISUAL_DECLARE(C)                                                                                 \
    extern template class ElementWrapper<C>;                                                                 \
    using C##Wrapper = ElementWrapper<C>;
KOVVISUAL_ELEMENT_CLASSES(KOVVISUAL_DECLARE)
#undef KOVVISUAL_DECLARE

} // namespace KovVisual::hx
