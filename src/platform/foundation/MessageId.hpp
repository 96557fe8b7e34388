#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace resource_core {

/// Names a message and carries its arguments. The text is looked up later, in a catalogue.
class BaseMsgID {
public:
    using Argument = std::variant<std::int64_t, std::string, std::u16string>;

    /// Every argument starts as the integer 0.
    BaseMsgID(std::string_view catalog, std::string_view key, std::uint32_t argumentCount)
        : arguments_(argumentCount), catalog_(catalog), key_(key) {}

    const std::vector<Argument>& arguments() const noexcept { return arguments_; }
    const std::string& catalog() const noexcept { return catalog_; }
    const std::string& key() const noexcept { return key_; }

    bool operator==(const BaseMsgID&) const = default;

protected:
    template <class T>
    void setArgument(std::size_t position, const T& value) {
        if constexpr (std::is_integral_v<T>)
            arguments_[position] = static_cast<std::int64_t>(value);
        else if constexpr (std::is_convertible_v<const T&, std::string_view>)
            arguments_[position] = std::string(value);
        else
            arguments_[position] = std::u16string(value);
    }

private:
    std::vector<Argument> arguments_;
    std::string catalog_;
    std::string key_;
};

/// A string literal as a template argument.
template <std::size_t N>
struct Literal {
    consteval Literal(const char (&text)[N]) { std::copy_n(text, N, characters); }
    constexpr std::string_view view() const { return {characters, N - 1}; }

    char characters[N]{};
};

/// Base of the message classes: one class per message, constructed from exactly its arguments.
template <Literal Catalog, Literal Key, std::uint32_t Count>
class Message : public BaseMsgID {
public:
    static constexpr std::string_view keyText = Key.view();

    template <class... Arguments>
    explicit(Count > 0) Message(const Arguments&... arguments)
        : BaseMsgID(Catalog.view(), Key.view(), Count) {
        static_assert(sizeof...(Arguments) == Count, "wrong number of message arguments");
        [[maybe_unused]] std::size_t position = 0;
        (setArgument(position++, arguments), ...);
    }
};

} // namespace resource_core
