#include "platform/classes/Script.hpp"

#include "platform/classes/Objects.hpp"
#include "platform/foundation/HostError.hpp"

namespace kelos::script {
namespace {

namespace errors = component_ZORBEL::catalog_class;
using internal::makeInterned;

COSClass& classOf(const ArrayPtr& object) {
    if (const COSInterfacePtr first = omGetArrayElement(object.get(), 0))
        return first->getClass();
    if (!object || !omIsKELOS(object.get()))
        raiseWrongValue("an object", object.get());
    return COSClass::requireClass(makeInterned(object->className()));
}

[[noreturn]] void raiseNoSuchMember(const COSClass& hostClass, std::string_view name) {
    zvErrMsgId(errors::key_NoSuchMember(name, hostClass.getInternedName().view()));
}

const COSPropInfo& propertyOf(COSClass& hostClass, std::string_view name) {
    const COSPropInfo* property = hostClass.findProperty(name);
    if (!property)
        raiseNoSuchMember(hostClass, name);
    return *property;
}

/// The array for a slot that holds a scalar itself; null for one that holds an array.
ArrayPtr scalarIn(COSValue slot, std::string_view type) {
    if (type == types::int32)
        return matrix::scalar(slot.integer());
    if (type == types::logical)
        return matrix::scalar(slot.logical());
    return type == types::real ? matrix::scalar(slot.real()) : nullptr;
}

/// What a registered conversion makes of a text or a cell of texts; null when none applies.
ArrayPtr convertText(const zvArray* value, const std::string& type) {
    if (!value || (!zvIsChar(value) && zvGetClassID(value) != zvCELL_CLASS))
        return nullptr;
    const auto conversion = COSTypeRepository::getConversion(makeInterned(types::any), makeInterned(type));
    return ArrayPtr(conversion ? conversion->convert(value) : nullptr);
}

ArrayPtr invoke(const COSMethodInfo& method, const Inputs& inputs) {
    COSValue output;
    invokeChecked(method, nullptr, output, inputs);
    ArrayPtr scalar = scalarIn(output, method.getMethodSignature()->outputs.at(0).view());
    return scalar ? std::move(scalar) : ArrayPtr(output.array());
}

} // namespace

ArrayPtr construct(std::string_view className, const Inputs& inputs) {
    const COSName name = COSClass::requireClass(makeInterned(className)).getInternedName();
    if (inputs.size() == 1)
        if (ArrayPtr converted = convertText(inputs[0], name.c_str()))
            return converted;
    return ArrayPtr(
        omConstructObjectWithClient(name, static_cast<int>(inputs.size()), inputs.data(), nullptr));
}

ArrayPtr call(const ArrayPtr& object, std::string_view name, Inputs inputs) {
    COSClass& hostClass = classOf(object);
    const COSMethodInfo* method = hostClass.findMethod(name);
    if (!method)
        raiseNoSuchMember(hostClass, name);
    if (!method->isStatic())
        inputs.insert(inputs.begin(), object.get());
    return invoke(*method, inputs);
}

ArrayPtr callStatic(std::string_view className, std::string_view name) {
    COSClass& hostClass = COSClass::requireClass(makeInterned(className));
    if (const COSMethodInfo* method = hostClass.findMethod(name); method && method->isStatic())
        return invoke(*method, {});
    for (const auto& literal : hostClass.getMembers().literals)
        if (literal->getName() == name)
            return matrix::duplicate(literal->getEnumValue());
    raiseNoSuchMember(hostClass, name);
}

ArrayPtr get(const ArrayPtr& object, std::string_view name) {
    const COSInterfacePtr self = omGetArrayElement(object.get(), 0);
    const COSPropInfo& property = propertyOf(self ? self->getClass() : classOf(object), name);
    const struct Lent {
        ~Lent() { property.releaseValue(nullptr, value); }
        const COSPropInfo& property;
        COSValue value;
    } lent{property, property.getValue(self.get())};
    ArrayPtr scalar = scalarIn(lent.value, property.getType());
    return scalar ? std::move(scalar) : matrix::duplicate(lent.value.array());
}

void set(const ArrayPtr& object, std::string_view name, const ArrayPtr& value) {
    const COSPropInfo& property = propertyOf(classOf(object), name);
    const std::string type = property.getType();
    if (!value)
        raiseWrongValue("an array", nullptr);

    const ArrayPtr converted = convertText(value.get(), type + " property");
    COSValue slot(converted ? converted.get() : value.get());
    if (type == types::int32)
        slot = COSValue::of(toInt32(value.get()));
    else if (type == types::logical)
        slot = COSValue::of(toLogical(value.get()));
    else if (type == types::real)
        slot = COSValue::of(toDouble(value.get()));
    property.setValue(omGetArrayElement(object.get(), 0).get(), slot);
}

} // namespace kelos::script
