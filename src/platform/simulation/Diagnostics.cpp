/*
 * Turns a caught exception into a message and hands it to one process-wide handler, or to standard
 * error when none is set. Both reporting functions move the diagnostic out of the caller's
 * reference, so it is null afterwards and a second report does nothing.
 */
#include "platform/simulation/Diagnostics.hpp"

#include "platform/foundation/NeverDestroyed.hpp"

#include <cstdio>
#include <mutex>

namespace {

struct Warnings {
    std::mutex mutex;
    std::shared_ptr<kvsvWarningHandler> handler; ///< shared, so that it runs without the lock
};

void report(kvsvDiagnostic diagnostic, double blockHandle) {
    if (!diagnostic)
        return;
    auto& warnings = foundation::processWide<Warnings>();
    std::unique_lock lock(warnings.mutex);
    // This copy keeps the handler alive if another thread replaces it meanwhile; unlocking before
    // the call lets a handler set a new one without a deadlock.
    const auto handler = warnings.handler;
    lock.unlock();
    if (handler && *handler)
        (*handler)(diagnostic->message, blockHandle);
    else
        std::fprintf(stderr, "Warning: %s\n", diagnostic->message.c_str());
}

} // namespace

kvsvDiagnostic kvsvCreateDiagnosticFromCatchClause() {
    if (!std::current_exception())
        return nullptr;
    auto diagnostic = std::make_unique<kvsvDiagnosticImpl>();
    try {
        // Rethrowing recovers the exception's type. With no current exception it would terminate
        // the program, hence the check above.
        throw;
    } catch (const std::exception& error) {
        diagnostic->message = error.what();
    } catch (...) {
        diagnostic->message = "An exception of unknown type was raised.";
    }
    return diagnostic;
}

void kvsvReportAsWarning(kvsvDiagnostic& diagnostic) {
    report(std::move(diagnostic), 0.0);
}

void kvsvSetWarningHandler(kvsvWarningHandler handler) {
    auto shared = std::make_shared<kvsvWarningHandler>(std::move(handler));
    auto& warnings = foundation::processWide<Warnings>();
    const std::lock_guard lock(warnings.mutex);
    // `shared` now holds the old handler and outlives the lock, so that handler is destroyed after
    // the mutex is released.
    warnings.handler.swap(shared);
}

KVBlock::~KVBlock() = default;

void KVBlock::ReportWarning(kvsvDiagnostic& diagnostic) const {
    report(std::move(diagnostic), getHandle());
}
