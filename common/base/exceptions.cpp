#include "base/exceptions.h"

namespace lumivane {

EListError::EListError(long long index)
    : Exception("List index out of bounds (" + std::to_string(index) + ")"), index_(index) {}

EConvertError EConvertError::InvalidInteger(const std::string& text) {
  return EConvertError("'" + text + "' is not a valid integer value");
}

EConvertError EConvertError::InvalidDateTime(const std::string& text) {
  return EConvertError("'" + text + "' is not a valid date and time");
}

ERegistryException ERegistryException::SetDataFailed(const std::string& valueName) {
  return ERegistryException("Failed to set data for '" + valueName + "'");
}

}  // namespace lumivane
