/*
 * Registers the delegate class and implements binding a method to a target and calling it.
 * RuntimeCreateDelegate builds the object through the class record and keeps the target either
 * strongly or through a weak cell. Invoke finds the target again on each call before handing it to
 * the invoker.
 */
#include "platform/runtime/Delegate.h"

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/FrameworkClass.h"

const ClassRecord& Delegate::Lookup_() {
  static const ClassRecord& record = BuildFrameworkClass({
      .name = ClassName,
      .allocate = &Allocate<Delegate>,
      .instanceSize = sizeof(Delegate),
  });
  return record;
}

Ref<Object> Delegate::Target() const {
  // A strong target takes precedence. Otherwise the weak cell is read, and it may no longer lead
  // to an object.
  if (strongTarget_) return strongTarget_;
  return weakTarget_ ? Ref<Object>(*weakTarget_) : nullptr;
}

Value Delegate::Invoke(std::span<const Value> arguments) {
  // hasTarget_ tells a shared routine apart from a target that has gone away.
  if (!hasTarget_) {
    Object& none = *this;  // a shared routine ignores its object
    return invoker_(code_, none, arguments);
  }
  Ref<Object> target = Target();
  if (!target) Raise<NilObjectException>("the delegate's target no longer exists");
  return invoker_(code_, *target, arguments);
}

Ref<Delegate> RuntimeCreateDelegate(Invoker invoker, Code code, const Ref<Object>& target,
                                    Text signature, std::int32_t flags) {
  // Both routines are checked before any object is allocated.
  if (!invoker || !code) Raise<NilObjectException>("a delegate needs a routine");
  Ref<Delegate> delegate = CheckCast<Delegate>(RuntimeNewObject(Delegate::Lookup_()));
  delegate->invoker_ = invoker;
  delegate->code_ = code;
  delegate->signature_ = std::move(signature);
  // Records whether a target was given, even if a weak target later disappears, so that Invoke can
  // raise instead of calling as if the routine were shared.
  delegate->hasTarget_ = static_cast<bool>(target);
  if (target) {
    if (flags & DelegateFlags::WeakTarget)
      delegate->weakTarget_ = target->WeakCell();
    else
      delegate->strongTarget_ = target;
  }
  return delegate;
}
