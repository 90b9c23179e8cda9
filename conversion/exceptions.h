// The failures of the amount conversion, one class tree rooted at Exception.
#pragma once

#include <stdexcept>

namespace conversion {

class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A text that is not a number.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// Failures reported by the arithmetic environment.
class EExternal : public Exception {
 public:
  using Exception::Exception;
};

class EMathError : public EExternal {
 public:
  using EExternal::EExternal;
};

class EOverflow : public EMathError {
 public:
  using EMathError::EMathError;
};

class EInvalidOp : public EMathError {
 public:
  using EMathError::EMathError;
};

// Kept in the exception tree, though no conversion raises it: the rate is never zero.
class EZeroDivide : public EMathError {
 public:
  using EMathError::EMathError;
};

}  // namespace conversion
