#pragma once
// The framework's exceptions. An exception is a framework object (so it can be
// handed around as an Object, as the exception helper and the unhandled-
// exception routine do) that travels up the C++ stack inside `Raised`.
#include <exception>

#include "platform/runtime/Object.h"
#include "platform/runtime/Text.h"

class ClassRecord;

class RuntimeException : public Object {
public:
  static constexpr const char* ClassName = "RuntimeException";
  static const ClassRecord& Lookup_();

  Text Message;
  std::int32_t ErrorNumber = 0;
};

// A nil object where an object is needed.
class NilObjectException : public RuntimeException {
public:
  static constexpr const char* ClassName = "NilObjectException";
  static const ClassRecord& Lookup_();
};

// An object that is not of the class it was cast to.
class IllegalCastException : public RuntimeException {
public:
  static constexpr const char* ClassName = "IllegalCastException";
  static const ClassRecord& Lookup_();
};

// A user-interface call from a thread other than the main one.
class ThreadAccessingUIException : public RuntimeException {
public:
  static constexpr const char* ClassName = "ThreadAccessingUIException";
  static const ClassRecord& Lookup_();
};

// A framework member that this platform does not offer (drag and drop, tray
// items, documents, popovers...): it refuses instead of pretending to succeed.
class UnsupportedOperationException : public RuntimeException {
public:
  static constexpr const char* ClassName = "UnsupportedOperationException";
  static const ClassRecord& Lookup_();
};

// Data in a format the framework cannot read: a layout table that names an
// unknown property or ends inside an entry, a number pattern it does not know.
class UnsupportedFormatException : public RuntimeException {
public:
  static constexpr const char* ClassName = "UnsupportedFormatException";
  static const ClassRecord& Lookup_();
};

// An argument outside what an operation accepts.
class InvalidArgumentException : public RuntimeException {
public:
  static constexpr const char* ClassName = "InvalidArgumentException";
  static const ClassRecord& Lookup_();
};

// The C++ carrier of a raised framework exception.
class Raised : public std::exception {
public:
  explicit Raised(Ref<RuntimeException> exception);
  const Ref<RuntimeException>& Exception() const noexcept { return exception_; }
  // "ClassName: message", the line the framework reports.
  const char* what() const noexcept override { return description_.c_str(); }

private:
  Ref<RuntimeException> exception_;
  Text description_;
};

// Makes a new exception of class E with the message and raises it.
template <class E>
[[noreturn]] void Raise(Text message);

// Raises an exception object that already exists (raising it again).
[[noreturn]] void RaiseAgain(Ref<RuntimeException> exception);

// The class name of an exception object, for reports.
Text ExceptionClassName(const RuntimeException& exception);
