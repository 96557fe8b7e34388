#pragma once

#include "platform/arrays/Array.hpp"
#include "platform/simulation/Diagnostics.hpp"

#include <functional>
#include <span>
#include <string>

/// A function of the simulation product. It borrows its inputs, answers one array or none, and fails by
/// throwing a `std::exception`.
using kvsvFunction = std::function<matrix::ArrayPtr(std::span<const zvArray* const> inputs)>;

/// Adds or replaces a function; an empty one takes the name away again.
void kvsvRegisterFunction(const std::string& name, kvsvFunction function);

using TZvArrayDeleter = matrix::detail::zvDestroy_deleter;

/// Calls a function by name. Its failure, or its absence, comes back as a diagnostic; only running out of
/// memory and exceptions that are no `std::exception` pass through. The caller owns the output.
///
/// The context, the flag and the last parameter mean nothing to this implementation.
kvsvDiagnostic kvsvFEVAL_NoThrow(int outputCount, zvArray** outputs, int inputCount,
                                 const zvArray* const* inputs, const char* name, void* context, bool trap,
                                 std::unique_ptr<zvArray, TZvArrayDeleter>* error);

inline kvsvDiagnostic kvsvFEVAL_NoThrow(int outputCount, zvArray** outputs, int inputCount,
                                        const zvArray* const* inputs, const char* name, bool trap,
                                        std::unique_ptr<zvArray, TZvArrayDeleter>* error) {
    return kvsvFEVAL_NoThrow(outputCount, outputs, inputCount, inputs, name, nullptr, trap, error);
}
