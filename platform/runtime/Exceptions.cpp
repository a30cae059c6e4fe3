/*
 * Builds the run-time class records of the exception types, each derived from RuntimeException,
 * and raises exceptions as framework objects wrapped in a C++ Raised throw. Raise allocates an
 * instance through its record, sets its message and throws it. Raised builds its description from
 * the class's plain name and the message.
 */
#include "platform/runtime/Exceptions.h"

#include "platform/runtime/FrameworkClass.h"

namespace {

// Each instantiation has its own static record, built on its first call. The base given on that
// first call is the only one ever used.
template <class E>
const ClassRecord& ExceptionClass(const ClassRecord* base) {
  static const ClassRecord& record = BuildFrameworkClass({
      .name = E::ClassName,
      .base = base,
      .allocate = &Allocate<E>,
      .instanceSize = sizeof(E),
  });
  return record;
}

}  // namespace

const ClassRecord& RuntimeException::Lookup_() { return ExceptionClass<RuntimeException>(nullptr); }
const ClassRecord& NilObjectException::Lookup_() {
  // Each record's base is RuntimeException's record, so a cast check or IsA against
  // RuntimeException accepts any of these types.
  return ExceptionClass<NilObjectException>(&RuntimeException::Lookup_());
}
const ClassRecord& IllegalCastException::Lookup_() {
  return ExceptionClass<IllegalCastException>(&RuntimeException::Lookup_());
}
const ClassRecord& ThreadAccessingUIException::Lookup_() {
  return ExceptionClass<ThreadAccessingUIException>(&RuntimeException::Lookup_());
}
const ClassRecord& UnsupportedOperationException::Lookup_() {
  return ExceptionClass<UnsupportedOperationException>(&RuntimeException::Lookup_());
}
const ClassRecord& UnsupportedFormatException::Lookup_() {
  return ExceptionClass<UnsupportedFormatException>(&RuntimeException::Lookup_());
}
const ClassRecord& InvalidArgumentException::Lookup_() {
  return ExceptionClass<InvalidArgumentException>(&RuntimeException::Lookup_());
}

Text ExceptionClassName(const RuntimeException& exception) {
  return Text(exception.Class().PlainName());
}

Raised::Raised(Ref<RuntimeException> exception) : exception_(std::move(exception)) {
  // For example, "NilObjectException: the delegate's target no longer exists". When the message is
  // empty, only the class name is used.
  description_ = ExceptionClassName(*exception_);
  if (!exception_->Message.empty()) description_ += ": " + exception_->Message;
}

template <class E>
void Raise(Text message) {
  // The instance is made through the record's allocator and cast-checked back to E before its
  // message is set.
  Ref<E> exception = CheckCast<E>(RuntimeNewObject(E::Lookup_()));
  exception->Message = std::move(message);
  throw Raised(std::move(exception));
}

// Throws the given exception object again without building a new one or changing its message.
void RaiseAgain(Ref<RuntimeException> exception) { throw Raised(std::move(exception)); }

// The template is defined only in this file, so an exception type can be raised only if it is
// instantiated here.
template void Raise<RuntimeException>(Text);
template void Raise<NilObjectException>(Text);
template void Raise<IllegalCastException>(Text);
template void Raise<ThreadAccessingUIException>(Text);
template void Raise<UnsupportedOperationException>(Text);
template void Raise<UnsupportedFormatException>(Text);
template void Raise<InvalidArgumentException>(Text);
