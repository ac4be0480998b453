#pragma once
// The class library's run-time exceptions that the program catches by kind.

#include <stdexcept>
#include <string>

namespace platform {

class RuntimeException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  virtual const char* KindName() const { return "RuntimeException"; }
};

// A reference that was needed was nil: a missing file, folder or object.
class NilObjectException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
  const char* KindName() const override { return "NilObjectException"; }
};

// An index or a read went past the end of an array, list or stream.
class OutOfBoundsException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
  const char* KindName() const override { return "OutOfBoundsException"; }
};

}  // namespace platform
