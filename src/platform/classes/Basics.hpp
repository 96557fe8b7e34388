#pragma once

#include "platform/arrays/Array.hpp"

#include <cstdint>
#include <memory>
#include <set>
#include <string>

void utFree(void* memory) noexcept;

namespace kelos {

class COSClass;
class COSClient;
class COSInterface;
class COSPackage;
using COSInterfacePtr = std::shared_ptr<COSInterface>;

/// Base of what the host's allocator serves: zero-filled by `calloc`, released by `utFree`.
struct HostAllocated {
    static void* operator new(std::size_t size);
    static void operator delete(void* memory) noexcept { utFree(memory); }
};

namespace internal {
struct IdEmptyPolicy;
}

/// A name that is stored once and for good, so that equal texts compare as one pointer. The default is the
/// null name, whose text is empty.
template <class Policy>
class COSInternedBase {
public:
    COSInternedBase() = default;
    explicit COSInternedBase(const std::string* text) noexcept : text_(text) {}

    const char* c_str() const noexcept { return text_ ? text_->c_str() : ""; }
    std::string_view view() const noexcept { return text_ ? std::string_view(*text_) : std::string_view(); }

    auto operator<=>(const COSInternedBase&) const = default;

private:
    const std::string* text_ = nullptr;
};

using COSName = COSInternedBase<internal::IdEmptyPolicy>;

namespace internal {
/// The empty text gives the null name.
COSName makeInterned(std::string_view text);
} // namespace internal

/// One slot of a call. Its type text says what the word is: a logical, int32 or double scalar itself, and
/// for every other type the address of an array.
struct COSValue {
    COSValue() = default;
    explicit COSValue(const zvArray* array) noexcept : word(reinterpret_cast<std::uintptr_t>(array)) {}

    static COSValue of(bool value) noexcept;
    static COSValue of(std::int32_t value) noexcept;
    static COSValue of(double value) noexcept;

    bool logical() const noexcept { return word != 0; }
    std::int32_t integer() const noexcept { return static_cast<std::int32_t>(word); }
    double real() const noexcept;
    zvArray* array() const noexcept { return reinterpret_cast<zvArray*>(word); }

    std::uint64_t word = 0;
};

namespace types {
inline constexpr char any[] = "any";
inline constexpr char logical[] = "logical scalar";
inline constexpr char int32[] = "int32 scalar";
inline constexpr char real[] = "double scalar";
inline constexpr char characters[] = "char";
inline constexpr char text[] = "KelosFactoryString scalar";
} // namespace types

/// The host's conversions of a scalar array. They raise where a value would be lost.
bool toLogical(const zvArray* array);
std::int32_t toInt32(const zvArray* array);
double toDouble(const zvArray* array);

/// Raises the host's error for an array that is not what `expected` describes.
[[noreturn]] void raiseWrongValue(std::string_view expected, const zvArray* given);

/// Who may use a member.
enum Access : int { PUBLIC_ACCESS = 0, PRIVATE_ACCESS = 1, PROTECTED_ACCESS = 2, PACKAGE_ACCESS = 5 };

struct ExtendedAccess {
    Access access;
    std::set<COSName> classes;
    std::set<COSName> packages;
};

/// Reads three attribute bits; the most restrictive one wins.
constexpr Access accessOf(std::uint32_t word, std::uint32_t privateBit, std::uint32_t protectedBit,
                          std::uint32_t packageBit) noexcept {
    if (word & privateBit)
        return PRIVATE_ACCESS;
    if (word & protectedBit)
        return PROTECTED_ACCESS;
    return word & packageBit ? PACKAGE_ACCESS : PUBLIC_ACCESS;
}

/// A series of values that the host steps through. It shares its source with its copies.
template <class T>
class Enumeration : public HostAllocated {
public:
    struct Source : ksboost::intrusive_ref_counter<Source> {
        virtual ~Source() = default;
        virtual ksboost::optional<T> next() = 0;
    };

    explicit Enumeration(ksboost::intrusive_ptr<Source> source = {}) noexcept : source_(std::move(source)) {}

    ksboost::optional<T> next() { return source_ ? source_->next() : ksboost::none; }

private:
    ksboost::intrusive_ptr<Source> source_;
};

namespace factory {

/// The text of a character array; raises for anything else.
std::u16string extractString(const zvArray* array);

namespace detail {
/// Makes the text types known; a class definition calls it before it names them in signatures.
void initStringDataTypes();
} // namespace detail

} // namespace factory
} // namespace kelos
