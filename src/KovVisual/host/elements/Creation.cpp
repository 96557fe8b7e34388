/*
 * Turns a host call into a new model element, either directly in a model or as the child of an
 * existing element. Both paths unwrap the first input, get a builder from an optional struct or
 * from the type itself, settle the identifier and create the element. ElementConstructor then
 * binds the result to the host object in outputs[0], while ChildCreator stores it in the owner's
 * containment and returns it. Both signatures leave the checking of inputs to invoke, so a wrong
 * count or kind of input has to be refused there.
 */
#include "KovVisual/host/elements/Creation.hpp"

#include "platform/foundation/HostError.hpp"
#include "platform/foundation/Text.hpp"
#include "platform/hx/StructBuilders.hpp"
#include "platform/model/Messages.hpp"

namespace KovVisual::hx {
namespace {

namespace framework = qz::zero::hx;
using kelos::factory::impl::Invoker;
using qz::zero::reportException;

// Clears one bit of the class ID before comparing, so zvSTRUCT_CLASS and the same ID with that bit
// set both count as a struct.
bool isStruct(const zvArray* array) {
    constexpr int variantBit = 16;
    return (zvGetClassID(array) & ~variantBit) == zvSTRUCT_CLASS;
}

// An empty struct or a struct array does not count as an init value; ElementConstructor::invoke
// then tries it as a uuid.
bool isInitStruct(const zvArray* array) {
    return isStruct(array) && zvElementCount(array) == 1;
}

// The dereference at the end relies on reportException not returning.
Identifier requireUuid(const zvArray* array) {
    const auto id = framework::detail::extractUuid(array);
    if (!id)
        reportException(qz0::messages::InvalidValue());
    return *id;
}

// The text is not copied, so the pointer is good only as long as the string behind
// getInstanceClassName.
const char* typeText(const meta::Class& type) {
    return type->getInstanceClassName().c_str();
}

/// "visual" gives "createIntoVisual".
std::string creatorName(const meta::Property& containment) {
    // Only an ASCII first letter is changed: 'l' (108) plus 'A' - 'a' (-32) gives 'L' (76), so
    // "localSettings" ends up as "createIntoLocalSettings". An empty name is harmless here, since
    // name[0] is then the terminating null and fails the range test.
    std::string name = fl::i18n::ustring_to_utf8(containment->getName());
    if (name[0] >= 'a' && name[0] <= 'z')
        name[0] += 'A' - 'a';
    return "createInto" + name;
}

} // namespace

ElementConstructor::ElementConstructor(const char* name, const meta::Class& type)
    : KelosMethod(name, kelos::factory::MethodAttributes(), ""), type_(type) {
    // Both optional inputs are declared as any because either may be the struct or the uuid;
    // invoke tells them apart by their content.
    Invoker::createSignature("model opt_init opt_uuid", typeText(type),
                             {typeText(Model::metaClass()), kelos::types::any, kelos::types::any}, signature);
    signature->inputOption = kelos::COSMethodSignature::METHOD_CHECKS_INPUTS;
}

void ElementConstructor::invoke(const kelos::COSClient*, int&, COSValue* outputs, int inputCount,
                                const COSValue* inputs) const {
    // With no inputs at all this is a null model, so a missing model and an empty handle end in
    // the same error.
    const Model model = inputCount > 0 ? elementFromHostArray<Model>(inputs[0].array()) : Model();
    if (!model)
        reportException(qz0::messages::CannotCreateWithoutModel());
    kelos::factory::impl::validateSelfPointer(outputs);

    std::unique_ptr<ModelElement::Builder> builder;
    ksboost::optional<Identifier> id;
    // Sorts at most inputs 1 and 2 by content. For (model, uuid, init) the first pass sets id and
    // the second sets builder. For two inputs that are not structs, the second finds id taken and
    // is refused. A second struct finds builder taken and goes to requireUuid.
    for (int i = 1; i < std::min(inputCount, 3); ++i) {
        const zvArray* input = inputs[i].array();
        if (!builder && isInitStruct(input))
            builder = framework::detail::createBuilderFromStruct(input, 0, model, type_);
        else if (!id)
            id = requireUuid(input);
        else
            reportException(qz0::messages::InvalidValue());
    }
    if (!builder)
        builder = type_->instantiateBuilder(model);
    // Without a uuid input, create receives a default Identifier; ChildCreator::createChild
    // generates one itself instead.
    framework::bindConstructed(builder->create(id.value_or(Identifier{})), outputs[0].array());
}

// The child class is the declared type of the containment, so that type has to be a class and not
// a datatype or enumeration.
ChildCreator::ChildCreator(const meta::Class& owner, const meta::Property& containment)
    : KelosMethod(creatorName(containment).c_str(), kelos::factory::MethodAttributes(), ""),
      ownerType_(owner), childType_(qz::zero::elementCast<meta::Class>(containment->getType())),
      containment_(containment) {
    Invoker::createSignature("", typeText(childType_),
                             {typeText(owner), kelos::types::any, kelos::types::characters}, signature);
    signature->inputOption = kelos::COSMethodSignature::METHOD_CHECKS_INPUTS;
}

void ChildCreator::invoke(const kelos::COSClient*, int& outputCount, COSValue* outputs, int inputCount,
                          const COSValue* inputs) const {
    const auto owner =
        inputCount > 0 ? elementFromHostArray<ModelElement>(inputs[0].array()) : ModelElement();
    // The handle is unwrapped as a plain ModelElement, so its class must be checked before the
    // property is touched: a Sparkline passed to the createIntoLocalSettings of XY is an element,
    // but not an owner of this containment.
    if (!owner || !isInstanceOf(owner, ownerType_))
        zvErrMsgId(component_ZORBEL::catalog_class::key_InvalidHandle());

    const ModelElement child = createChild(owner->getModel(), inputCount, inputs);
    // The child is boxed under the containment's declared class, which may be a base of its own
    // class: a TY stored in SubPlot's visual is boxed as a Visualization. createChild has already
    // checked that the child is an instance of it.
    owner->setPropertyValue(containment_, Value::box(childType_, child), ReflectionTag::PUBLIC_ACCESS);
    outputCount = 1;
    setResult(child, outputCount, outputs);
}

// Unlike the constructor, the order is fixed: the struct, if given, comes before the uuid. Any
// struct counts here, not just one with a single element.
ModelElement ChildCreator::createChild(const Model& model, int inputCount, const COSValue* inputs) const {
    const bool hasInit = inputCount > 1 && isStruct(inputs[1].array());
    if (inputCount > 2 && !hasInit)
        reportException(qz0::messages::InvalidValue());
    const auto builder =
        hasInit ? framework::detail::createBuilderFromStructFirst(inputs[1].array(), 0, model, childType_)
                : childType_->instantiateBuilder(model);
    // The uuid follows the struct if there is one. (owner, uuid) reads input 1; (owner, struct)
    // would look for input 2, finds inputCount is 2 and generates an identifier, as (owner) alone
    // does.
    const int idInput = hasInit ? 2 : 1;
    const Identifier id = idInput < inputCount ? requireUuid(inputs[idInput].array())
                                               : qz::zero::ElementImpl::generateNewUuid();

    // A transaction of its own, so that a child of the wrong class is taken back when it is refused: the
    // error leaves before the commit, and abandoning the transaction removes the child again (inside a
    // caller's transaction, when that one ends, since it can then no longer be committed).
    qz::zero::Transaction transaction = model->beginTransaction(false);
    // A null builder is not dereferenced but gives a null element, which goes through the same
    // class check as a created one.
    const ModelElement child = builder ? builder->create(id) : ModelElement();
    if (!isInstanceOf(child, childType_))
        reportException(qz0::messages::InvalidValue());
    transaction.commit();
    return child;
}

} // namespace KovVisual::hx
