/*
 * Implements the host's arrays as a variant of vectors, together with the functions that create,
 * inspect, copy and change them. The functions in `matrix` pass ownership as ArrayPtr; the zv
 * functions wrap them and release the pointer to the caller. Arguments are checked before data is
 * touched, through `required`, `requiredText` and `elements`. The alternative held by the variant
 * determines an array's class, and a struct is a list of fields searched by name.
 */
#include "platform/arrays/Array.hpp"

#include "platform/foundation/Exception.hpp"
#include "platform/foundation/Text.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>

using matrix::ArrayPtr;

namespace {

/// In the order of the alternatives of `zvArray::Data`.
constexpr struct {
    zvClassID id;
    // Not used for the name of an object array, which className() takes from the array itself.
    std::string_view name;
} classes[] = {
    {zvCELL_CLASS, "cell"}, {zvSTRUCT_CLASS, "struct"}, {zvLOGICAL_CLASS, "logical"},
    {zvCHAR_CLASS, "char"}, {zvDOUBLE_CLASS, "double"}, {zvINT32_CLASS, "int32"},
    {zvOBJECT_CLASS, ""},
};

const zvArray& required(const zvArray* array) {
    if (!array)
        throw std::invalid_argument("Expected an array but got nothing.");
    return *array;
}

// Must run before the pointer becomes a string view, because building one from null is undefined.
template <class Char>
const Char* requiredText(const Char* text) {
    return text ? text : throw std::invalid_argument("Expected a text but got nothing.");
}

// Overload resolution decides how deep a copy goes: vectors are copied element by element, nested
// arrays are duplicated and plain values are returned as they are. A vector's own copy constructor
// would not do, since ArrayPtr cannot be copied.
struct Copy {
    template <class T>
    T operator()(const T& plain) const {
        return plain;
    }
    template <class T>
    std::vector<T> operator()(const std::vector<T>& values) const {
        std::vector<T> copies;
        copies.reserve(values.size());
        for (const T& value : values)
            copies.push_back((*this)(value));
        return copies;
    }
    // An empty cell stays empty; duplicate() would raise for null.
    ArrayPtr operator()(const ArrayPtr& array) const {
        return array ? matrix::duplicate(array.get()) : nullptr;
    }
    matrix::Record::value_type operator()(const matrix::Record::value_type& field) const {
        return {field.first, (*this)(field.second)};
    }
    // When copy() answers null, both arrays hold the same object, and a change made through one
    // shows in the other. The pointer itself must not be null.
    std::shared_ptr<matrix::Object> operator()(const std::shared_ptr<matrix::Object>& object) const {
        auto copy = object->copy();
        return copy ? copy : object;
    }
    matrix::Objects operator()(const matrix::Objects& objects) const {
        return {objects.className, (*this)(objects.elements), (*this)(objects.underlying)};
    }
};

// Returns the first exact match, or end(). The template serves const and mutable records alike.
template <class Fields>
auto findField(Fields& fields, std::string_view name) {
    return std::find_if(fields.begin(), fields.end(), [&](const auto& field) { return field.first == name; });
}

} // namespace

// The variant's index is the row in `classes`: doubles are alternative 4 and yield zvDOUBLE_CLASS.
// A new alternative needs its row at the same place.
zvClassID zvArray::classId() const noexcept {
    return classes[data_.index()].id;
}

std::string_view zvArray::className() const noexcept {
    const auto* objects = std::get_if<matrix::Objects>(&data_);
    return objects ? objects->className : classes[data_.index()].name;
}

// Where a class is built on a numeric one, the underlying array gives the count and `elements` is
// ignored.
std::size_t zvArray::size() const noexcept {
    return std::visit(
        []<class T>(const T& values) {
            if constexpr (std::is_same_v<T, matrix::Objects>)
                return values.underlying ? values.underlying->size() : values.elements.size();
            else
                return values.size();
        },
        data_);
}

namespace matrix {

Object::~Object() = default;

// `rows` must divide the element count, as columns() divides by it: 6 elements in 2 rows make 3
// columns. Copying an empty array passes 0 rows; raising that to 1 prevents a division by zero if
// elements are added later.
ArrayPtr make(zvArray::Data data, std::size_t rows) {
    return ArrayPtr(new zvArray(std::move(data), std::max<std::size_t>(rows, 1)));
}

// Text is stored as UTF-16, so size() counts its units, not the bytes passed in.
ArrayPtr create(std::string_view text) {
    return create(fl::i18n::utf8_to_ustring(text));
}

ArrayPtr create(std::u16string_view text) {
    return make(std::vector<char16_t>(text.begin(), text.end()));
}

ArrayPtr row(std::initializer_list<double> values) {
    return make(std::vector<double>(values));
}

// The argument's type picks the overload and with it the class: 1.0 makes a double array, 1 an
// int32 array.
ArrayPtr scalar(double value) {
    return row({value});
}

ArrayPtr scalar(std::int32_t value) {
    return make(std::vector<std::int32_t>{value});
}

ArrayPtr scalar(bool value) {
    return make(std::vector<Logical>{value});
}

ArrayPtr record(std::size_t count) {
    return make(std::vector<Record>(count));
}

ArrayPtr duplicate(const zvArray* array) {
    // std::visit needs one return type, so each copied alternative is wrapped in Data. Its type is
    // unchanged, and so is the array's class.
    const auto copy = [](const auto& values) { return zvArray::Data(Copy()(values)); };
    zvArray::Data data = std::visit(copy, required(array).data());
    return make(std::move(data), array->rows());
}

std::u16string get_ustring(const zvArray* array) {
    const auto units = elements<char16_t>(array);
    return {units.begin(), units.end()};
}

const Record& recordAt(const zvArray* array, std::size_t index) {
    // Index 2 demands 3 elements. For the largest index the sum wraps to 0, and the maximum keeps
    // the demand at a size that no array meets, so it raises instead of passing the check.
    return elements<Record>(array, std::max(index, index + 1))[index]; // the sum may wrap
}

// Accepts null because error messages are built from it.
std::string describe(const zvArray* array) {
    if (!array)
        return "nothing";
    return "a " + std::to_string(array->rows()) + "-by-" + std::to_string(array->columns()) + ' ' +
           std::string(array->className()) + " array";
}

ArrayPtr detail::do_create_numeric(std::size_t rows, std::size_t columns, zvClassID classId, zvComplexity) {
    std::size_t count = 0;
    // Without this check a product that wraps, such as 2^33 by 2^31 in 64 bits, would yield a far
    // smaller array than requested.
    if (__builtin_mul_overflow(rows, columns, &count))
        throw std::length_error("The array is too large.");
    switch (classId) {
    case zvDOUBLE_CLASS: return make(std::vector<double>(count), rows);
    case zvINT32_CLASS: return make(std::vector<std::int32_t>(count), rows);
    case zvLOGICAL_CLASS: return make(std::vector<Logical>(count), rows);
    default: throw std::invalid_argument("A numeric array must be double, int32 or logical.");
    }
}

// Only the alternative of `expected` matters, not its contents. Asking a 1-by-2 int32 array for 3
// doubles reports "Expected an array of class double with at least 3 element(s) but got a 1-by-2
// int32 array."
void detail::raiseMismatch(const zvArray* array, zvArray::Data expected, std::size_t atLeast) {
    std::string wanted = "an array of class " + std::string(classes[expected.index()].name);
    if (atLeast > 0)
        wanted += " with at least " + std::to_string(atLeast) + " element(s)";
    throw std::invalid_argument("Expected " + wanted + " but got " + describe(array) + '.');
}

} // namespace matrix

// Deletes at once without looking at the reference count, so an array held by counted references
// must not be passed.
void zvDestroyArray(zvArray* array) noexcept {
    delete array;
}

zvClassID zvGetClassID(const zvArray* array) {
    return required(array).classId();
}

std::size_t zvGetNumberOfElements(const zvArray* array) {
    return required(array).size();
}

// Null does not count as empty; it raises.
bool zvIsEmpty(const zvArray* array) {
    return zvGetNumberOfElements(array) == 0;
}

bool zvIsChar(const zvArray* array) {
    return zvGetClassID(array) == zvCHAR_CLASS;
}

bool zvIsClass(const zvArray* array, std::string_view className) {
    return required(array).className() == className;
}

zvArray* zvCreateNumericMatrix(std::size_t rows, std::size_t columns, zvClassID classId,
                               zvComplexity complexity) {
    return matrix::detail::do_create_numeric(rows, columns, classId, complexity).release();
}

zvArray* zvCreateNumericScalar(zvClassID classId, zvComplexity complexity) {
    return zvCreateNumericMatrix(1, 1, classId, complexity);
}

zvArray* zvCreateDoubleScalar(double value) {
    return matrix::scalar(value).release();
}

zvArray* zvCreateString(const char* text) {
    return zvCreateString_UTF8(text);
}

zvArray* zvCreateString_UTF8(const char* text) {
    return matrix::create(requiredText(text)).release();
}

zvArray* zvCreateString_UTF16(const char16_t* text) {
    return matrix::create(requiredText(text)).release();
}

// Null input gives null here instead of raising. strdup allocates with malloc, which matches the
// free in zvFree, and copies only up to the first zero character.
char* zvArrayToString_UTF8(const zvArray* array) {
    if (!array || !zvIsChar(array))
        return nullptr;
    char* copy = strdup(fl::i18n::ustring_to_utf8(matrix::get_ustring(array)).c_str());
    if (!copy)
        throw foundation::core::except::bad_alloc();
    return copy;
}

void zvFree(void* memory) noexcept {
    std::free(memory);
}

// A missing field gives null, but a wrong array, index or null name raises. The caller owns the
// copy, and changing it does not affect the struct.
zvArray* zvGetPropertyShared(const zvArray* object, std::size_t index, const char* name) {
    const matrix::Record& fields = matrix::recordAt(object, index);
    const auto found = findField(fields, requiredText(name));
    return found == fields.end() ? nullptr : matrix::duplicate(found->second.get()).release();
}

// All arguments are checked before the record changes, so a rejected call leaves it as it was.
// Replacing keeps the field's place; a new field goes last, and only into the struct at `index`.
void zvSetProperty(zvArray* object, std::size_t index, const char* name, ArrayPtr value) {
    auto& fields = const_cast<matrix::Record&>(matrix::recordAt(object, index));
    required(value.get());
    if (const auto found = findField(fields, requiredText(name)); found != fields.end())
        found->second = std::move(value);
    else
        fields.emplace_back(name, std::move(value));
}
