#pragma once
// A weak reference: names an object without keeping it alive, and reads nil
// once the object is gone.
#include <memory>

#include "platform/runtime/Binding.h"
#include "platform/runtime/Object.h"

class WeakRef : public Object {
public:
  static constexpr const char* ClassName = "WeakRef";
  static const ClassRecord& Lookup_();

  struct Slots {
    static constexpr ::Slot<void(Ref<Object>)> Constructor{0};
    static constexpr ::Slot<Ref<Object>()> Value{1};
  };

  void Constructor(Ref<Object> target);
  // The object, or nil once it no longer exists.
  Ref<Object> Value() const;

private:
  std::shared_ptr<Object*> cell_;
};
