/*
 * Keeps a process-wide table of named functions and calls them for code that wants a diagnostic in
 * place of an exception. The lock covers the lookup but not the call, so a function may itself
 * register or call others. An unknown name takes the same path as a failing function: the lookup
 * throws, and the caller gets a diagnostic.
 */
#include "platform/simulation/HostFunctions.hpp"

#include "platform/foundation/NeverDestroyed.hpp"

#include <map>
#include <mutex>
#include <stdexcept>

namespace {

struct Functions {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<kvsvFunction>, std::less<>> byName;
};

/// Shared, so that the function runs without the lock and keeps its state between calls.
std::shared_ptr<kvsvFunction> findFunction(std::string_view name) {
    auto& functions = foundation::processWide<Functions>();
    const std::lock_guard lock(functions.mutex);
    const auto found = functions.byName.find(name);
    // An empty function keeps its map entry but counts as absent.
    if (found == functions.byName.end() || !*found->second)
        throw std::invalid_argument("There is no function named '" + std::string(name) + "'.");
    return found->second;
}

} // namespace

void kvsvRegisterFunction(const std::string& name, kvsvFunction function) {
    auto shared = std::make_shared<kvsvFunction>(std::move(function));
    auto& functions = foundation::processWide<Functions>();
    const std::lock_guard lock(functions.mutex);
    functions.byName[name].swap(shared);
}

kvsvDiagnostic kvsvFEVAL_NoThrow(int outputCount, zvArray** outputs, int inputCount,
                                 const zvArray* const* inputs, const char* name, void*, bool,
                                 std::unique_ptr<zvArray, TZvArrayDeleter>*) {
    try {
        matrix::ArrayPtr output = (*findFunction(name))({inputs, static_cast<std::size_t>(inputCount)});
        // With an output count of 0 the array stays in `output` and is destroyed here.
        if (outputCount > 0)
            outputs[0] = output.release();
        // `std::bad_alloc` is itself a `std::exception`, so its handler has to come first.
        return nullptr;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        return kvsvCreateDiagnosticFromCatchClause();
    }
}
