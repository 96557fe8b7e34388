#include "platform/classes/Objects.hpp"

#include "platform/foundation/HostError.hpp"
#include "platform/foundation/NeverDestroyed.hpp"

#include <atomic>
#include <mutex>
#include <unordered_map>

namespace errors = component_ZORBEL::catalog_class;

namespace kelos {
namespace {

constinit std::atomic<bool> alternativeMode{false};

struct Bindings {
    struct Entry {
        std::weak_ptr<COSInterface> object;
        /// More than one while a former host object is still on its way out on another thread.
        std::size_t count = 0;
    };

    std::mutex mutex;
    std::unordered_map<void*, Entry> byNative;
};

} // namespace

COSInterface::~COSInterface() {
    if (native_)
        class_->getInfo().destroyInstance(native_);
}

COSInterfacePtr COSInterface::create(COSClass& hostClass) {
    auto object = std::make_shared<COSInterface>(hostClass);
    object->native_ = hostClass.getInfo().createInstance();
    return object;
}

std::shared_ptr<matrix::Object> COSInterface::copy() const {
    const auto* info = dynamic_cast<const factory::ValueClassInfo*>(&class_->getInfo());
    if (!info || !native_)
        return nullptr;
    auto object = std::make_shared<COSInterface>(*class_);
    object->native_ = info->copyInstance(native_);
    return object;
}

matrix::ArrayPtr makeObjectArray(COSName className, std::vector<std::shared_ptr<matrix::Object>> objects) {
    return matrix::make(matrix::Objects{className.view(), std::move(objects), nullptr});
}

void invokeChecked(const COSMethodInfo& method, const COSClient* client, COSValue& output,
                   std::span<const zvArray* const> inputs) {
    const COSMethodSignature& signature = *method.getMethodSignature();
    if (signature.inputOption == signature.EXACT_INPUTS && inputs.size() != signature.inputs.size())
        zvErrMsgId(errors::key_WrongInputCount(method.getName(), signature.inputs.size(), inputs.size()));
    std::vector<COSValue> slots;
    for (const zvArray* input : inputs) {
        if (!input)
            raiseWrongValue("an array", input);
        slots.emplace_back(input);
    }
    int outputCount = 1;
    method.invoke(client, outputCount, &output, static_cast<int>(slots.size()), slots.data());
}

namespace factory::basic {

zvArray* BindingRegistry::announce(void* native, COSName className, bool& isNew) {
    isNew = false;
    if (!native)
        return omCreateKELOSEmpty(className);

    // Everything that can fail comes before the binding, which the caller has yet to pay for.
    const auto fresh = std::make_shared<COSInterface>(COSClass::requireClass(className));
    matrix::ArrayPtr array = makeObjectArray(className, {fresh});

    auto& bindings = foundation::processWide<Bindings>();
    const std::lock_guard lock(bindings.mutex);
    Bindings::Entry& entry = bindings.byNative[native];
    if (COSInterfacePtr bound = entry.object.lock()) {
        std::get<matrix::Objects>(array->data()).elements[0] = std::move(bound);
    } else {
        entry = {fresh, entry.count + 1};
        fresh->native_ = native;
        isNew = true;
    }
    return array.release();
}

zvArray* BindingRegistry::announceWithoutStoring(const void* value, COSName className, Copier copier) {
    COSClass& hostClass = COSClass::requireClass(className);
    const auto object = std::make_shared<COSInterface>(hostClass);
    object->native_ = dynamic_cast<const ValueClassInfo&>(hostClass.getInfo()).copyInstance(value, copier);
    return makeObjectArray(className, {object}).release();
}

bool BindingRegistry::announceForConstructor(void* native, COSName className, zvArray* array, bool store) {
    const COSInterfacePtr object = cosiGetArrayElement(array, 0);
    if (!object || !native || (object->native_ && (store || object->native_ != native)))
        zvErrMsgId(errors::key_InvalidHandle());
    COSClass& hostClass = COSClass::requireClass(className);
    auto& objects = std::get<matrix::Objects>(array->data());
    objects.className = className.view();
    if (store) {
        auto& bindings = foundation::processWide<Bindings>();
        const std::lock_guard lock(bindings.mutex);
        Bindings::Entry& entry = bindings.byNative[native];
        if (COSInterfacePtr bound = entry.object.lock()) {
            objects.elements[0] = std::move(bound);
            return false;
        }
        entry = {object, entry.count + 1};
    }
    object->class_ = &hostClass;
    object->native_ = native;
    return true;
}

bool BindingRegistry::remove(void* native) noexcept {
    auto& bindings = foundation::processWide<Bindings>();
    const std::lock_guard lock(bindings.mutex);
    const auto found = bindings.byNative.find(native);
    if (found == bindings.byNative.end())
        return false;
    if (--found->second.count == 0)
        bindings.byNative.erase(found);
    return true;
}

} // namespace factory::basic
} // namespace kelos

using namespace kelos;

bool omGetKelosUsingUSM() noexcept {
    return alternativeMode.load();
}

void omSetKelosUsingUSM(bool alternative) noexcept {
    alternativeMode.store(alternative);
}

bool omIsKELOS(const zvArray* array) {
    return zvGetClassID(array) == zvOBJECT_CLASS;
}

bool zvIsA(const zvArray* array, const char* className) {
    if (!omIsKELOS(array))
        return zvIsClass(array, className);
    return COSClass::requireClass(internal::makeInterned(array->className()))
        .isA(internal::makeInterned(className));
}

const zvArray* omGetUnderlyingArray(const zvArray* array) {
    if (!omIsKELOS(array))
        return array;
    const matrix::ArrayPtr& underlying = std::get<matrix::Objects>(array->data()).underlying;
    return underlying ? underlying.get() : array;
}

std::size_t omGetNumberOfElementsInUnderlyingArray(const zvArray* array) {
    return omGetUnderlyingArray(array)->size();
}

zvArray* omCreateKELOSEmpty(COSName className) {
    if (COSClass::requireClass(className).getInfo().isEnumeration())
        return omCreateBuiltinBasedArrayFromUnderlyingArray(className,
                                                            matrix::make(std::vector<std::int32_t>()).get());
    return makeObjectArray(className, {}).release();
}

zvArray* omCreateBuiltinBasedArrayFromUnderlyingArray(COSName className, const zvArray* underlying) {
    COSClass::requireClass(className);
    matrix::Objects objects{className.view(), {}, matrix::duplicate(underlying)};
    return matrix::make(std::move(objects), underlying->rows()).release();
}

zvArray* omConstructObjectWithClient(COSName className, int inputCount, const zvArray* const* inputs,
                                     const COSClient* client) {
    COSClass& hostClass = COSClass::requireClass(className);
    const COSMethodInfo* constructor =
        hostClass.findMethods(internal::makeInterned(hostClass.getName())).nextElement();
    if (!constructor)
        zvErrMsgId(errors::key_NoSuchMember(hostClass.getName(), className.view()));
    matrix::ArrayPtr object = makeObjectArray(className, {COSInterface::create(hostClass)});
    COSValue output(object.get());
    invokeChecked(*constructor, client, output, {inputs, static_cast<std::size_t>(inputCount)});
    return object.release();
}
