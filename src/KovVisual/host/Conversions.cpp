#include "KovVisual/host/Conversions.hpp"

namespace KovVisual::hx {

kelos::COSName makeInternedFromCString(const char* text) {
    return text && *text ? kelos::internal::makeInterned(text) : kelos::COSName();
}

std::size_t zvElementCount(const zvArray* array) {
    return zvGetNumberOfElements(array);
}

zvArray* createEmptyHostValue(kelos::COSName className) {
    return className.view() == kelos::types::text ? zvCreateString("") : omCreateKELOSEmpty(className);
}

std::string classNameOfType(std::string_view typeText) {
    constexpr std::string_view suffix = " scalar";
    if (typeText != kelos::types::text && typeText.size() > suffix.size() && typeText.ends_with(suffix))
        typeText.remove_suffix(suffix.size());
    return std::string(typeText);
}

ksboost::optional<std::span<const std::int32_t>> numbersOf(const zvArray* array, const char* className) {
    if (!array || !omIsKELOS(array) || !zvIsClass(array, className))
        return ksboost::none;
    const zvArray* underlying = omGetUnderlyingArray(array);
    if (zvGetClassID(underlying) != zvINT32_CLASS)
        return ksboost::none;
    return matrix::elements<std::int32_t>(underlying);
}

zvArray* createEnumArray(const char* className, std::vector<std::int32_t> numbers) {
    const kelos::COSName name = makeInternedFromCString(className);
    if (numbers.empty())
        return omCreateKELOSEmpty(name);
    return omCreateBuiltinBasedArrayFromUnderlyingArray(name, matrix::make(std::move(numbers)).get());
}

void* nativeValueOf(const zvArray* array, const char* className) {
    const kelos::COSInterfacePtr object = omGetArrayElement(array, 0);
    return object ? object->getNativeObject(makeInternedFromCString(className)) : nullptr;
}

std::string HostValue<std::string>::fromHost(COSValue slot) {
    const std::unique_ptr<char, void (*)(void*)> text(zvArrayToString_UTF8(slot.array()), zvFree);
    if (!text)
        kelos::raiseWrongValue("a text", slot.array());
    return text.get();
}

} // namespace KovVisual::hx
