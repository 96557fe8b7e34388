#pragma once

#include "platform/classes/Infos.hpp"

#include <atomic>
#include <memory>
#include <vector>

// Packages and classes live as long as the process, also after another of the same name has replaced them,
// so that their objects stay usable. Look-ups and definitions are safe on several threads.

namespace kelos {

class COSPackage {
public:
    static constexpr int NATIVE_CLASS = 2;

    /// Both take the info over, also when they fail.
    static void addPackage(COSPackageInfo* info);
    void addSubPackage(COSPackageInfo* info);

    /// By dotted name; null when there is none.
    static COSPackage* getPackage(COSName name);

    void addClass(std::unique_ptr<COSClassInfo> info, int kind);
    /// In the order in which they were added. Initialises the package if nothing has yet.
    std::vector<COSClass*> getClasses();

    COSPackageInfo& getInfo() const noexcept { return *info_; }

    COSPackage(std::unique_ptr<COSPackageInfo> info, COSName name) noexcept;

private:
    friend class COSClass;
    void initialize();

    std::unique_ptr<COSPackageInfo> info_;
    COSName name_;
    std::vector<COSClass*> classes_;
    bool initialized_ = false;
};

/// What a class info fills when it defines its class.
class COSClassBuilder {
public:
    virtual void addSuperclass(COSName name, int isHandle, int isHidden, int isPublic) = 0;
    virtual void addProperty(std::unique_ptr<COSPropInfo> property) = 0;
    virtual void addMethod(std::unique_ptr<COSMethodInfo> method) = 0;

protected:
    ~COSClassBuilder() = default;
};

/// Steps through some of a class's methods.
class COSIterator {
public:
    explicit COSIterator(std::vector<const COSMethodInfo*> methods) noexcept : methods_(std::move(methods)) {}
    /// Null after the last.
    const COSMethodInfo* nextElement() noexcept {
        return next_ < methods_.size() ? methods_[next_++] : nullptr;
    }

private:
    std::vector<const COSMethodInfo*> methods_;
    std::size_t next_ = 0;
};

/// Raises the host's invalid-handle error for the end of an iteration.
const COSMethodInfo& cosiToMethod(const COSMethodInfo* element);

struct SuperclassConstructorCall {
    COSName superclass;
    const COSMethodInfo* constructor;
    int outputCount;
    COSValue* outputs;
    int inputCount;
    const COSValue* inputs;
};

/// Owns its info and its members. The info defines them when they are first needed.
class COSClass final : public COSClassBuilder {
public:
    struct Members {
        std::vector<COSClass*> superclasses;
        std::vector<std::unique_ptr<COSPropInfo>> properties;
        std::vector<std::unique_ptr<COSMethodInfo>> methods;
        std::vector<std::unique_ptr<COSEnumInfo>> literals;
    };

    explicit COSClass(std::unique_ptr<COSClassInfo> info);

    /// By full name, initialising the class's package if need be; null when there is none.
    static COSClass* getClass(COSName name, const void* functionHandle = nullptr);
    /// The same, but a missing class raises the host's error.
    static COSClass& requireClass(COSName name);

    const char* getName() const { return info_->getName(); }
    COSName getInternedName() const noexcept { return name_; }
    COSClassInfo& getInfo() const noexcept { return *info_; }

    void addSuperclass(COSName name, int isHandle, int isHidden, int isPublic) override;
    void addProperty(std::unique_ptr<COSPropInfo> property) override;
    void addMethod(std::unique_ptr<COSMethodInfo> method) override;
    void addEnumerationLiteral(std::unique_ptr<COSEnumInfo> literal);

    /// The class's own members, in the order in which they were added.
    const Members& getMembers();
    /// Whether this is the named class or derives from it.
    bool isA(COSName name);

    /// Both also look through the superclasses and answer null when they find nothing. A constructor is
    /// not found this way.
    const COSPropInfo* findProperty(std::string_view name);
    const COSMethodInfo* findMethod(std::string_view name);

    /// The class's own methods of this name.
    COSIterator findMethods(COSName name);
    /// The methods added so far; this does not define the class.
    COSIterator getIterator() const;

    void invokeSuperclassConstructors(const COSInterfacePtr& object, int count,
                                      SuperclassConstructorCall* calls, int options);

private:
    std::unique_ptr<COSClassInfo> info_;
    COSName name_;
    Members members_;
    bool defining_ = false;
    std::atomic<bool> defined_ = false;
};

/// Turns arrays into values of one host type.
class COSTypeConversion {
public:
    virtual ~COSTypeConversion();
    /// The caller owns the result.
    virtual zvArray* convert(const zvArray* array) const = 0;
};

/// The conversions between type texts. One that is removed lives on while somebody is using it.
class COSTypeRepository {
public:
    COSTypeRepository() = delete;

    static std::shared_ptr<const COSTypeConversion> getConversion(COSName from, COSName to);
    /// Raises `std::invalid_argument` when the pair already has one.
    static void addConversion(COSName from, COSName to, std::unique_ptr<COSTypeConversion> conversion);
    static void removeConversion(COSName from, COSName to);
};

} // namespace kelos
