/*
 * Keeps one process-wide error handler, exchanged atomically; a handler that throws replaces the
 * exception `zvErrMsgId` would otherwise raise.
 */
#include "platform/foundation/HostError.hpp"

#include <atomic>

namespace matrix {
namespace {
constinit std::atomic<ErrorHandler> errorHandler{nullptr};
} // namespace

ErrorHandler setErrorHandler(ErrorHandler handler) noexcept {
    return errorHandler.exchange(handler);
}

void detail::do_legacy_zv_error(const foundation::core::except::IUserException& error) {
    // One load serves both test and call, so a concurrent exchange cannot put null in between.
    if (const ErrorHandler handler = errorHandler.load())
        handler(error);
}

} // namespace matrix
