#include "platform/classes/Infos.hpp"

#include "platform/foundation/HostError.hpp"

#include <stdexcept>

namespace kelos {

COSPackageInfo::~COSPackageInfo() = default;
COSClassInfo::~COSClassInfo() = default;
COSMethodInfo::~COSMethodInfo() = default;
COSEnumInfo::~COSEnumInfo() = default;
COSPropInfo::~COSPropInfo() = default;

void COSPackageInfo::throwErrorForDefinitionOfExistingName(const char* name) {
    throw std::invalid_argument("Package '" + std::string(getName()) + "' already defines '" + name + "'.");
}

void requireInputs(const char* method, int needed, int given) {
    if (given < needed)
        zvErrMsgId(component_ZORBEL::catalog_class::key_WrongInputCount(method, needed, given));
}

} // namespace kelos
