#pragma once

#include "platform/foundation/Boost.hpp"

#include <boost/smart_ptr/intrusive_ptr.hpp>
#include <boost/smart_ptr/intrusive_ref_counter.hpp>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The host's arrays. Every access is checked: a null array, or one of the wrong class or size, raises
// `std::invalid_argument`. A raw `zvArray*` that a function returns belongs to the caller.

class zvArray;

enum zvClassID : int {
    zvCELL_CLASS = 1,
    zvSTRUCT_CLASS = 2,
    zvLOGICAL_CLASS = 3,
    zvCHAR_CLASS = 4,
    zvDOUBLE_CLASS = 6,
    zvINT32_CLASS = 12,
    zvOBJECT_CLASS = 20,
};
enum zvComplexity : int { zvREAL = 0 };

void zvDestroyArray(zvArray* array) noexcept;

namespace matrix {

namespace detail {
struct zvDestroy_deleter {
    void operator()(zvArray* array) const noexcept { zvDestroyArray(array); }
};
} // namespace detail

using ArrayPtr = std::unique_ptr<zvArray, detail::zvDestroy_deleter>;

/// One element of an object array. The class system supplies the subclass.
class Object {
public:
    virtual ~Object();
    /// An independent copy of a value object; null for a handle object, which is shared instead.
    virtual std::shared_ptr<Object> copy() const = 0;
};

using Logical = std::uint8_t;
using Record = std::vector<std::pair<std::string, ArrayPtr>>;

/// Instances of a host class: objects, or, for a class built on a numeric one, that class's array.
struct Objects {
    std::string_view className; ///< interned, so it lasts
    std::vector<std::shared_ptr<Object>> elements;
    ArrayPtr underlying;
};

} // namespace matrix

/// Owned by a `matrix::ArrayPtr`, or released from one into counted references (`ksboost::intrusive_ptr`).
class zvArray : public ksboost::intrusive_ref_counter<zvArray> {
public:
    using Data =
        std::variant<std::vector<matrix::ArrayPtr>, std::vector<matrix::Record>, std::vector<matrix::Logical>,
                     std::vector<char16_t>, std::vector<double>, std::vector<std::int32_t>, matrix::Objects>;

    /// A row, or 0 by 0 when there are no elements, unless `rows` says otherwise.
    explicit zvArray(Data data, std::size_t rows = 1) noexcept : data_(std::move(data)), rows_(rows) {}

    zvClassID classId() const noexcept;
    std::string_view className() const noexcept;
    std::size_t size() const noexcept;
    std::size_t rows() const noexcept { return size() ? rows_ : 0; }
    std::size_t columns() const noexcept { return size() ? size() / rows_ : 0; }

    const Data& data() const noexcept { return data_; }
    Data& data() noexcept { return data_; }

private:
    Data data_;
    std::size_t rows_;
};

namespace matrix {

ArrayPtr make(zvArray::Data data, std::size_t rows = 1);
inline ArrayPtr from_zorbel(zvArray* array) noexcept {
    return ArrayPtr(array);
}

/// A character array of a UTF-8 or UTF-16 text.
ArrayPtr create(std::string_view text);
ArrayPtr create(std::u16string_view text);
ArrayPtr row(std::initializer_list<double> values);
ArrayPtr scalar(double value);
ArrayPtr scalar(std::int32_t value);
ArrayPtr scalar(bool value);
/// A row of structs without fields.
ArrayPtr record(std::size_t count = 1);
/// A deep copy, except that handle objects are shared.
ArrayPtr duplicate(const zvArray* array);

std::u16string get_ustring(const zvArray* array);

/// "a 1-by-3 double array", for messages.
std::string describe(const zvArray* array);

namespace detail {
/// Zero-filled; double, int32 or logical.
ArrayPtr do_create_numeric(std::size_t rows, std::size_t columns, zvClassID classId, zvComplexity complexity);
[[noreturn]] void raiseMismatch(const zvArray* array, zvArray::Data expected, std::size_t atLeast);
} // namespace detail

/// The elements of an array that holds at least `atLeast` of type T.
template <class T>
std::span<const T> elements(const zvArray* array, std::size_t atLeast = 0) {
    const auto* values = array ? std::get_if<std::vector<T>>(&array->data()) : nullptr;
    if (!values || values->size() < atLeast)
        detail::raiseMismatch(array, std::vector<T>(), atLeast);
    return *values;
}

template <class T>
std::span<T> mutableElements(zvArray* array, std::size_t atLeast = 0) {
    elements<T>(array, atLeast);
    return std::get<std::vector<T>>(array->data());
}

/// One element of a struct array.
const Record& recordAt(const zvArray* array, std::size_t index);

} // namespace matrix

zvClassID zvGetClassID(const zvArray* array);
std::size_t zvGetNumberOfElements(const zvArray* array);
bool zvIsEmpty(const zvArray* array);
bool zvIsChar(const zvArray* array);
/// Whether the array is of exactly this class.
bool zvIsClass(const zvArray* array, std::string_view className);

zvArray* zvCreateNumericMatrix(std::size_t rows, std::size_t columns, zvClassID classId,
                               zvComplexity complexity);
zvArray* zvCreateNumericScalar(zvClassID classId, zvComplexity complexity);
zvArray* zvCreateDoubleScalar(double value);
zvArray* zvCreateString(const char* text);
zvArray* zvCreateString_UTF8(const char* text);
zvArray* zvCreateString_UTF16(const char16_t* text);

/// A copy to be released with `zvFree`; null when the array is no text.
char* zvArrayToString_UTF8(const zvArray* array);
void zvFree(void* memory) noexcept;

/// A copy of one field of a struct; null when it has no such field.
zvArray* zvGetPropertyShared(const zvArray* object, std::size_t index, const char* name);
/// Adds or replaces a field. The value is taken over, also when this fails.
void zvSetProperty(zvArray* object, std::size_t index, const char* name, matrix::ArrayPtr value);
inline void zvSetProperty(zvArray* object, std::size_t index, const char* name, zvArray* value) {
    zvSetProperty(object, index, name, matrix::ArrayPtr(value));
}
