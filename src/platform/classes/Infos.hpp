#pragma once

#include "platform/classes/Basics.hpp"

#include <vector>

// The interfaces through which a library describes its packages, classes and members, with the answers
// that hold unless it says otherwise. The host owns an info from the moment it is handed over.

namespace kelos {

class COSDataType;
class COSLoadInfo;
class COSMethodSelector;
class COSModule;
class COSValidator;
using COSDataTypePtr = std::shared_ptr<const COSDataType>;

class COSPackageInfo {
public:
    virtual ~COSPackageInfo();

    /// The package's own name, without those of its parents.
    virtual const char* getName() const = 0;
    virtual const char* getDescription() const { return nullptr; }
    virtual const char* getDetailedDescription() const { return nullptr; }
    virtual bool attemptToLoadSubPackage(const char* /*name*/) { return false; }
    virtual void throwErrorForDefinitionOfExistingName(const char* name);
    virtual bool attemptToLoadClass(const char* /*name*/) { return false; }
    virtual bool attemptToLoadFunction(const char* /*name*/) { return false; }
    virtual bool attemptToLoadType(const char* /*name*/) { return false; }
    virtual COSMethodSelector* getMethodSelector() const { return nullptr; }
    /// Called when the host first needs one of the package's classes.
    virtual void initializePackage(COSPackage* package) = 0;
    virtual bool isDestructible() const { return true; }
    virtual bool isLocked() const { return true; }
    virtual const char* getH1Line() const { return nullptr; }
    virtual const char* getHelpText() const { return nullptr; }
};

class COSClassInfo {
public:
    virtual ~COSClassInfo();

    virtual const char* getName() const = 0;
    virtual const char* getFullName() const = 0;
    virtual const char* getQualifiedName() const = 0;
    virtual Access getAccess() const { return PUBLIC_ACCESS; }
    /// Called when the host first needs the class's members.
    virtual void defineClass(COSClass* hostClass, const COSClient* client) = 0;
    /// The native value of a new host object, if the class makes one ahead of its constructor.
    virtual void* createInstance() = 0;
    /// Called with the native value of a host object that goes away. Must not throw.
    virtual void destroyInstance(void* instance) = 0;
    virtual void updateInstance(void* /*instance*/) {}
    virtual bool isFactoryClassInfo() const { return false; }
    virtual bool isHidden() const { return false; }
    virtual bool isCompatibleInexactProperties() const { return false; }
    virtual bool isFullNameDisplayed() const { return false; }
    virtual bool isPropertyNameReservedByThisClass(const char* /*name*/) const { return false; }
    virtual bool canOtherClassContainThisClass(COSName /*other*/) const { return true; }
    virtual bool canThisClassContainOtherClass(COSName /*other*/) const { return true; }
    virtual bool isHandleClass() const = 0;
    virtual bool isHandleCompatible() const { return false; }
    virtual bool isEnumeration() const { return false; }
    virtual Access getConnectAccess() const { return PUBLIC_ACCESS; }
    virtual int getConnectivity() const { return 0; }
    virtual bool areChildrenSaved() const { return true; }
    virtual bool isAbstract() const { return false; }
    virtual bool useClassDefaultsOnLoad() const { return false; }
    virtual bool isSealed() const { return false; }
    virtual bool isPropertyTruncationAllowed() const { return false; }
    virtual bool isConstructedOnLoad() const { return true; }
    virtual bool arePropertiesCaseInsensitive() const { return false; }
    virtual bool isInstanceLeaf() const { return (getConnectivity() & ~CONNECTS_TO_PARENT) == 0; }
    virtual bool isDestructible() const { return true; }
    virtual bool isLocked() const { return true; }
    virtual bool attemptToLoadProperty(const char* /*name*/) { return false; }
    virtual bool attemptToLoadMethod(const char* /*name*/) { return false; }
    virtual bool attemptToLoadEvent(const char* /*name*/) { return false; }
    virtual void instanceLoaded(COSInterfacePtr /*object*/, const COSLoadInfo* /*info*/) {}
    virtual bool customSave(COSInterfacePtr /*object*/, COSValue& /*value*/, COSDataTypePtr& /*type*/) {
        return false;
    }
    virtual bool customLoad(COSInterfacePtr& /*object*/, COSValue /*value*/, COSDataTypePtr /*type*/) {
        return false;
    }
    virtual COSModule* getModule() const { return nullptr; }
    virtual bool areClassFunctionsAllowed() const { return false; }
    virtual bool areExtensionMethodsAllowed() const { return false; }
    virtual bool usesRootRecords() const { return false; }
    virtual bool doEventsHaveSeparateNamespace() const { return false; }
    virtual bool doesInexactPropertyNameIssueWarning() const { return false; }
    virtual bool usesCustomChildrenList() const { return false; }
    virtual int getArrayNature() const { return 0; }
    virtual Enumeration<COSInterface*> getChildrenOfInstance(COSInterface* /*object*/) const {
        return Enumeration<COSInterface*>();
    }
    virtual void classIsAbstract() {}
    virtual bool allowInstanceUpdates() const { return false; }
    virtual bool isIDConsistent() const { return false; }

    static constexpr int CONNECTS_TO_PARENT = 2;
};

/// The types of a method's inputs and outputs.
struct COSMethodSignature {
    enum InputOption : int { EXACT_INPUTS = 0, METHOD_CHECKS_INPUTS = 2 };

    static std::unique_ptr<COSMethodSignature> createMethodSignature() {
        return std::make_unique<COSMethodSignature>();
    }

    std::string inputNames;
    std::vector<COSName> inputs;
    std::vector<COSName> outputs;
    InputOption inputOption = EXACT_INPUTS;
};
using COSMethodSignaturePtr = std::unique_ptr<COSMethodSignature>;

class COSMethodInfo {
public:
    virtual ~COSMethodInfo();

    virtual const char* getName() const = 0;
    virtual const char* getDescription() const { return nullptr; }
    virtual bool isLookupScope() const { return true; }
    virtual const char* getDetailedDescription() const { return nullptr; }
    virtual Access getMemberAccess() const { return PUBLIC_ACCESS; }
    virtual ExtendedAccess getExtendedAccess() const { return {getMemberAccess(), {}, {}}; }
    virtual const COSMethodSignature* getMethodSignature() const = 0;
    /// Borrows the inputs; the caller owns the outputs. A constructor finds the object under construction
    /// in the first output.
    virtual void invoke(const COSClient* client, int& outputCount, COSValue* outputs, int inputCount,
                        const COSValue* inputs) const = 0;
    virtual bool isFirstArgDispatch() const { return true; }
    virtual bool isStatic() const { return false; }
    virtual bool isAbstract() const { return false; }
    virtual bool isSealed() const { return false; }
    virtual bool isVisible() const { return true; }
    virtual bool isDestructible() const { return true; }
    virtual bool isLocked() const { return true; }
    virtual bool isExplicit() const { return false; }
    virtual bool doesMethodOverrideAllSignatures() const { return false; }
};

/// Raises the host's error unless the method was given at least `needed` inputs.
void requireInputs(const char* method, int needed, int given);

/// One literal of an enumeration class.
class COSEnumInfo {
public:
    virtual ~COSEnumInfo();

    virtual const char* getName() const = 0;
    virtual const char* getDescription() const { return nullptr; }
    virtual const char* getDetailedDescription() const { return nullptr; }
    /// Owned by the info.
    virtual const zvArray* getEnumValue() const = 0;
    virtual bool isDestructible() const { return true; }
    virtual bool isHidden() const { return false; }
};

class COSPropInfo {
public:
    virtual ~COSPropInfo();

    virtual const char* getName() const = 0;
    virtual const char* getDescription() const = 0;
    virtual const char* getDetailedDescription() const = 0;
    virtual const COSValidator* getValidator() const = 0;
    virtual const char* getType() const = 0;
    virtual Access getGetAccess() const = 0;
    virtual ExtendedAccess getExtendedGetAccess() const = 0;
    virtual Access getSetAccess() const = 0;
    virtual ExtendedAccess getExtendedSetAccess() const = 0;
    virtual bool isHidden() const = 0;
    virtual bool hasInternalDefault() const = 0;
    virtual bool isReadOnly() const = 0;
    virtual bool isComputed() const = 0;
    virtual bool isUnsaved() const = 0;
    virtual bool isAbstract() const = 0;
    virtual bool isSealed() const = 0;
    virtual bool isPartOfValue() const = 0;
    virtual bool isWarnOnCopyError() const = 0;
    virtual bool reportsReads() const = 0;
    virtual bool reportsWrites() const = 0;
    virtual bool skipsEqualWrites() const = 0;
    virtual bool isLeftOutOfCopies() const = 0;
    virtual bool isLocked() const = 0;
    virtual bool isNeverAmbiguous() const = 0;
    virtual double getPartialMatchPriority() const = 0;
    virtual bool isCaseInsensitive() const = 0;
    virtual bool isLazy() const = 0;
    virtual bool isDeprecated() const = 0;
    virtual bool isWeakReference() const = 0;
    /// The caller gives the value back through `releaseValue`.
    virtual COSValue getValue(COSInterface* object) const = 0;
    virtual void setValue(COSInterface* object, COSValue value) const = 0;
    virtual void releaseValue(const COSClient* client, COSValue value) const = 0;
    virtual bool isInternal() const = 0;
    virtual bool isDestructible() const = 0;
    virtual Enumeration<COSInterface*> getInterfaces(COSInterface* /*object*/) const {
        return Enumeration<COSInterface*>();
    }
    virtual Enumeration<zvArray*> getZBArrays(COSInterface* /*object*/) const {
        return Enumeration<zvArray*>();
    }
};

} // namespace kelos
