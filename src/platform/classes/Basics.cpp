#include "platform/classes/Basics.hpp"

#include "platform/foundation/HostError.hpp"
#include "platform/foundation/NeverDestroyed.hpp"

#include <bit>
#include <cmath>
#include <limits>
#include <mutex>
#include <unordered_set>

void utFree(void* memory) noexcept {
    std::free(memory);
}

namespace kelos {
namespace {

struct InternedNames {
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::mutex mutex;
    std::unordered_set<std::string, Hash, std::equal_to<>> texts;
};

double numberOf(const zvArray* array, std::string_view expected) {
    if (array && array->size() == 1) {
        switch (array->classId()) {
        case zvDOUBLE_CLASS: return matrix::elements<double>(array)[0];
        case zvINT32_CLASS: return matrix::elements<std::int32_t>(array)[0];
        case zvLOGICAL_CLASS: return matrix::elements<matrix::Logical>(array)[0] != 0;
        default: break;
        }
    }
    raiseWrongValue(expected, array);
}

} // namespace

void* HostAllocated::operator new(std::size_t size) {
    if (void* memory = std::calloc(1, size))
        return memory;
    throw foundation::core::except::bad_alloc();
}

COSName internal::makeInterned(std::string_view text) {
    if (text.empty())
        return {};
    auto& names = foundation::processWide<InternedNames>();
    const std::lock_guard lock(names.mutex);
    const auto found = names.texts.find(text);
    return COSName(found != names.texts.end() ? &*found : &*names.texts.emplace(text).first);
}

COSValue COSValue::of(bool value) noexcept {
    return std::bit_cast<COSValue>(std::uint64_t{value});
}

COSValue COSValue::of(std::int32_t value) noexcept {
    return std::bit_cast<COSValue>(std::int64_t{value});
}

COSValue COSValue::of(double value) noexcept {
    return std::bit_cast<COSValue>(value);
}

double COSValue::real() const noexcept {
    return std::bit_cast<double>(word);
}

void raiseWrongValue(std::string_view expected, const zvArray* given) {
    zvErrMsgId(component_ZORBEL::catalog_class::key_WrongValue(expected, matrix::describe(given)));
}

bool toLogical(const zvArray* array) {
    constexpr std::string_view expected = "one logical value";
    const double number = numberOf(array, expected);
    if (std::isnan(number))
        raiseWrongValue(expected, array);
    return number != 0;
}

std::int32_t toInt32(const zvArray* array) {
    using Limits = std::numeric_limits<std::int32_t>;
    constexpr std::string_view expected = "one whole number that fits 32 bits";
    const double number = numberOf(array, expected);
    if (number != std::trunc(number) || number < Limits::min() || number > Limits::max())
        raiseWrongValue(expected, array);
    return static_cast<std::int32_t>(number);
}

double toDouble(const zvArray* array) {
    return numberOf(array, "one number");
}

std::u16string factory::extractString(const zvArray* array) {
    if (!array || !zvIsChar(array))
        raiseWrongValue("a text", array);
    return matrix::get_ustring(array);
}

void factory::detail::initStringDataTypes() {
    internal::makeInterned(types::characters);
    internal::makeInterned(types::text);
}

} // namespace kelos
