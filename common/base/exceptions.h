// The error types that every layer raises, with the class library's usual messages.
// They sit at the bottom of the tree so that common/, ui/, scrpack/ and the programs share them;
// the standard error box shows Message().
#pragma once

#include <stdexcept>
#include <string>

namespace lumivane {

// The base error: a message for the user.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// An index outside a list: "List index out of bounds (5)".
class EListError : public Exception {
 public:
  explicit EListError(long long index);
  long long Index() const { return index_; }

 private:
  long long index_;
};

// A text that is not a number or not a date: "'x' is not a valid integer value",
// "'x' is not a valid date and time".
class EConvertError : public Exception {
 public:
  using Exception::Exception;
  static EConvertError InvalidInteger(const std::string& text);
  static EConvertError InvalidDateTime(const std::string& text);
};

// A registry write that failed: "Failed to set data for 'name'".
class ERegistryException : public Exception {
 public:
  using Exception::Exception;
  static ERegistryException SetDataFailed(const std::string& valueName);
};

}  // namespace lumivane
