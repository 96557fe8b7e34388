#pragma once

#include "KovVisual/elements/Properties.hpp"
#include "KovVisual/host/Adapters.hpp"

namespace KovVisual::hx {

/// The constructor of an element class: `X(model [, init] [, uuid])`, the last two in either order.
class ElementConstructor final : public kelos::factory::KelosMethod {
public:
    ElementConstructor(const char* name, const meta::Class& type);

    void invoke(const kelos::COSClient* client, int& outputCount, COSValue* outputs, int inputCount,
                const COSValue* inputs) const override;

private:
    meta::Class type_;
};

/// `owner.createIntoP([init] [, uuid])`: creates a child of the class of containment P and stores it there.
class ChildCreator final : public kelos::factory::KelosMethod {
public:
    ChildCreator(const meta::Class& owner, const meta::Property& containment);

    void invoke(const kelos::COSClient* client, int& outputCount, COSValue* outputs, int inputCount,
                const COSValue* inputs) const override;

private:
    ModelElement createChild(const Model& model, int inputCount, const COSValue* inputs) const;

    meta::Class ownerType_;
    meta::Class childType_;
    meta::Property containment_;
};

} // namespace KovVisual::hx
