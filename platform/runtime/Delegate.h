#pragma once
// Delegates: a method bound to a target object, callable through the invoker
// of the method's signature.
#include <cstdint>
#include <memory>
#include <span>

#include "platform/runtime/ClassRecord.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Value.h"

namespace DelegateFlags {
// The delegate watches its target instead of keeping it alive. A window's
// handlers for its own controls get it: the window holds the controls, the
// controls hold the delegates, and a strong target would keep the window
// alive forever.
inline constexpr std::int32_t WeakTarget = 1;
}  // namespace DelegateFlags

class Delegate : public Object {
public:
  static constexpr const char* ClassName = "Delegate";
  static const ClassRecord& Lookup_();

  // Calls the method on its target (or with no target when it is shared).
  // Raises NilObjectException when the delegate was bound to a target that
  // no longer exists.
  Value Invoke(std::span<const Value> arguments);

  // The routine's address, for a native caller that takes a plain function.
  Code FunctionAddress() const { return code_; }
  const Text& Signature() const { return signature_; }
  Ref<Object> Target() const;

private:
  friend Ref<Delegate> RuntimeCreateDelegate(Invoker, Code, const Ref<Object>&, Text, std::int32_t);
  Invoker invoker_ = nullptr;
  Code code_ = nullptr;
  Text signature_;
  bool hasTarget_ = false;
  Ref<Object> strongTarget_;
  std::shared_ptr<Object*> weakTarget_;
};

// A delegate of `code` (called through `invoker`) bound to `target` (nil for
// a shared routine), carrying its signature text.
Ref<Delegate> RuntimeCreateDelegate(Invoker invoker, Code code, const Ref<Object>& target,
                                    Text signature, std::int32_t flags);
