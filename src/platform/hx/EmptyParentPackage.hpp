#pragma once

#include "platform/hx/ValueMarshaler.hpp"

#include <memory>
#include <string>

namespace qz::zero::hx {

/// A host package without classes: the base of a library's own, and the filler for a missing parent.
class EmptyParentPackage : public kelos::COSPackageInfo, public kelos::HostAllocated {
public:
    /// Owns the registered marshalers, one per type. Safe to use from several threads.
    class Registrar {
    public:
        static void registerTypeMarshaler(const meta::Type& type, std::unique_ptr<ValueMarshaler> marshaler);
        static void unregisterTypeMarshaler(const meta::Type& type);
        /// Null when there is none.
        static std::shared_ptr<const ValueMarshaler> getTypeMarshaler(const meta::Type& type);
    };

    explicit EmptyParentPackage(const std::string& dottedName);

    const char* getName() const override { return name_.c_str(); }
    void initializePackage(kelos::COSPackage*) override {}

    /// Hands this heap object over to the host, after any parents that are missing. If that fails, the
    /// object is deleted.
    void registerPackage();

private:
    std::string name_;
    std::string parentName_;
};

} // namespace qz::zero::hx
