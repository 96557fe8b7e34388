#pragma once

#include "platform/foundation/Boost.hpp"
#include "platform/foundation/MessageId.hpp"

#include <boost/exception/exception.hpp>

#include <exception>
#include <new>
#include <string>

namespace foundation::core::except {

/// Root of the foundation's exceptions. One exception and its copies belong to one thread at a time.
class IException : public ksboost::exception_detail::clone_base, public ksboost::exception {
public:
    ~IException() noexcept override;

    /// The text as UTF-8. It is composed on the first call and lives as long as the exception.
    virtual const char* what() const noexcept;
    virtual std::u16string convert_str(const std::u16string& text) const;
    virtual std::u16string convert_str(const std::string& text) const;
    virtual std::u16string ToUstringImpl() const = 0;

private:
    mutable std::string text_;
};

/// An error that is meant for the user's eyes.
class IUserException : public IException {
public:
    std::u16string ToUstringImpl() const override;
    virtual std::string GetID() const = 0;
    virtual std::u16string GetUnicodeMessageTxt() const = 0;
};

/// A user error whose text comes from a message catalogue.
class IMsgIDException : public IUserException {
public:
    std::u16string GetUnicodeMessageTxt() const override;
    virtual const resource_core::BaseMsgID& GetBaseMsgIDObj() const = 0;

protected:
    /// "catalogue:key".
    static std::string get_error_id(const resource_core::BaseMsgID& id);
};

/// A failure of the program or its resources.
class IInternalException : public IException {};

/// The exception of message class M.
template <class M, class StandardBase = std::exception, class = void>
class Exception : public IMsgIDException, public StandardBase {
public:
    explicit Exception(const M& message) : message_(message), errorId_(get_error_id(message)) {}

    const clone_base* clone() const override { return new Exception(*this); }
    void rethrow() const override { throw *this; }
    const char* what() const noexcept override { return IException::what(); }
    std::string GetID() const override { return errorId_; }
    const resource_core::BaseMsgID& GetBaseMsgIDObj() const override { return message_; }

private:
    M message_;
    std::string errorId_;
};

/// The form without a message: it speaks with the text of its standard base.
template <class StandardBase>
class Exception<IInternalException, StandardBase, void> : public IInternalException, public StandardBase {
public:
    const char* what() const noexcept override { return IException::what(); }
    std::u16string ToUstringImpl() const override { return convert_str(std::string(StandardBase::what())); }
};

namespace detail {

class bad_alloc_impl : public std::bad_alloc {
public:
    class internal final : public Exception<IInternalException, std::bad_alloc, void> {
    public:
        const clone_base* clone() const override { return new internal(*this); }
        void rethrow() const override { throw *this; }
    };

    const char* what() const noexcept override;

private:
    internal internal_;
};

} // namespace detail

/// What to throw when the host's allocator returns nothing.
ksboost::exception_detail::clone_impl<detail::bad_alloc_impl> bad_alloc();

} // namespace foundation::core::except
