#pragma once

#include <functional>
#include <memory>
#include <string>

/// A failure that was caught in order to be reported later.
struct kvsvDiagnosticImpl {
    std::string message;
};
using kvsvDiagnostic = std::unique_ptr<kvsvDiagnosticImpl>;

/// Describes the exception that is being handled; null when there is none.
kvsvDiagnostic kvsvCreateDiagnosticFromCatchClause();

/// Consumes the diagnostic. A null one reports nothing.
void kvsvReportAsWarning(kvsvDiagnostic& diagnostic);

/// Receives every warning, with the handle of the block it concerns or 0. Without a handler, warnings go
/// to the standard error stream.
using kvsvWarningHandler = std::function<void(const std::string& message, double blockHandle)>;
void kvsvSetWarningHandler(kvsvWarningHandler handler);

/// A block of a diagram.
class KVBlock {
public:
    virtual ~KVBlock();

    /// 0 when there is no block to talk to.
    virtual double getHandle() const = 0;

    /// Like `kvsvReportAsWarning`, in this block's name.
    void ReportWarning(kvsvDiagnostic& diagnostic) const;
};

class KVRootBlock : public KVBlock {
public:
    explicit KVRootBlock(double handle) noexcept : handle_(handle) {}
    double getHandle() const override { return handle_; }

private:
    double handle_;
};
